/*
 * Finds or makes a per-user folder under the temporary location, named after the product and the
 * user, and narrows it to its owner before returning its path. On Unix-like systems the checks
 * inspect the entry itself through system calls; elsewhere Qt's folder and permission calls do the
 * work.
 */
#include "foundation/services/PrivateTempFolder.h"

#include "foundation/vocabulary/ProductNames.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
QString userTag()
{
    return QString::number(::getuid());
}

// Creates the folder, or accepts an existing one only when it is a real folder of ours;
// then narrows its permissions to the owner.
bool ensurePrivateFolder(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    // An existing entry is no error here: the checks below decide whether it may be used.
    if (::mkdir(native.constData(), S_IRWXU) != 0 && errno != EEXIST)
        return false;
    struct stat info {};
    // lstat does not follow a symbolic link, so a link planted under the name fails the folder
    // test below.
    if (::lstat(native.constData(), &info) != 0)
        return false;
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
        return false;
    if ((info.st_mode & 0777) != S_IRWXU && ::chmod(native.constData(), S_IRWXU) != 0)
        return false;
    return true;
}
#else
QString userTag()
{
    return qEnvironmentVariable("USERNAME");
}

bool ensurePrivateFolder(const QString &path)
{
    if (!QDir().mkpath(path))
        return false;
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                           | QFileDevice::ExeOwner);
}
#endif

} // namespace

QString privateTempFolder()
{
    const QString path = QDir::tempPath() + QLatin1Char('/') + productName + QLatin1Char('-') + userTag();
    return ensurePrivateFolder(path) ? path : QString();
}
