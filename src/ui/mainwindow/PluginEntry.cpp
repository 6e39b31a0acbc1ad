// The exports by which the host drives the plug-in: its description, and the three entry points
// that open, close and query the tool window. Only these (and the analysis program's automation
// client class) are visible outside the module.

#include "foundation/services/Configuration.h"
#include "foundation/services/LogWriter.h"
#include "syapi3d/SyAPI3DPluginExports.h"
#include "ui/mainwindow/PluginState.h"
#include "ui/mainwindow/VantrelMainWindow.h"

#include <QWidget>

// Puts u"" before a string literal, here a build-time macro, so the result is a UTF-16 literal
// usable as const char16_t *.
#define VANTREL_UTF16(text) u"" text

SY_PLUGIN_EXPORT const char16_t *get_plugin_name()
{
    return u"Vantrel";
}

// Together with get_min_version_minor it gives the minimum version as 30 and 4.
SY_PLUGIN_EXPORT int get_min_version_major()
{
    return 30;
}

SY_PLUGIN_EXPORT int get_min_version_minor()
{
    return 4;
}

SY_PLUGIN_EXPORT const char16_t *get_contact_name()
{
    return VANTREL_UTF16(VANTREL_CONTACT_NAME);
}

SY_PLUGIN_EXPORT const char16_t *get_contact_email()
{
    return VANTREL_UTF16(VANTREL_CONTACT_EMAIL);
}

// On the first call, or after the window has deleted itself on close, builds the window under the
// host's main window with the configured language installed. On every call with a window it
// restores the position, shows, raises and activates it. Returns false on every path.
SY_PLUGIN_EXPORT bool plugin_x64_init(ISyAPI3DControllerFactory *factory)
{
    if (!factory)
        return false;
    ISyAPI3DUtilityController *utility = factory->getUtilityController();
    utility->resetHostText(u"", 0, 0);
    if (mainWindowPointer.isNull()) {
        QWidget *parent = QWidget::find(static_cast<WId>(utility->getMainWindowHandle()));
        Configuration *configuration = Configuration::instance(factory, dailyLogFilePath(factory));
        // Without a configuration no translation is installed before the window is built.
        if (configuration) {
            if (configuration->followHostLanguage())
                configuration->setLanguage(configuration->hostLanguage());
            installTranslation(configuration->language(), &pluginTranslator());
        }
        mainWindowPointer = new VantrelMainWindow(parent, factory, &pluginTranslator());
        // Closing deletes the window, after which mainWindowPointer reads null and the next init
        // builds a new one.
        mainWindowPointer->setAttribute(Qt::WA_DeleteOnClose);
    }
    if (!mainWindowPointer.isNull()) {
        mainWindowPointer->restoreWindowPosition(true);
        mainWindowPointer->show();
        mainWindowPointer->raise();
        mainWindowPointer->activateWindow();
    }
    return false;
}

SY_PLUGIN_EXPORT bool plugin_x64_close()
{
    // False when there is no window, or when the window did not accept the close.
    return !mainWindowPointer.isNull() && mainWindowPointer->close();
}

SY_PLUGIN_EXPORT bool plugin_is_active()
{
    return !mainWindowPointer.isNull() && mainWindowPointer->isVisible();
}
