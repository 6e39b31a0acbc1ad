/*
 * Builds, once, the table of zone values the export can write into project user attributes,
 * pairing each attribute-number key with a label key derived from it. Every caller gets a
 * reference to the same function-static vector, so all callers see the same rows in the same
 * order.
 */
#include "projectdata/ZoneExportRows.h"

#include "foundation/vocabulary/RegistryPaths.h"

const QString ecExportPrivacySwitch = QStringLiteral("Export_RGPD");

namespace {

// The label key is the number key plus "_Lib". defaultLabel is a pointer to a CTranslate member,
// so the label text is taken from whichever catalogue the caller applies it to.
ZoneExportRow row(const QString &numberKey, int defaultNumber, const QString CTranslate::*label)
{
    return {numberKey, numberKey + QStringLiteral("_Lib"), defaultNumber, label};
}

} // namespace

const QVector<ZoneExportRow> &zoneExportRows()
{
    // Built on the first call. Default numbers 1 to 10 each appear once, matching attributes 1 to
    // 10; the six rows with 0 are off by default.
    static const QVector<ZoneExportRow> rows = {
        row(ecExportSnowRegion, 1, &CTranslate::zoneSnowRegion),
        row(ecExportSnowExposure, 2, &CTranslate::zoneSnowExposure),
        row(ecExportSnowThermal, 0, &CTranslate::zoneSnowThermal),
        row(ecExportWindRegion, 3, &CTranslate::zoneWindRegion),
        row(ecExportWindPressure, 0, &CTranslate::zoneWindReferencePressure),
        row(ecExportWindGround, 4, &CTranslate::zoneWindTerrainCategory),
        row(ecExportWindOrography, 5, &CTranslate::zoneWindOrography),
        row(ecExportWindLocalAltitude, 0, &CTranslate::zoneWindRelativeAltitude),
        row(ecExportWindObstacleHeight, 0, &CTranslate::zoneWindObstacleHeight),
        row(ecExportWindObstacleLength, 0, &CTranslate::zoneWindObstacleLength),
        row(ecExportWindObstacleDistance, 0, &CTranslate::zoneWindObstacleDistance),
        row(ecExportWindBuildingHeight, 6, &CTranslate::zoneWindPressureHeight),
        row(ecExportSeismZone, 7, &CTranslate::zoneSeismZone),
        row(ecExportSeismImportance, 8, &CTranslate::zoneSeismImportance),
        row(ecExportSeismSoil, 9, &CTranslate::zoneSeismSoilClass),
        row(ecExportSeismBehaviour, 10, &CTranslate::zoneSeismBehaviourFactor)};
    return rows;
}
