#include "foundation/vocabulary/ZoneLists.h"

// Snow and wind regions of France; the default snow region is the first.
const QStringList frenchSnowRegions = {QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("B1"), QStringLiteral("B2"), QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("D"), QStringLiteral("E")};
const QStringList frenchWindRegions = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("Guadeloupe"), QStringLiteral("Guyane"), QStringLiteral("Martinique"), QStringLiteral("Mayotte"), QStringLiteral("Reunion")};

// Swiss snow regions, and the same regions as the zoning service sends them (same positions).
const QStringList swissSnowRegions = {QStringLiteral("A(-200m)"), QStringLiteral("B(0m)"), QStringLiteral("C(+200m)"), QStringLiteral("D(+400m)"), QStringLiteral("E(+500m)")};
const QStringList swissSnowRegionsNivalo = {QStringLiteral("-200 m"), QStringLiteral("+0 m"), QStringLiteral("+200 m"), QStringLiteral("+400 m"), QStringLiteral("+500 m")};

// Swiss seismic zones; the project data keeps a zone as its position + 1.
const QStringList swissSeismicZones = {QStringLiteral("Z1a"), QStringLiteral("Z1b"), QStringLiteral("Z2"), QStringLiteral("Z3a"), QStringLiteral("Z3b")};

// Swiss wind regions and the reference wind pressure of the region at the same position.
const QStringList swissWindRegions = {QStringLiteral("General_1"), QStringLiteral("General_2"), QStringLiteral("General_3"), QStringLiteral("Jura"), QStringLiteral("Alps_1"), QStringLiteral("Alps_2"), QStringLiteral("Alps_3")};
const QStringList swissWindPressures = {QStringLiteral("0.9"), QStringLiteral("1.1"), QStringLiteral("1.3"), QStringLiteral("2.4"), QStringLiteral("1.1-2.7"), QStringLiteral("1.4-3.3"), QStringLiteral("3.3")};

// Terrain categories, and the category taken when a zoning request fails.
const QStringList frenchTerrainCategories = {QStringLiteral("0"), QStringLiteral("II"), QStringLiteral("IIIa"), QStringLiteral("IIIb"), QStringLiteral("IV")};
const QStringList swissTerrainCategories = {QStringLiteral("II"), QStringLiteral("IIa"), QStringLiteral("III"), QStringLiteral("IV")};
const QString unknownTerrainCategory = QStringLiteral("unknown");

QString swissSeismicZoneFromStored(int stored)
{
    return swissSeismicZones.value(stored - 1);
}

int swissSeismicZoneToStored(const QString &zone)
{
    return swissSeismicZones.indexOf(zone) + 1;
}

QString swissSnowRegionFromNivalo(const QString &value)
{
    const int position = swissSnowRegionsNivalo.indexOf(value);
    return position < 0 ? value : swissSnowRegions.at(position);
}
