/*
 * Computes and caches the display scale factor from the logical horizontal DPI and the interface
 * language; displayScaleFactor recomputes it on the first call or on request, then multiplies in
 * single precision.
 */
#include "geometry/DisplayScale.h"

#include "foundation/services/Configuration.h"
#include "windows/DisplayDpi.h"

namespace {
// Zero marks the factor as not yet computed, so a computed factor of zero would be recomputed on
// every call.
float cachedFactor = 0.0f;
std::function<QString()> languageSource;

// The interface language: from the installed source, else from the
// configuration; none before the configuration exists.
QString interfaceLanguage()
{
    if (languageSource)
        return languageSource();
    const Configuration *configuration = Configuration::instance();
    return configuration ? configuration->language() : QString();
}

float screenFactor()
{
    float factor = static_cast<float>(DisplayDpi::logicalDpiX()) / 96.0f;
    // Example: 144 dpi gives 1.5, which German raises to 1.95.
    if (interfaceLanguage() == QLatin1String("de"))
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
