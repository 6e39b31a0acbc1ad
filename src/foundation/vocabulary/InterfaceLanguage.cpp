/*
 * Builds the resource path of a language's translation and swaps the contents of the shared
 * translator. It removes the translator and installs it again so that it stays first in the lookup
 * order.
 */
#include "foundation/vocabulary/InterfaceLanguage.h"

#include "foundation/vocabulary/InterfaceTranslator.h"
#include "foundation/vocabulary/ProductNames.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>

QString translationResource(const QString &languageCode)
{
    return QStringLiteral(":/Translations/") + productPrefix + languageCode;
}

bool installInterfaceLanguage(QTranslator &translator, const QString &languageCode)
{
    QCoreApplication::removeTranslator(&translator);
    const QString resource = translationResource(languageCode);
    // QTranslator::load would also try shortened names; only the exact resource counts.
    const bool loaded = QFile::exists(resource) ? translator.load(resource) : translator.load(QString());
    QCoreApplication::installTranslator(&translator);
    return loaded;
}

bool installInterfaceLanguage(const QString &languageCode)
{
    return installInterfaceLanguage(interfaceTranslator(), languageCode);
}
