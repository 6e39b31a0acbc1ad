/*
 * Turns a scripted file-dialog answer into the absolute path it names, and decides whether the
 * dialog could take it. expanded rewrites file URLs and home prefixes, and the constructor
 * resolves what is left against the shown folder. refusal then checks the raw answer and the
 * resolved path in a fixed order.
 */
#include "ScriptedFilePath.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

// The longest file name, in bytes of its encoding, that the file systems of the run take.
const int kMaximumNameBytes = 255;
const QString kHomePrefixes[] = {QStringLiteral("~/"), QStringLiteral("$HOME/")};
const QString kFileScheme = QStringLiteral("file://");

QString expanded(const QString &answer)
{
    if (answer.startsWith(kFileScheme))
        return QUrl(answer).toLocalFile();
    for (const QString &prefix : kHomePrefixes) {
        if (answer.startsWith(prefix))
            return QDir::homePath() + answer.mid(prefix.size() - 1);
    }
    if (answer == QLatin1String("~") || answer == QLatin1String("$HOME"))
        return QDir::homePath();
    return answer;
}

} // namespace

ScriptedFilePath::ScriptedFilePath(const QString &answer, const QString &shownFolder) : m_answer(answer)
{
    const QString typed = expanded(answer);
    // absoluteFilePath keeps an absolute path as it is and joins a relative one to the folder.
    // cleanPath then collapses "." and "..": folder /tmp with "x/../y" gives /tmp/y.
    m_path = QDir::cleanPath(QDir(shownFolder).absoluteFilePath(typed));
}

ScriptedFilePath::Refusal ScriptedFilePath::refusal(bool mustExist) const
{
    const QString name = QFileInfo(m_path).fileName();
    const QString typed = m_answer.trimmed();
    if (typed.isEmpty())
        return {QStringLiteral("is empty: it names no file"), m_path};
    // The endings are checked on the typed answer because cleanPath would turn "a/." into "a",
    // which reads as a file name. isDir catches an existing folder named without a slash.
    const bool namesFolder = typed == QLatin1String(".") || typed == QLatin1String("..")
        || typed.endsWith(QLatin1Char('/')) || typed.endsWith(QLatin1String("/.")) || typed.endsWith(QLatin1String("/.."))
        || QFileInfo(m_path).isDir();
    if (namesFolder)
        return {QStringLiteral("names a folder, not a file"), m_path};
    if (m_answer.contains(QLatin1Char('"')))
        return {QStringLiteral("cannot be typed: the dialog reads a double quote as the bounds of a list of names"), m_path};
    // Only the last component is measured, in bytes of the file system encoding.
    const int bytes = QFile::encodeName(name).size();
    if (bytes > kMaximumNameBytes)
        return {QStringLiteral("names a file whose name is longer than %1 bytes").arg(kMaximumNameBytes),
                QStringLiteral("%1 bytes").arg(bytes)};
    if (mustExist && !QFileInfo(m_path).isFile())
        return {QStringLiteral("names no file"), QStringLiteral("no file ") + m_path};
    return {};
}
