// The main job's script, scripts/run.sh, as a newcomer meets it: a scene that is not there is
// refused before anything is built, and a scene the host program cannot read reaches the host,
// whose refusal (file, line and column) the user sees. The build is stood in for: "cmake" is a
// stub on the PATH, and the build folder holds the real host program and stubs for the rest.
#include "support/ProcessRun.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QString script = QStringLiteral(VANTREL_SOURCE_DIR "/scripts/run.sh");
const QString hostProgram = QStringLiteral(VANTREL_BINARY_DIR "/sylvor-sim");

bool writeFile(const QString &path, const QByteArray &content, bool executable = false)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return false;
    file.close();
    return !executable || file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeUser);
}

} // namespace

class TestRunScript : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_root = std::make_unique<QTemporaryDir>();
        const QTemporaryDir &folder = *m_root;
        QVERIFY(folder.isValid());
        m_stubs = folder.filePath(QStringLiteral("bin"));
        m_build = folder.filePath(QStringLiteral("build"));
        m_calls = folder.filePath(QStringLiteral("cmake-calls"));
        QVERIFY(QDir().mkpath(m_stubs));
        QVERIFY(QDir().mkpath(m_build + QStringLiteral("/plugin-folder")));
        // The build: cmake only notes that it was called; the host program is the real one.
        QVERIFY(writeFile(m_stubs + QStringLiteral("/cmake"),
                          "#!/bin/sh\necho \"$@\" >> \"" + m_calls.toUtf8() + "\"\n", true));
        QVERIFY(writeFile(m_build + QStringLiteral("/eskol-sim"), "#!/bin/sh\nexit 0\n", true));
        QVERIFY(writeFile(m_build + QStringLiteral("/Vantrel.so"), "module"));
        QVERIFY(writeFile(m_build + QStringLiteral("/Vantrel.so.version"), "FileVersion=2.7.1.0\n"));
        QVERIFY(QFile::link(hostProgram, m_build + QStringLiteral("/sylvor-sim")));
    }

    void missingSceneIsRefusedBeforeTheBuild()
    {
        const QTemporaryDir &folder = *m_root;
        const QString scene = folder.filePath(QStringLiteral("missing.json"));
        const ProcessRun r = run(scene);
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains(QStringLiteral("scene file not found: ") + scene), qPrintable(r.err));
        QVERIFY2(!QFile::exists(m_calls), "the build ran");
    }

    // A truncated scene with no model file: the host program's own refusal is what the user reads.
    void unreadableSceneReachesTheHost()
    {
        const QTemporaryDir &folder = *m_root;
        const QString scene = folder.filePath(QStringLiteral("cut.json"));
        QVERIFY(writeFile(scene, "{\"elements\": [{\"id\": 1, \"kind\": \"beam\",\n  \"from\": [0, 0"));
        const ProcessRun r = run(scene);
        QVERIFY2(r.exitCode == 2, qPrintable(r.out + r.err));
        QVERIFY2(r.err.contains(QStringLiteral("sylvor-sim: ") + scene + QStringLiteral(": line 2, column ")),
                 qPrintable(r.err));
        QVERIFY(QFile::exists(m_calls));
    }

private:
    ProcessRun run(const QString &scene) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PATH"), m_stubs + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
        env.insert(QStringLiteral("VANTREL_RUN_BUILD_DIR"), m_build);
        env.insert(QStringLiteral("VANTREL_RUN_DIR"), m_root->filePath(QStringLiteral("run")));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        return runProcess(QStringLiteral("bash"), {script, scene}, env);
    }

    std::unique_ptr<QTemporaryDir> m_root;
    QString m_stubs;
    QString m_build;
    QString m_calls;
};

QTEST_GUILESS_MAIN(TestRunScript)
#include "tst_runscript.moc"
