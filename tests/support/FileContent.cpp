/*
 * Whole-file binary access through QFile; a missing file and an empty one both read as an empty
 * array.
 */
#include "support/FileContent.h"

#include <QFile>

bool writeFileContent(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray readFileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
