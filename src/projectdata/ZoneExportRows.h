// The sixteen zone values that can be copied into the host project user attributes, in the one
// order used everywhere: registry keys of the attribute number and of the label, the default
// number (0: not exported) and the default label of the message catalogue.
#pragma once

#include "foundation/vocabulary/CTranslate.h"

#include <QString>
#include <QVector>

struct ZoneExportRow
{
    QString numberKey;
    QString labelKey;
    int defaultNumber;
    const QString CTranslate::*defaultLabel;
};

const QVector<ZoneExportRow> &zoneExportRows();

// Host project user attributes that receive zone values: 1 to 10.
constexpr int firstZoneAttribute = 1;
constexpr int lastZoneAttribute = 10;
inline bool isZoneAttribute(int number)
{
    return number >= firstZoneAttribute && number <= lastZoneAttribute;
}

// The export switch and the privacy switch of the zoning export.
extern const QString ecExportPrivacySwitch; // "Export_RGPD"
