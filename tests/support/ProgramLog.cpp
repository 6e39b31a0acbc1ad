/*
 * Reads the log as UTF-8, drops empty lines, and removes each line's leading stamp.
 */
#include "support/ProgramLog.h"

#include "support/FileContent.h"

#include <QRegularExpression>

QStringList programLogLines(const QString &logFile)
{
    // Matches a run of non-spaces, a space, digits in brackets and a space at the start of a line:
    // "10:42:07 [1234] CreateStudy(...) -> 1" becomes "CreateStudy(...) -> 1".
    static const QRegularExpression stamp(QStringLiteral("^\\S+ \\[\\d+\\] "));
    QStringList lines = QString::fromUtf8(readFileContent(logFile)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString &line : lines)
        line.remove(stamp);
    return lines;
}
