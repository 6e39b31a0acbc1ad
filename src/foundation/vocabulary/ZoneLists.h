// Zone lists offered for France and Switzerland and the terrain categories.
#pragma once

#include <QString>
#include <QStringList>

// Snow and wind regions of France; the default snow region is the first.
extern const QStringList frenchSnowRegions;
extern const QStringList frenchWindRegions;

// Swiss snow regions, and the same regions as the zoning service sends them (same positions).
extern const QStringList swissSnowRegions;
extern const QStringList swissSnowRegionsNivalo;

// Swiss seismic zones; the project data keeps a zone as its position + 1.
extern const QStringList swissSeismicZones;

// Swiss wind regions and the reference wind pressure of the region at the same position.
extern const QStringList swissWindRegions;
extern const QStringList swissWindPressures;

// Terrain categories, and the category taken when a zoning request fails.
extern const QStringList frenchTerrainCategories;
extern const QStringList swissTerrainCategories;
extern const QString unknownTerrainCategory; // "unknown"

// The Swiss seismic zone kept as position + 1 ("Z3b" for 5); empty when out of range.
QString swissSeismicZoneFromStored(int stored);
// The stored value (position + 1) of a Swiss seismic zone; 0 when the zone is not in the list.
int swissSeismicZoneToStored(const QString &zone);
// A Swiss snow region as the zoning service sends it ("+200 m"), as stored ("C(+200m)");
// a value not in the service's list is returned unchanged.
QString swissSnowRegionFromNivalo(const QString &value);
