// The stand-in software-manager library: it records every check and reports the update state
// its folder holds. It never downloads, installs or starts anything.

#include "softwaremanager/SoftwareManagerApi.h"

#include <QFile>
#include <QMap>
#include <QMetaObject>
#include <QObject>
#include <QStringList>
#include <QTextStream>

#define STAND_IN_EXPORT extern "C" __attribute__((visibility("default")))

// The library's exports, which its users look up by name (SoftwareManagerApi.h).
STAND_IN_EXPORT void *checkUpdate_V4(QObject *receiver, void *previousForm, QString requestFile,
                                     QString libraryFolder, int kind, int mode, bool install, bool option1,
                                     bool option2, bool option3);
STAND_IN_EXPORT bool readUpdateInformation_V2(void *form, UpdateInformation *information);
STAND_IN_EXPORT void deleteFormUi(void *, void *);

namespace {

// The form handle the stand-in hands out: it shows no form, so one object serves every check.
int formToken = 0;
// The folder the last check named; the update state is read from it.
QString lastFolder;

QString joined(const QString &folder, const QString &name)
{
    return folder.endsWith(QLatin1Char('/')) ? QString(folder + name) : QString(folder + QLatin1Char('/') + name);
}

QMap<QString, QString> readState(const QString &folder)
{
    QMap<QString, QString> state;
    QFile file(joined(folder, standInUpdateStateName()));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return state;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        // Lines with no '=' or starting with '=' are skipped. Keys and values are trimmed, which
        // also drops a trailing carriage return. A repeated key keeps its last value.
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals > 0)
            state.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return state;
}

bool isTrue(const QString &text)
{
    // Only the exact lowercase text counts: "True", "1" or a missing key all give false.
    return text == QLatin1String("true");
}

// Queues the calls back the update state asks for.
[[maybe_unused]] void queueCallsBack(QObject *receiver, const QMap<QString, QString> &state)
{
    if (!receiver)
        return;
    if (isTrue(state.value(QStringLiteral("XmlLoaded")))) {
        QMetaObject::invokeMethod(receiver, "updateXmlIsLoaded", Qt::QueuedConnection,
                                  Q_ARG(bool, isTrue(state.value(QStringLiteral("UpdateAvailable")))));
    }
    // updateSetupIsLoaded is queued whenever the key exists, carrying false for any value other
    // than "true". updateXmlIsLoaded above carries the UpdateAvailable flag instead of its own
    // value.
    if (state.contains(QStringLiteral("SetupLaunched"))) {
        QMetaObject::invokeMethod(receiver, "updateSetupIsLoaded", Qt::QueuedConnection,
                                  Q_ARG(bool, isTrue(state.value(QStringLiteral("SetupLaunched")))));
    }
}

[[maybe_unused]] UpdateVersion versionOf(const QString &text)
{
    UpdateVersion version;
    const QStringList fields = text.split(QLatin1Char('.'));
    // Any text without exactly four dot-separated fields, including a missing key, gives the raw
    // version. A non-numeric field reads as 0.
    if (fields.size() != 4)
        return version;
    version.major = fields.at(0).toInt();
    version.minor = fields.at(1).toInt();
    version.patch = fields.at(2).toInt();
    version.build = fields.at(3).toInt();
    version.code = (version.major % 10) * 1000 + (version.minor % 10) * 100 + (version.patch % 10) * 10
        + version.build % 10;
    version.text = QStringLiteral("%1.%2.%3").arg(version.major).arg(version.minor).arg(version.patch);
    if (version.build != 0)
        version.text += QLatin1Char('.') + QString::number(version.build);
    return version;
}

} // namespace

#ifndef STAND_IN_WITHOUT_CHECK
STAND_IN_EXPORT void *checkUpdate_V4(QObject *receiver, void *previousForm, QString requestFile,
                                     QString libraryFolder, int kind, int mode, bool install, bool option1,
                                     bool option2, bool option3)
{
    // The record goes into the library folder. If it cannot be opened for appending, the check
    // returns null before it copies the request, queues any call back or changes lastFolder.
    QFile record(joined(libraryFolder, standInRequestRecordName()));
    if (!record.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return nullptr;
    QTextStream line(&record);
    // Writes one line per check, for example "kind=2 mode=0 install=1 options=0,0,0 receiver=1
    // previous=0 request=/tmp/r.xml". Pointers are recorded only as 1 or 0 for present or null.
    line << "kind=" << kind << " mode=" << mode << " install=" << int(install) << " options=" << int(option1)
         << ',' << int(option2) << ',' << int(option3) << " receiver=" << int(receiver != nullptr)
         << " previous=" << int(previousForm != nullptr) << " request=" << requestFile << '\n';
    // readUpdateInformation_V2 reads the update state from this folder, so it reflects the folder
    // of the most recent successful check.
    lastFolder = libraryFolder;
    // The request file as the library read it, kept for the tests.
    QFile::remove(joined(libraryFolder, standInLastRequestName()));
    // QFile::copy does not overwrite an existing file, which is why the old copy is removed first.
    QFile::copy(requestFile, joined(libraryFolder, standInLastRequestName()));
    // The state file is read again at every check, so a test can change it between checks.
    queueCallsBack(receiver, readState(libraryFolder));
    return &formToken;
}
#endif

#ifndef STAND_IN_WITHOUT_READ
STAND_IN_EXPORT bool readUpdateInformation_V2(void *form, UpdateInformation *information)
{
    // Only the token handed out by checkUpdate_V4 is accepted, and a null record is refused. In
    // either case the record is left untouched and the call answers false.
    if (form != &formToken || !information)
        return false;
    // The state is read at each call rather than at the check, so edits made after the check are
    // reported.
    const QMap<QString, QString> state = readState(lastFolder);
    information->latestVersion = versionOf(state.value(QStringLiteral("LatestVersion")));
    information->setUpdateAvailable(isTrue(state.value(QStringLiteral("UpdateAvailable"))));
    // A missing Path key writes an empty text over whatever the record held.
    information->path = state.value(QStringLiteral("Path"));
    // The text is replaced only when the key is present; the numbers and code of thirdPartyVersion
    // are never touched.
    if (state.contains(QStringLiteral("ThirdPartyVersion")))
        information->thirdPartyVersion.text = state.value(QStringLiteral("ThirdPartyVersion"));
    return true;
}
#endif

// There are no forms to release, so both handles are ignored.
STAND_IN_EXPORT void deleteFormUi(void *, void *)
{
}
