// What the simulated program designs for the cleats and the splice.

#include "eskolsim/SimEskolConnectionKinds.h"

SimEskolConnectionDesign cleatDesign(const QString &)
{
    // The study's own values pass through unchanged; the kind adds no parameter of its own yet.
    return SimEskolConnectionDesign();
}
