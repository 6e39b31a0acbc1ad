// The values of the general-hypothesis study: the project's identity, site and climate data in
// the program's terms, one typed property per key.
#pragma once

#include "foundation/services/XmlDocument.h"
#include "foundation/services/XmlElement.h"

class DataProject;

// The fixed name and the type of the general-hypothesis study in the program.
extern const QString generalHypothesisStudyName; // "GHSnowWindSeism_1"
// The embedded general-hypothesis file of a default site in France, sent when the project has
// no valid location.
extern const QString defaultLocationResource; // ":/Settings/Default_Localisation"

// Appends the project's properties to the study's InternalDimensions element: the identity
// first, then the list of the project's country. A Swiss project gets the Swiss list only when
// the program knows it (swissListKnown); otherwise, like any other country, the list of user
// values.
void writeGeneralHypothesisProperties(XmlDocument &document, XmlElement &dimensions,
                                      DataProject &data, bool swissListKnown);
