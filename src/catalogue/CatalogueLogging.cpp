/*
 * Defines the catalogue's logging category, which the matching header declares.
 */
#include "catalogue/CatalogueLogging.h"

Q_LOGGING_CATEGORY(lcCatalogue, "vantrel.catalogue")
