// What the simulated program designs for the fixed and the pinned column bases.

#include "eskolsim/SimEskolConnectionKinds.h"

SimEskolConnectionDesign columnBaseDesign(const QString &)
{
    // The study's own values pass through unchanged; the kind adds no parameter of its own yet.
    return SimEskolConnectionDesign();
}
