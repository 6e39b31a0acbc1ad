/*
 * Appends timestamped lines to a plain-text log through one process-wide state, which configureLog
 * (or writeLog given a non-empty path) sets and every other function reads. Until that state is
 * set, logging is off and writeLog writes nothing. Each call opens the file, writes one line and
 * closes it again. The daily log path does not depend on that state: it is built from the host's
 * current file and a date.
 */
#include "foundation/services/LogWriter.h"

#include "foundation/host/HostText.h"
#include "foundation/services/PrivateTempFolder.h"
#include "foundation/vocabulary/ProductNames.h"
#include "foundation/vocabulary/TextFormats.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include "syapi3d/SyAPI3D.h"

namespace {

// Shared switches and file of the writer. enabled starts false, so logging stays off until it is
// configured.
struct LogState {
    bool enabled = false;
    bool trace = false;
    QString path;
};

LogState &logState()
{
    // Built on the first call and shared by every function here, so one configuration serves all
    // callers.
    static LogState state;
    return state;
}

bool isTraceLine(const QString &message)
{
    return message.startsWith(QLatin1String("new")) || message.startsWith(QLatin1String("delete"));
}

// A message starting this way is written after an empty line, which sets it apart in the file.
bool opensSequence(const QString &message)
{
    return message.startsWith(QLatin1String("NOUVELLE")) || message.startsWith(QLatin1String("SHOW"));
}

// The message up to its first line break; a message that begins with one is kept whole.
QString firstLine(const QString &message)
{
    for (int i = 0; i < message.size(); ++i) {
        const QChar c = message.at(i);
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            return i == 0 ? message : message.left(i);
    }
    return message;
}

QString timeStamp(bool withDate)
{
    const QDateTime now = QDateTime::currentDateTime();
    return now.toString(withDate ? dateTimeFormat : logTimeFormat);
}

QString addressText(const void *object)
{
    // The address as 16 zero-padded hex digits: 0x1a2b gives " - 0x0000000000001a2b ".
    return QStringLiteral(" - 0x%1 ").arg(reinterpret_cast<quintptr>(object), 16, 16, QLatin1Char('0'));
}

} // namespace

void configureLog(bool enabled, bool trace, const QString &path)
{
    LogState &state = logState();
    state.enabled = enabled;
    state.trace = trace;
    state.path = path;
}

bool isLogEnabled()
{
    return logState().enabled;
}

bool isLogTraceEnabled()
{
    return logState().trace;
}

QString logFilePath()
{
    return logState().path;
}

void writeLog(const QString &message, const void *object, bool withDate, bool enabled, bool trace,
              const QString &path)
{
    if (!path.isEmpty())
        configureLog(enabled, trace, path);
    const LogState &state = logState();
    if (!state.enabled || message.isEmpty() || (!state.trace && isTraceLine(message)))
        return;

    // The file is opened again for each line, so it is never held open between calls. The
    // QTextStream is declared after the QFile, so it is destroyed first and flushes before the
    // file closes.
    QFile file(state.path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    QTextStream out(&file);
    out.setCodec("UTF-8");
    if (opensSequence(message))
        out << '\n';
    out << timeStamp(withDate) << QLatin1String(" : ") << firstLine(message);
    if (object)
        out << addressText(object);
    out << '\n';
}

QString dailyLogFilePathFor(const QString &currentFile, const QDate &date)
{
    const QString suffix = date.toString(logFileDateFormat) + QLatin1String("_Log.txt");
    if (currentFile.isEmpty()) {
        const QString folder = privateTempFolder();
        return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + productName + suffix;
    }
    const QFileInfo info(currentFile);
    // completeBaseName drops only the last suffix: "/p/plan.v2.sy" gives "/p/plan.v2", followed by
    // the date text and "_Log.txt".
    return info.path() + QLatin1Char('/') + info.completeBaseName() + suffix;
}

QString dailyLogFilePath(ISyAPI3DControllerFactory *factory)
{
    // factory is dereferenced without a check, so it must not be null.
    const QString currentFile = hostText(factory->getUtilityController()->getCurrentFilePath());
    return dailyLogFilePathFor(currentFile, QDate::currentDate());
}
