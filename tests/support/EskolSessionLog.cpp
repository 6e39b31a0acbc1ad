/*
 * Sends the plug-in's log, with both flags on, to a file in a temporary folder the object owns,
 * and switches logging off when the object goes; messages() reads that file back, and clear()
 * deletes it.
 */
#include "EskolSessionLog.h"

#include "foundation/services/LogWriter.h"

#include <QFile>
#include <QRegularExpression>

EskolSessionLog::EskolSessionLog()
{
    configureLog(true, true, m_dir.filePath(QStringLiteral("session_Log.txt")));
}

EskolSessionLog::~EskolSessionLog()
{
    configureLog(false, false, QString());
}

QStringList EskolSessionLog::messages(const QString &marker) const
{
    QFile file(logFilePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // A trailing " - 0x" with 16 hex digits and a space is cut from each message, as is everything
    // up to the first " : "; lines without " : " are skipped. A missing file gives no messages.
    static const QRegularExpression address(QStringLiteral(" - 0x[0-9a-f]{16} $"));
    QStringList found;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const int separator = line.indexOf(QStringLiteral(" : "));
        if (separator < 0)
            continue;
        QString message = line.mid(separator + 3);
        message.remove(address);
        if (marker.isEmpty() || message.contains(marker))
            found.append(message);
    }
    return found;
}

void EskolSessionLog::clear() const
{
    QFile::remove(logFilePath());
}
