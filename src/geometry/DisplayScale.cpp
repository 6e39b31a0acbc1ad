#include "geometry/DisplayScale.h"

#include "windows/DisplayDpi.h"

namespace {
float cachedFactor = 0.0f;
std::function<QString()> languageSource;

float screenFactor()
{
    float factor = static_cast<float>(DisplayDpi::logicalDpiX()) / 96.0f;
    if (languageSource && languageSource() == QLatin1String("de"))
        factor = static_cast<float>(static_cast<double>(factor) * 1.3);
    return factor;
}
} // namespace

double displayScaleFactor(double value, bool recompute)
{
    if (cachedFactor == 0.0f || recompute)
        cachedFactor = screenFactor();
    return static_cast<double>(static_cast<float>(value) * cachedFactor);
}

void setDisplayLanguageSource(std::function<QString()> source)
{
    languageSource = std::move(source);
}
