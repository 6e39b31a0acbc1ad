/*
 * Returns the horizontal logical DPI from a process-wide override when one is set, else from the
 * primary screen, falling back to 96.
 */
#include "windows/DisplayDpi.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace {
constexpr int standardDpi = 96;
int overrideDpi = 0;
} // namespace

int DisplayDpi::logicalDpiX()
{
    if (overrideDpi > 0)
        return overrideDpi;
    // A non-GUI application object, or none at all, has no screens to ask.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return standardDpi;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return standardDpi;
    const int dpi = static_cast<int>(std::lround(screen->logicalDotsPerInchX()));
    return dpi > 0 ? dpi : standardDpi;
}

void DisplayDpi::setOverride(int dpi)
{
    overrideDpi = dpi > 0 ? dpi : 0;
}

void DisplayDpi::clearOverride()
{
    overrideDpi = 0;
}
