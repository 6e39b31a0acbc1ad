/*
 * Reopens the file in append mode for every line, so nothing stays open between events; an empty
 * path or a file that will not open drops the line silently.
 */
#include "eskolsim/SimEskolLog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>

void SimEskolLog::write(const QString &text) const
{
    if (m_path.isEmpty())
        return;
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    const QString line = QDateTime::currentDateTime().toString(Qt::ISODateWithMs) + QStringLiteral(" [")
        + QString::number(QCoreApplication::applicationPid()) + QStringLiteral("] ") + text + QLatin1Char('\n');
    file.write(line.toUtf8());
}
