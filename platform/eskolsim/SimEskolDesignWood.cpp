// What the simulated program designs for the wood connections.

#include "eskolsim/SimEskolConnectionKinds.h"

SimEskolConnectionDesign woodDesign(const QString &)
{
    // The study's own values pass through unchanged; the kind adds no parameter of its own yet.
    return SimEskolConnectionDesign();
}
