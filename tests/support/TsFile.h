#pragma once

// Source and translation of every message of a Linguist file of one form, and how many are
// unfinished; a file of another context, or one that cannot be read, carries an error.

#include <QMap>
#include <QString>

struct TsFile
{
    QMap<QString, QString> translations;
    int unfinished = 0;
    QString error;
};

TsFile readTs(const QString &path, const QString &context);
