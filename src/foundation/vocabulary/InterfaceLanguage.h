// Installs the translation of the interface language.
#pragma once

#include <QString>

class QTranslator;

// The resource of a language's translation: ":/Translations/Vantrel_" followed by the code.
QString translationResource(const QString &languageCode);

// Loads the translation of the language code into the translator and installs it in front of
// the application's translators. A code without translation leaves the translator empty, so
// every text reads in English. Returns whether a translation was loaded. The message catalogue
// keeps the texts it was built with until it is released and built again.
bool installInterfaceLanguage(QTranslator &translator, const QString &languageCode);

// The same with the plug-in's shared interface translator.
bool installInterfaceLanguage(const QString &languageCode);
