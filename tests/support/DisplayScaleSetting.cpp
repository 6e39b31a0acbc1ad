#include "support/DisplayScaleSetting.h"

#include "geometry/DisplayScale.h"
#include "windows/DisplayDpi.h"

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
    displayScaleFactor(1.0, true);
}
