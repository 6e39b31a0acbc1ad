/*
 * Tests finding and ending processes by executable name. The sandbox writes a process table into a
 * directory, and RecordingProcessTable reads it and notes the processes it would end. Ids come as
 * "pid:start time" text, and names are compared without case. terminateProcesses ends an entry
 * only when its pid and start time both match a listed process of the current user with that name.
 * The last test starts two real copies of sleep under a name of its own and ends one of them.
 */
#include "foundation/services/ProcessUtilities.h"
#include "support/RecordingProcessTable.h"
#include "support/WindowsSandbox.h"
#include "windows/ProcessTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

class TestProcessUtilities : public QObject
{
    Q_OBJECT

private slots:
    void findsByNameWithoutCase();
    void terminatesOnlyRecordedProcesses();
    void unreadableTable();
    void endsRealHelperProcess();
};

void TestProcessUtilities::findsByNameWithoutCase()
{
    WindowsSandbox sandbox;
    const QString root = sandbox.path(QStringLiteral("proc"));
    sandbox.writeProcessEntry(QStringLiteral("proc"), 100, QStringLiteral("DllHost.exe"), 11);
    sandbox.writeProcessEntry(QStringLiteral("proc"), 200, QStringLiteral("DLLHOST.EXE"), 22);
    sandbox.writeProcessEntry(QStringLiteral("proc"), 300, QStringLiteral("3D.exe"), 33);
    sandbox.writeProcessEntry(QStringLiteral("proc"), 400, QStringLiteral("DllHost.exe"), 44);
    sandbox.setProcessOwner(QStringLiteral("proc"), 400, ProcessTable::currentUserId() + 1);  // another user's
    RecordingProcessTable table(root);

    // The list starts with a stale entry to show that findProcessIds replaces it instead of
    // appending.
    QStringList ids{QStringLiteral("stale")};
    // 100 and 200 count despite their different case; 300 has another name and 400 another owner.
    QCOMPARE(findProcessIds(QStringLiteral("dllhost.exe"), ids), 2);
    ids.sort();
    // Sorting makes the check independent of the table's order.
    QCOMPARE(ids, (QStringList{QStringLiteral("100:11"), QStringLiteral("200:22")}));
    QCOMPARE(findProcessIds(QStringLiteral("Other.exe"), ids), 0);
    // A name with no match returns 0 and empties the list.
    QVERIFY(ids.isEmpty());
}

void TestProcessUtilities::terminatesOnlyRecordedProcesses()
{
    WindowsSandbox sandbox;
    const QString root = sandbox.path(QStringLiteral("proc"));
    sandbox.writeProcessEntry(QStringLiteral("proc"), 100, QStringLiteral("DllHost.exe"), 11);
    sandbox.writeProcessEntry(QStringLiteral("proc"), 200, QStringLiteral("dllhost.exe"), 99);  // pid 200 was recorded with start time 22
    sandbox.writeProcessEntry(QStringLiteral("proc"), 300, QStringLiteral("DllHost.exe"), 33);  // recorded without start time
    sandbox.writeProcessEntry(QStringLiteral("proc"), 400, QStringLiteral("3D.exe"), 44);       // recorded, but another program now
    sandbox.writeProcessEntry(QStringLiteral("proc"), 500, QStringLiteral("DllHost.exe"), 55);  // not recorded
    sandbox.writeProcessEntry(QStringLiteral("proc"), 700, QStringLiteral("DllHost.exe"), 77);  // recorded, another user's
    sandbox.setProcessOwner(QStringLiteral("proc"), 700, ProcessTable::currentUserId() + 1);
    RecordingProcessTable table(root);

    // Only 100:11 matches a listed process in every respect. 200's start time differs, 300 gives
    // none, 400 now runs another program, the empty entry and 600 match nothing, and 700 has
    // another owner.
    const QStringList recorded{QStringLiteral("100:11"), QStringLiteral("200:22"), QStringLiteral("300"),
                               QStringLiteral("400:44"), QStringLiteral(""), QStringLiteral("600:66"),
                               QStringLiteral("700:77")};
    QCOMPARE(terminateProcesses(QStringLiteral("DLLHOST.exe"), recorded), 1);
    // ended lists the pids the table was asked to end.
    QCOMPARE(table.ended(), QList<qint64>{100});
}

void TestProcessUtilities::unreadableTable()
{
    WindowsSandbox sandbox;
    // The table directory does not exist: both calls return 0 and nothing is ended.
    RecordingProcessTable table(sandbox.path(QStringLiteral("missing")));
    QStringList ids;
    QCOMPARE(findProcessIds(QStringLiteral("DllHost.exe"), ids), 0);
    QCOMPARE(terminateProcesses(QStringLiteral("DllHost.exe"), {QStringLiteral("1:1")}), 0);
    QVERIFY(table.ended().isEmpty());
}

void TestProcessUtilities::endsRealHelperProcess()
{
    WindowsSandbox sandbox;
    // The helper is a renamed copy of sleep; with no sleep program found, the test is skipped.
    const QString sleep = QStandardPaths::findExecutable(QStringLiteral("sleep"));
    if (sleep.isEmpty())
        QSKIP("no sleep program");
    // A name of this run's own, so that the same test running elsewhere on the machine
    // does not add to the count.
    const QString name = QStringLiteral("DllHost%1.exe").arg(QCoreApplication::applicationPid());
    const QString helper = sandbox.path(name);
    QVERIFY(QFile::copy(sleep, helper));
    QProcess first;
    QProcess second;
    first.start(helper, {QStringLiteral("30")});
    second.start(helper, {QStringLiteral("30")});
    QVERIFY(first.waitForStarted());
    QVERIFY(second.waitForStarted());

    QStringList ids;
    // The name is queried in lower case with an upper-case extension to check case-blind matching.
    // QTRY_COMPARE retries until both started processes are listed.
    QTRY_COMPARE(findProcessIds(name.toLower().replace(QStringLiteral(".exe"), QStringLiteral(".EXE")), ids), 2);
    // Picks the first process's full id by its pid prefix.
    const QString firstId = ids.filter(QRegularExpression(QStringLiteral("^%1:").arg(first.processId()))).value(0);
    QVERIFY(!firstId.isEmpty());
    // The same pid with another start time is another process: left alone.
    QCOMPARE(terminateProcesses(name, {QString::number(first.processId()) + QStringLiteral(":1")}), 0);
    // With the matching start time the first process is ended, while the second keeps running.
    QCOMPARE(terminateProcesses(name, {firstId}), 1);
    QVERIFY(first.waitForFinished(5000));
    QCOMPARE(second.state(), QProcess::Running);
    second.kill();
    second.waitForFinished();

    // The process's own id text begins with its pid and a colon.
    QVERIFY(currentProcessIdText().startsWith(QString::number(QCoreApplication::applicationPid()) + QLatin1Char(':')));
}

QTEST_GUILESS_MAIN(TestProcessUtilities)
#include "tst_processutilities.moc"
