#pragma once

#include "eskolsim/SimEskolRequests.h"

struct SimEskolConnectionDesign;
struct SimEskolStudy;

// What the simulated program writes for a study on request, from the exchange file it keeps:
// - sections: a "PropTable" of type "Section" with "1-1-h" and "1-1-b" (metres) and the
//   "UniqueId" of a library profile, taken from the study's section table;
// - materials: a "PropTable" of type "Material" with the "UniqueId" of the study's material;
// - study properties: a "VizarudAveRevir" (Type, UId, Name) with "InternalDimensions" holding every
//   named value of the study's "InternalDimensions" and "Construction", then the study's tables;
//   for a connection study (its result document) the values of its kind's design and then of the
//   given design replace or join those values, and each table holds its "Family" (the exchange
//   file's "LibraryTable") and "Name" (its "UniqueId") with the design's values of that table;
// - BTL: a text file with the project and the study in its "[GENERAL]" and "[PART]" sections.
// The user's edits of the study replace the values of the same names. False when the file cannot
// be written.
bool writeStudyAnswer(const SimEskolStudy &study, const QString &projectName, const SimEskolRequest &request,
                      const SimEskolConnectionDesign &overrides);
