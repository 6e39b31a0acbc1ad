#pragma once

// What outlives any one main window in the plug-in's process: the guarded window pointer, the
// plug-in's translator and the record of the translation loaded into it.

#include <QPointer>
#include <QString>

class QTranslator;
class VantrelMainWindow;

// The one tool window; null by itself once Qt has deleted it (it deletes itself on close).
extern QPointer<VantrelMainWindow> mainWindowPointer;
// The language code of the translation last loaded into the plug-in's translator; empty at load.
extern QString translationLanguage;
// Set whenever a new translation was loaded; the window clears it once it has retranslated.
extern bool translationChanged;

// The plug-in's only translator (no parent; lives until the module unloads).
QTranslator &pluginTranslator();

// Loads ":/Translations/Vantrel_" + code into the translator and installs it, unless that
// language is already loaded. A code without translation ("en") leaves the translator out of
// the application, so the English source texts show.
void installTranslation(const QString &code, QTranslator *translator);
