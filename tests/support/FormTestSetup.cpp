/*
 * Switches the standard paths to test mode and the locale to C, then registers the bundled fonts;
 * the first face that fails to register stops the loop with false, and the later face is not
 * tried.
 */
#include "support/FormTestSetup.h"

#include <QFontDatabase>
#include <QLocale>
#include <QStandardPaths>

bool setUpFormTests()
{
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale::c());
    for (const char *face : {":/fonts/Lato", ":/fonts/Lato_bold"}) {
        if (QFontDatabase::addApplicationFont(QLatin1String(face)) < 0)
            return false;
    }
    return true;
}
