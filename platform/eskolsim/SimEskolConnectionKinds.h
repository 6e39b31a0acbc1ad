#pragma once

#include "eskolsim/SimEskolConnectionDesign.h"

// The designs of the connection kinds, one function per family of kinds, each in a file of its
// own; the function is handed the study type of its row in SimEskolConnectionDesigns.cpp.
SimEskolConnectionDesign endPlateDesign(const QString &type);   // SimEskolDesignEndPlates.cpp
SimEskolConnectionDesign cleatDesign(const QString &type);      // SimEskolDesignCleats.cpp
SimEskolConnectionDesign columnBaseDesign(const QString &type); // SimEskolDesignColumnBases.cpp
SimEskolConnectionDesign woodDesign(const QString &type);       // SimEskolDesignWood.cpp
