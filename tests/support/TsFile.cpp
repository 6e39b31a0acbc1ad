/*
 * Reads a Qt Linguist .ts file into a table from source text to translation, counts the unfinished
 * translations and notes an error when a context name differs from the expected one.
 */
#include "support/TsFile.h"

#include <QFile>
#include <QXmlStreamReader>

// error is set when the file cannot be opened, a context differs or the XML is malformed; an XML
// error set at the end overrides "another context".
TsFile readTs(const QString &path, const QString &context)
{
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = QStringLiteral("cannot open ") + path;
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        // Only start elements matter; each translation is paired with the most recent source read
        // before it.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name") && xml.readElementText() != context)
            ts.error = QStringLiteral("another context");
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            // An unfinished translation is counted and still stored with its text.
            if (xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished"))
                ++ts.unfinished;
            ts.translations.insert(source, xml.readElementText());
        }
    }
    if (xml.hasError())
        ts.error = xml.errorString();
    return ts;
}
