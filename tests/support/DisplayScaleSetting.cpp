/*
 * Forces a dpi and interface language for one test case, recomputing the scale factor when the
 * case starts and again when it ends, and supplies the matching data rows.
 */
#include "support/DisplayScaleSetting.h"

#include "geometry/DisplayScale.h"
#include "windows/DisplayDpi.h"

#include <QTest>

DisplayScaleSetting::DisplayScaleSetting(int dpi, const QString &language)
{
    DisplayDpi::setOverride(dpi);
    setDisplayLanguageSource([language] { return language; });
    m_factor = displayScaleFactor(1.0, true);
}

DisplayScaleSetting::~DisplayScaleSetting()
{
    DisplayDpi::setOverride(96);
    setDisplayLanguageSource({});
    // Recomputes with the restored dpi and language so that later tests do not keep this case's
    // factor.
    displayScaleFactor(1.0, true);
}

void addScaleRows()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QString>("code");
    QTest::newRow("1.0") << 96 << "en";
    QTest::newRow("1.25") << 120 << "en";
    QTest::newRow("German") << 96 << "de";
    QTest::newRow("German 1.25") << 120 << "de";
}
