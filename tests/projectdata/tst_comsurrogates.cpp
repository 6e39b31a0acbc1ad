// The record of the COM surrogates of each host session, and their cleanup at the next
// session start over a fabricated process table.

#include "foundation/services/ProcessUtilities.h"
#include "foundation/vocabulary/RegistryPaths.h"
#include "projectdata/ComSurrogates.h"
#include "support/RecordingProcessTable.h"
#include "support/WindowsSandbox.h"
#include "windows/ComSurrogate.h"
#include "windows/ProcessTable.h"
#include "windows/RegistryStore.h"

#include <QCoreApplication>
#include <QTest>

#include <memory>

namespace {

const QString proc = QStringLiteral("proc");
const QString surrogate = QString::fromLatin1(comSurrogateExecutable);
const qint64 ownPid = QCoreApplication::applicationPid();
constexpr quint64 ownStart = 900;

QString token(qint64 pid, quint64 start)
{
    return QString::number(pid) + QLatin1Char(':') + QString::number(start);
}

// A process table laid out below a sandbox, this process running as the host `hostImage`.
struct SessionFixture
{
    WindowsSandbox sandbox;
    std::unique_ptr<RecordingProcessTable> table;

    explicit SessionFixture(const QString &hostImage = QStringLiteral("3D.exe"))
    {
        sandbox.writeProcessEntry(proc, ownPid, hostImage, ownStart);
        table = std::make_unique<RecordingProcessTable>(sandbox.path(proc));
    }

    QString run(qint64 pid, const QString &image, quint64 start) const
    {
        sandbox.writeProcessEntry(proc, pid, image, start);
        return token(pid, start);
    }
    static void record(const QString &host, const QStringList &surrogates)
    {
        WindowsSandbox::setRegistryValue(registryKeyComSurrogate, host, surrogates.join(QLatin1Char(';')));
    }
    static QStringList recordedHosts()
    {
        QStringList hosts = RegistryStore(registryKeyComSurrogate).childKeys();
        hosts.sort();
        return hosts;
    }
    QList<qint64> ended() const { return table->ended(); }
};

} // namespace

class TestComSurrogates : public QObject
{
    Q_OBJECT

private slots:
    void findsByName()
    {
        SessionFixture f;
        const QString one = f.run(101, surrogate, 11);
        const QString two = f.run(102, QStringLiteral("dllhost.EXE"), 12);
        f.run(103, QStringLiteral("Other.exe"), 13);
        const QString host = f.run(104, QStringLiteral("3D.exe"), 14);
        f.run(105, surrogate, 15);
        f.sandbox.setProcessOwner(proc, 105, ProcessTable::currentUserId() + 1);

        QStringList surrogates = findComSurrogatePids();
        surrogates.sort();
        QCOMPARE(surrogates, (QStringList{one, two}));
        QStringList hosts = findHostProcessIds();
        hosts.sort();
        QCOMPARE(hosts, (QStringList{host, token(ownPid, ownStart)}));
    }

    void cleansUpOnlyWhatTheRecordProves()
    {
        SessionFixture f;
        // Another running host session and its surrogate: kept.
        const QString liveHost = f.run(200, QStringLiteral("3D.exe"), 20);
        const QString liveSurrogate = f.run(201, surrogate, 21);
        SessionFixture::record(liveHost, {liveSurrogate});
        // A host that is gone: its surrogate ends, except the ids that now name something else.
        const QString orphan = f.run(301, surrogate, 31);
        f.run(302, surrogate, 99);                             // pid 302 reused by a later surrogate
        f.run(303, QStringLiteral("Editor.exe"), 33);          // pid 303 now another program
        f.run(304, surrogate, 34);
        f.sandbox.setProcessOwner(proc, 304, ProcessTable::currentUserId() + 1); // another user's
        SessionFixture::record(token(300, 30), {orphan, token(302, 32), token(303, 33), token(304, 34),
                                                token(305, 35), QStringLiteral("306"), QString()});
        // The pid of a gone host now runs another program: the host is gone all the same.
        f.run(400, QStringLiteral("Editor.exe"), 40);
        const QString secondOrphan = f.run(401, surrogate, 41);
        SessionFixture::record(token(400, 40), {secondOrphan});
        // The same host pid, started later: the record was the earlier process's.
        f.run(500, QStringLiteral("3D.exe"), 55);
        const QString thirdOrphan = f.run(501, surrogate, 51);
        SessionFixture::record(token(500, 50), {thirdOrphan});
        // An entry of an earlier session in this very process.
        const QString ownSurrogate = f.run(601, surrogate, 61);
        SessionFixture::record(token(ownPid, ownStart), {ownSurrogate});
        // An entry without a start time names no process surely.
        f.run(700, QStringLiteral("3D.exe"), 70);
        f.run(701, surrogate, 71);
        SessionFixture::record(QStringLiteral("700"), {QStringLiteral("701")});

        cleanupComSurrogates();

        QCOMPARE(f.ended(), (QList<qint64>{301, 401, 501, 601}));
        QCOMPARE(SessionFixture::recordedHosts(), QStringList{liveHost});
        QCOMPARE(RegistryStore(registryKeyComSurrogate).stringValue(liveHost), liveSurrogate);
    }

    // The host's executable is the one the plug-in runs in, whatever its name.
    void hostKnownByOwnExecutable()
    {
        SessionFixture f(QStringLiteral("sylvor-sim"));
        const QString liveHost = f.run(200, QStringLiteral("sylvor-sim"), 20);
        f.run(201, surrogate, 21);
        SessionFixture::record(liveHost, {token(201, 21)});
        f.run(300, QStringLiteral("3D.exe"), 30);
        f.run(301, surrogate, 31);
        SessionFixture::record(token(300, 30), {token(301, 31)});
        cleanupComSurrogates();
        QCOMPARE(f.ended(), QList<qint64>{301});
        QCOMPARE(SessionFixture::recordedHosts(), QStringList{liveHost});
    }

    void sessionStartRecordsNewSurrogates()
    {
        SessionFixture f;
        const QString own = token(ownPid, ownStart);
        const QString old = f.run(101, surrogate, 11);
        SessionFixture::record(own, {QStringLiteral("1:1")});
        cleanupComSurrogates();
        const QStringList before = findComSurrogatePids();
        QCOMPARE(before, QStringList{old});
        registerComSurrogates(QStringList());
        QCOMPARE(SessionFixture::recordedHosts(), QStringList{own});
        QCOMPARE(RegistryStore(registryKeyComSurrogate).value(own), QVariant(QString()));

        const QString started = f.run(102, surrogate, 12);
        const QString alsoStarted = f.run(103, surrogate, 13);
        QStringList fresh = findComSurrogatePids();
        fresh.removeAll(old);
        registerComSurrogates(fresh);
        QStringList stored = RegistryStore(registryKeyComSurrogate).stringValue(own).split(QLatin1Char(';'));
        stored.sort();
        QCOMPARE(stored, (QStringList{started, alsoStarted}));

        // The next session in this process ends them, and the one from before stays.
        cleanupComSurrogates();
        QCOMPARE(f.ended(), (QList<qint64>{102, 103}));
        QVERIFY(SessionFixture::recordedHosts().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestComSurrogates)
#include "tst_comsurrogates.moc"
