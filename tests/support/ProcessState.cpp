#include "support/ProcessState.h"

#include <QFile>
#include <QString>

char processStateLetter(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray content = stat.readAll();
    // The command name before it is in parentheses and may hold either.
    const QByteArray rest = content.mid(content.lastIndexOf(')') + 1).trimmed();
    return rest.isEmpty() ? 0 : rest.at(0);
}
