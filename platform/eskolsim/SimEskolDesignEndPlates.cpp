// What the simulated program designs for the beam-to-column and beam-to-beam end plates.

#include "eskolsim/SimEskolConnectionKinds.h"

SimEskolConnectionDesign endPlateDesign(const QString &)
{
    // The study's own values pass through unchanged; the kind adds no parameter of its own yet.
    return SimEskolConnectionDesign();
}
