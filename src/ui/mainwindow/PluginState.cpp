/*
 * Holds the process-wide window pointer and translation record. It loads a language's translation
 * into the plug-in's translator, first removing the old one from the application, and flags the
 * change for the window.
 */
#include "ui/mainwindow/PluginState.h"

#include "foundation/vocabulary/InterfaceLanguage.h"
#include "foundation/vocabulary/InterfaceTranslator.h"
#include "ui/mainwindow/VantrelMainWindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>

QPointer<VantrelMainWindow> mainWindowPointer;
QString translationLanguage;
bool translationChanged = false;

QTranslator &pluginTranslator()
{
    return interfaceTranslator();
}

void installTranslation(const QString &code, QTranslator *translator)
{
    // The same code as is already loaded does nothing and raises no flag.
    if (code == translationLanguage || !translator)
        return;
    // Empty means nothing has been installed yet, so there is nothing to remove.
    if (!translationLanguage.isEmpty())
        QCoreApplication::removeTranslator(translator);
    translationLanguage = code;
    translationChanged = true;
    // QTranslator::load would also try shortened names; only the exact resource counts.
    const QString resource = translationResource(code);
    // A missing resource leaves the translator removed while the new code is still recorded.
    if (QFile::exists(resource) && translator->load(resource))
        QCoreApplication::installTranslator(translator);
}
