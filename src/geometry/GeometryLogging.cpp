/*
 * Defines the geometry kernel's logging category that the header declares.
 */
#include "geometry/GeometryLogging.h"

Q_LOGGING_CATEGORY(lcGeometry, "vantrel.geometry")
