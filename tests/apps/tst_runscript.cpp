// The main job's script, scripts/run.sh, as a newcomer meets it: a scene that is not there is
// refused before anything is built, and a scene the host program cannot read reaches the host,
// whose refusal (file, line and column) the user sees. The build is stood in for: "cmake" is a
// stub on the PATH, and the build folder holds the real host program and stubs for the rest.
// Then the main job itself on what this build made: the host program with the plug-in module
// and the analysis program, each in a process of its own, as the README runs them, and its check
// runs of other scenes: the boxes and dialogs they answer or leave unanswered, and where their
// zoning requests go.
#include "support/LoopbackHttpServer.h"
#include "support/ProcessRun.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QXmlStreamReader>

#include <cmath>

#include <memory>

namespace {

const QString script = QStringLiteral(VANTREL_SOURCE_DIR "/scripts/run.sh");
const QString hostProgram = QStringLiteral(VANTREL_BINARY_DIR "/sylvor-sim");
const QString rafterStudy = QStringLiteral(VANTREL_SOURCE_DIR "/examples/rafter-study.json");

// The values of a study exchange file: the study's type ("Study/Type") and each property by the
// group that holds it, "Construction/Slope" or, in a property table, by the table's type
// ("Section/b"). Empty when the file cannot be read whole.
QHash<QString, QString> studyValues(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QHash<QString, QString> values;
    QString group;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (reader.name() == QLatin1String("VizarudAveRevir"))
            values.insert(QStringLiteral("Study/Type"), attributes.value(QLatin1String("Type")).toString());
        else if (reader.name() == QLatin1String("PropTable"))
            group = attributes.value(QLatin1String("Type")).toString();
        else if (reader.name() == QLatin1String("Construction"))
            group = reader.name().toString();
        else if (reader.name().endsWith(QLatin1String("Prop")))
            values.insert(group + QLatin1Char('/') + attributes.value(QLatin1String("Name")), reader.readElementText());
    }
    return reader.hasError() ? QHash<QString, QString>() : values;
}

bool writeFile(const QString &path, const QByteArray &content, bool executable = false)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return false;
    file.close();
    return !executable || file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeUser);
}

// The rafter example in the given language, its script's steps and answers replaced: each press
// of the rafter button studies the rafters again, so their picks come once for each.
QJsonObject rafterScene(const QString &language, const QStringList &steps, const QJsonArray &answers)
{
    QFile example(rafterStudy);
    if (!example.open(QIODevice::ReadOnly))
        return {};
    QJsonObject scene = QJsonDocument::fromJson(example.readAll()).object();
    QJsonObject project = scene.value(QStringLiteral("project")).toObject();
    project.insert(QStringLiteral("language"), language);
    scene.insert(QStringLiteral("project"), project);
    const QJsonArray once = scene.value(QStringLiteral("script")).toObject().value(QStringLiteral("picks")).toArray();
    QJsonArray picks;
    for (int i = 0; i < steps.count(QStringLiteral("wr0_rb1_Chevron")); ++i) {
        for (const QJsonValue &pick : once)
            picks.append(pick);
    }
    scene.insert(QStringLiteral("script"), QJsonObject{{QStringLiteral("steps"), QJsonArray::fromStringList(steps)},
                                                      {QStringLiteral("picks"), picks},
                                                      {QStringLiteral("answers"), answers}});
    return scene;
}

// The scene with one more value of the project's data.
QJsonObject withProjectData(QJsonObject scene, const QString &key, const QString &value)
{
    QJsonObject project = scene.value(QStringLiteral("project")).toObject();
    QJsonObject data = project.value(QStringLiteral("data")).toObject();
    data.insert(key, value);
    project.insert(QStringLiteral("data"), data);
    scene.insert(QStringLiteral("project"), project);
    return scene;
}

// The scene with these picks in its script.
QJsonObject withPicks(QJsonObject scene, const QJsonArray &picks)
{
    QJsonObject script = scene.value(QStringLiteral("script")).toObject();
    script.insert(QStringLiteral("picks"), picks);
    scene.insert(QStringLiteral("script"), script);
    return scene;
}

// An analysis project as the analysis program writes it, in the format of that version.
QByteArray analysisProject(const QString &name, const QString &version)
{
    return QStringLiteral("<?xml version=\"1.0\"?>\n<EskolProject Name=\"%1\" Version=\"%2\"><Project Name=\"%1\"/></EskolProject>\n")
        .arg(name, version)
        .toUtf8();
}

// True when every line (up to its end, or to "…" where anything may stand) is a line of the text.
bool hasLines(const QString &text, const QStringList &lines, QString *missing)
{
    for (const QString &line : lines) {
        QStringList parts;
        for (const QString &part : line.split(QStringLiteral("…")))
            parts << QRegularExpression::escape(part);
        const QRegularExpression pattern(QLatin1Char('^') + parts.join(QStringLiteral(".*")) + QLatin1Char('$'),
                                         QRegularExpression::MultilineOption);
        if (!pattern.match(text).hasMatch()) {
            *missing = line;
            return false;
        }
    }
    return true;
}

// The UIds of the rafter studies the run reports created, in order.
QStringList createdRafterStudies(const QString &out)
{
    static const QRegularExpression created(QStringLiteral("^Study created, exchange file (WStrRafter_[^:]+): "),
                                            QRegularExpression::MultilineOption);
    QStringList studies;
    for (auto match = created.globalMatch(out); match.hasNext();)
        studies << match.next().captured(1);
    return studies;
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
        QVERIFY(QDir().mkpath(m_build + QStringLiteral("/softwaremanager")));
        // The build: cmake only notes that it was called; the host program is the real one.
        QVERIFY(writeFile(m_stubs + QStringLiteral("/cmake"),
                          "#!/bin/sh\necho \"$@\" >> \"" + m_calls.toUtf8() + "\"\n", true));
        QVERIFY(writeFile(m_build + QStringLiteral("/eskol-sim"), "#!/bin/sh\nexit 0\n", true));
        QVERIFY(writeFile(m_build + QStringLiteral("/Vantrel.so"), "module"));
        QVERIFY(writeFile(m_build + QStringLiteral("/Vantrel.so.version"), "FileVersion=2.7.1.0\n"));
        QVERIFY(writeFile(m_build + QStringLiteral("/softwaremanager/VLSoftwareManager.so"), "library"));
        QVERIFY(writeFile(m_build + QStringLiteral("/softwaremanager/VLSoftwareManager.so.version"),
                          "FileVersion=3.4.0.0\n"));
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

    // The rafter study from the window reaches the analysis program, whose exchange file in the
    // analysis project holds the rafter (80 x 200 in C24, its slope), its two supports (the
    // purlins, 120 wide) and its loads (the width between the two rafters picked); the
    // software-manager library loads (its failure would be a debug line).
    void mainJobStudiesTheRafter()
    {
        const QString runFolder = m_root->filePath(QStringLiteral("run"));
        QProcessEnvironment env = environment(QStringLiteral(VANTREL_BINARY_DIR));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("vantrel.*.debug=true"));
        const ProcessRun r = runProcess(QStringLiteral("bash"), {script, rafterStudy}, env);
        QVERIFY2(r.exitCode == 0, qPrintable(r.out + r.err));
        QVERIFY2(r.out.contains(QStringLiteral("Plug-in: Vantrel ")), qPrintable(r.out));
        QVERIFY2(!r.err.contains(QStringLiteral("library loaded failed")), qPrintable(r.err));

        static const QRegularExpression created(QStringLiteral("^Study created, exchange file ([^:]+): (.+)$"),
                                                QRegularExpression::MultilineOption);
        const QRegularExpressionMatch match = created.match(r.out);
        QVERIFY2(match.hasMatch(), qPrintable(r.out));
        const QString exchangeFile = match.captured(2);
        QVERIFY2(exchangeFile.startsWith(runFolder + QStringLiteral("/Projects/Calcul statique/")),
                 qPrintable(exchangeFile));
        const QHash<QString, QString> values = studyValues(exchangeFile);
        QVERIFY2(!values.isEmpty(), qPrintable(exchangeFile));
        const QHash<QString, QString> expected = {
            {QStringLiteral("Study/Type"), QStringLiteral("WStrRafter")},
            {QStringLiteral("Section/b"), QStringLiteral("0.08")},
            {QStringLiteral("Section/h"), QStringLiteral("0.2")},
            {QStringLiteral("Material/UniqueId"), QStringLiteral("C24")},
            {QStringLiteral("Construction/Slope"), QString::number(std::atan2(1624.0, 2900.0), 'g', 6)},
            {QStringLiteral("Construction/Nb_Supports"), QStringLiteral("2")},
            {QStringLiteral("Construction/Support_RL"), QStringLiteral("0.12")},
            {QStringLiteral("Construction/Support_RR"), QStringLiteral("0.12")},
            {QStringLiteral("Construction/Entraxe"), QStringLiteral("1.5")},
        };
        for (auto value = expected.cbegin(); value != expected.cend(); ++value)
            QVERIFY2(values.value(value.key()) == value.value(), qPrintable(value.key() + QStringLiteral(" = ")
                                                                            + values.value(value.key())));

        // The run has the identity of an installed host: no dialog comes up that the scene does not
        // answer, none is cancelled. It names no zoning service, and its zoning requests reach no one.
        QVERIFY2(!r.out.contains(QStringLiteral(" answered: ")), qPrintable(r.out));
        QVERIFY2(!r.out.contains(QStringLiteral("without a scripted answer")), qPrintable(r.out));
        QVERIFY2(r.out.contains(QStringLiteral("\nZoning service: none (its requests go to http://127.0.0.1:9")),
                 qPrintable(r.out));
        static const QRegularExpression request(QStringLiteral("Send Nivalo request \\d+ to \"?([^\"\\s]+)"));
        int requests = 0;
        for (auto match = request.globalMatch(r.err); match.hasNext(); ++requests) {
            const QUrl address(match.next().captured(1));
            QVERIFY2(address.host() == QLatin1String("127.0.0.1"), qPrintable(address.toString()));
        }
        QVERIFY2(requests > 0, qPrintable(r.err));
    }

    // A scene that names a zoning service (here the test's own server) gets the run's zoning
    // requests there, with the identity of the run's installed host.
    void checkRunAsksTheScenesZoningService()
    {
        LoopbackHttpServer zoning;
        QVERIFY(zoning.listen());
        zoning.answer("POST", "/api_vantrel", HttpAnswer::reply(503, "busy"));
        QJsonObject scene = rafterScene(QStringLiteral("en_GB"), {QStringLiteral("wr0_l0_button"), QStringLiteral("wr0_rb1_Chevron")}, {});
        QJsonObject checks = scene.value(QStringLiteral("script")).toObject();
        checks.insert(QStringLiteral("zoningService"), zoning.baseAddress().toString());
        scene.insert(QStringLiteral("script"), checks);
        const QString scenePath = m_root->filePath(QStringLiteral("zoning.json"));
        QVERIFY(writeFile(scenePath, QJsonDocument(scene).toJson()));
        const ProcessRun r = runProcessServed(QStringLiteral("bash"), {script, scenePath}, environment(QStringLiteral(VANTREL_BINARY_DIR)));
        QVERIFY2(r.exitCode == 0, qPrintable(r.out + r.err));
        QVERIFY2(r.out.contains(QStringLiteral("\nZoning service: ") + zoning.baseAddress().toString() + QLatin1Char('\n')),
                 qPrintable(r.out));
        QVERIFY2(!zoning.requests().isEmpty(), qPrintable(r.out + r.err));
        for (const RecordedHttpRequest &request : zoning.requests()) {
            QCOMPARE(request.path, QByteArray("/api_vantrel"));
            QVERIFY2(request.body.contains("camille.martin@example.com"), request.body.constData());
        }
        QCOMPARE(createdRafterStudies(r.out).size(), 1);
    }

    // Every box and dialog of a check run takes an answer that names one of its buttons, by its
    // text or its role, and an answer that names a dialog is taken by that dialog; a box or dialog
    // left without an answer, or met by an answer that names none of its buttons, fails the run and
    // the run says which box or dialog and which answer.
    void checkRunAnswersAsAUserWould_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QJsonArray>("answers");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("lines"); // lines of the output, each up to its end or to "…"
        QTest::addColumn<int>("studies");

        const QStringList projectData = {QStringLiteral("wr00_l0_button"), QStringLiteral("wr00_rb2_Climatic")};
        const QStringList rafter = {QStringLiteral("wr0_l0_button"), QStringLiteral("wr0_rb1_Chevron")};
        const QStringList rafterTwice = rafter + QStringList{QStringLiteral("wr0_rb1_Chevron")};
        QTest::newRow("a dialog left unanswered")
            << QStringLiteral("en_GB") << projectData + rafter << QJsonArray() << 4
            << QStringList{QStringLiteral("Dialog without a scripted answer: VantrelDataProjectClass…")} << 1;
        QTest::newRow("Yes in a French session, two studies")
            << QStringLiteral("fr_FR") << rafterTwice << QJsonArray{QStringLiteral("Yes")} << 0
            << QStringList{QStringLiteral("Box answered: … -> Oui")} << 2;
        QTest::newRow("an answer of no button of the box")
            << QStringLiteral("fr_FR") << rafterTwice << QJsonArray{QStringLiteral("Save")} << 4
            << QStringList{QStringLiteral("Scripted answer \"Save\" names no button of box …(buttons: Oui, Non)")} << 1;
        QTest::newRow("each answer to the dialog it names")
            << QStringLiteral("en_GB") << projectData + rafterTwice
            << QJsonArray{QStringLiteral("Yes"), QJsonObject{{QStringLiteral("dialog"), QStringLiteral("VantrelDataProjectClass")},
                                                             {QStringLiteral("answer"), QStringLiteral("Cancel")}}}
            << 0 << QStringList{QStringLiteral("Dialog answered: VantrelDataProjectClass… -> Cancel"),
                                QStringLiteral("Box answered: … -> Yes")} << 2;
    }

    void checkRunAnswersAsAUserWould()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, steps);
        QFETCH(QJsonArray, answers);
        QFETCH(int, exitCode);
        QFETCH(QStringList, lines);
        QFETCH(int, studies);
        const QString scenePath = m_root->filePath(QStringLiteral("scene.json"));
        QVERIFY(writeFile(scenePath, QJsonDocument(rafterScene(language, steps, answers)).toJson()));
        const ProcessRun r = runProcess(QStringLiteral("bash"), {script, scenePath}, environment(QStringLiteral(VANTREL_BINARY_DIR)));
        QVERIFY2(r.exitCode == exitCode, qPrintable(r.out + r.err));
        QString missing;
        QVERIFY2(hasLines(r.out, lines, &missing), qPrintable(missing + QStringLiteral(" not in:\n") + r.out));
        const QStringList created = createdRafterStudies(r.out);
        QCOMPARE(created.size(), studies);
        QCOMPARE(r.out.contains(QStringLiteral("\nCheck failed (exit code 4)")), exitCode != 0);
    }

    // Every file dialog of the plug-in is a dialog of the check run: it takes a path, a relative
    // one in the folder it shows, or "cancel", and without an answer it fails the run, named by
    // its title. The analysis-project chooser opens the project named; a project in the older
    // format is saved under the new name the scene gives, and cancelling that question only
    // brings it back at the next save.
    void checkRunAnswersFileDialogs_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QJsonArray>("answers"); // {root}: the test's folder
        QTest::addColumn<bool>("olderProject");  // the analysis project is {root}/Older/Abri.eskol6, format 6.2
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("lines"); // as in checkRunAnswersAsAUserWould; {root} as above
        QTest::addColumn<QString>("studyFolder"); // where the rafter study's exchange file lies; empty: no study

        const QStringList rafter = {QStringLiteral("wr0_l0_button"), QStringLiteral("wr0_rb1_Chevron")};
        const QStringList chooser = QStringList{QStringLiteral("pbProjetEskol")} + rafter;
        const QString ownProject = QStringLiteral("{run}/Projects/Calcul statique/");
        const QString chooserTitle = QStringLiteral("QFileDialog (Select your Eskol project)");
        const QString newNameTitle = QStringLiteral("QFileDialog (Save your Eskol project)");
        QTest::newRow("project chooser: no answer")
            << chooser << QJsonArray() << false << 4
            << QStringList{QStringLiteral("Dialog without a scripted answer: ") + chooserTitle} << ownProject;
        QTest::newRow("project chooser: cancel")
            << chooser << QJsonArray{QStringLiteral("cancel")} << false << 0
            << QStringList{QStringLiteral("Dialog answered: ") + chooserTitle + QStringLiteral(" -> Cancel")} << ownProject;
        QTest::newRow("project chooser: another project")
            << chooser << QJsonArray{QStringLiteral("{root}/Hangar/Hangar.eskol6")} << false << 0
            << QStringList{QStringLiteral("Dialog answered: ") + chooserTitle + QStringLiteral(" -> {root}/Hangar/Hangar.eskol6"),
                           QStringLiteral("…OpenProject(\"{root}/Hangar/Hangar.eskol6\") -> 1")}
            << QStringLiteral("{root}/Hangar/");
        QTest::newRow("older project: no answer")
            << rafter << QJsonArray() << true << 4
            << QStringList{QStringLiteral("Dialog without a scripted answer: ") + newNameTitle} << QStringLiteral("{root}/Older/");
        QTest::newRow("older project: a new name")
            << rafter
            << QJsonArray{QJsonObject{{QStringLiteral("dialog"), QStringLiteral("Save your Eskol project")},
                                      {QStringLiteral("answer"), QStringLiteral("Abri 6.3.eskol6")}}}
            << true << 0
            << QStringList{QStringLiteral("Dialog answered: ") + newNameTitle + QStringLiteral(" -> {root}/Older/Abri 6.3.eskol6"),
                           QStringLiteral("…SaveProject(\"{root}/Older/Abri 6.3.eskol6\") -> 1")}
            << QStringLiteral("{root}/Older/");
        QTest::newRow("older project: cancelled, asked again")
            << rafter << QJsonArray{QStringLiteral("cancel")} << true << 4
            << QStringList{QStringLiteral("Dialog answered: ") + newNameTitle + QStringLiteral(" -> Cancel"),
                           QStringLiteral("Dialog without a scripted answer: ") + newNameTitle}
            << QStringLiteral("{root}/Older/");
    }

    void checkRunAnswersFileDialogs()
    {
        QFETCH(QStringList, steps);
        QFETCH(QJsonArray, answers);
        QFETCH(bool, olderProject);
        QFETCH(int, exitCode);
        QFETCH(QStringList, lines);
        QFETCH(QString, studyFolder);
        const QString root = m_root->path();
        const QString run = m_root->filePath(QStringLiteral("run"));
        const auto filled = [&](QString text) {
            return text.replace(QStringLiteral("{root}"), root).replace(QStringLiteral("{run}"), run);
        };
        QVERIFY(QDir().mkpath(root + QStringLiteral("/Hangar")) && QDir().mkpath(root + QStringLiteral("/Older")));
        QVERIFY(writeFile(root + QStringLiteral("/Hangar/Hangar.eskol6"), analysisProject(QStringLiteral("Hangar"), QStringLiteral("6.3"))));
        const QString older = root + QStringLiteral("/Older/Abri.eskol6");
        QVERIFY(writeFile(older, analysisProject(QStringLiteral("Abri"), QStringLiteral("6.2"))));
        QJsonArray filledAnswers;
        for (const QJsonValue &answer : answers) {
            if (!answer.isString()) {
                filledAnswers.append(answer);
                continue;
            }
            filledAnswers.append(filled(answer.toString()));
        }
        QJsonObject scene = rafterScene(QStringLiteral("en_GB"), steps, filledAnswers);
        if (olderProject)
            scene = withProjectData(scene, QStringLiteral("ESKOL_PATH"), older);
        const QString scenePath = m_root->filePath(QStringLiteral("files.json"));
        QVERIFY(writeFile(scenePath, QJsonDocument(scene).toJson()));
        const ProcessRun r = runProcess(QStringLiteral("bash"), {script, scenePath}, environment(QStringLiteral(VANTREL_BINARY_DIR)));
        QVERIFY2(r.exitCode == exitCode, qPrintable(r.out + r.err));
        QStringList expected;
        for (const QString &line : lines)
            expected << filled(line);
        QString missing;
        QVERIFY2(hasLines(r.out, expected, &missing), qPrintable(missing + QStringLiteral(" not in:\n") + r.out));
        QVERIFY2(!r.out.contains(QStringLiteral("Scripted answer not used")), qPrintable(r.out));
        QCOMPARE(r.out.contains(QStringLiteral("\nCheck failed (exit code 4)")), exitCode != 0);
        static const QRegularExpression created(QStringLiteral("^Study created, exchange file WStrRafter_[^:]+: (.+)$"),
                                                QRegularExpression::MultilineOption);
        const QRegularExpressionMatch study = created.match(r.out);
        QVERIFY2(study.hasMatch(), qPrintable(r.out));
        QVERIFY2(study.captured(1).startsWith(filled(studyFolder)), qPrintable(study.captured(1)));
        if (olderProject && exitCode == 0) {
            // The project under its new name, in the program's format; the older file is left as it was.
            QFile renamed(root + QStringLiteral("/Older/Abri 6.3.eskol6"));
            QVERIFY(renamed.open(QIODevice::ReadOnly));
            QVERIFY2(renamed.readAll().contains("Version=\"6.3\""), qPrintable(renamed.fileName()));
            QFile kept(older);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), analysisProject(QStringLiteral("Abri"), QStringLiteral("6.2")));
        }
    }

    // A scene whose steps open the project data and save them sends the general hypotheses (the
    // site's snow, wind and seismic data) to the analysis program: that is the study of its run.
    void checkRunCountsTheGeneralHypotheses()
    {
        const QStringList projectData = {QStringLiteral("wr00_l0_button"), QStringLiteral("wr00_rb2_Climatic")};
        const QJsonArray answers{QJsonObject{{QStringLiteral("dialog"), QStringLiteral("VantrelDataProjectClass")},
                                             {QStringLiteral("answer"), QStringLiteral("Save")}}};
        const QString scenePath = m_root->filePath(QStringLiteral("site.json"));
        QVERIFY(writeFile(scenePath, QJsonDocument(rafterScene(QStringLiteral("en_GB"), projectData, answers)).toJson()));
        const ProcessRun r = runProcess(QStringLiteral("bash"), {script, scenePath}, environment(QStringLiteral(VANTREL_BINARY_DIR)));
        QVERIFY2(r.exitCode == 0, qPrintable(r.out + r.err));
        static const QRegularExpression created(QStringLiteral("^Study created, exchange file GHSnowWindSeism[^:]*: (.+)$"),
                                                QRegularExpression::MultilineOption);
        const QRegularExpressionMatch study = created.match(r.out);
        QVERIFY2(study.hasMatch(), qPrintable(r.out));
        QFile exchange(study.captured(1));
        QVERIFY2(exchange.open(QIODevice::ReadOnly), qPrintable(exchange.fileName()));
        QVERIFY2(exchange.readAll().contains("ExpressBoxProject"), qPrintable(exchange.fileName()));
        QVERIFY2(createdRafterStudies(r.out).isEmpty(), qPrintable(r.out));
    }

    // Each scripted pick answers one pick of the plug-in: one left over fails the run, and a pick
    // the scene did not script fails it saying what the plug-in asked for (the plug-in itself
    // only tells that the export was stopped).
    void checkRunTakesEachPickOnce_data()
    {
        QTest::addColumn<QJsonArray>("picks");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("studies");
        const QJsonArray rafters{3, 4};
        const QJsonArray supports{1, 2};
        QTest::newRow("a pick left over") << QJsonArray{rafters, supports, rafters}
                                          << QStringList{QStringLiteral("Scripted pick not used: picks[2] [3, 4]")} << 1;
        QTest::newRow("a pick missing")
            << QJsonArray{rafters}
            << QStringList{QStringLiteral("Pick without a scripted answer: picks[1] (the plug-in asked: …)"),
                           QStringLiteral("Box without a scripted answer: Stop of the current export by the user.")}
            << 0;
    }

    void checkRunTakesEachPickOnce()
    {
        QFETCH(QJsonArray, picks);
        QFETCH(QStringList, lines);
        QFETCH(int, studies);
        const QStringList rafter = {QStringLiteral("wr0_l0_button"), QStringLiteral("wr0_rb1_Chevron")};
        const QString scenePath = m_root->filePath(QStringLiteral("picks.json"));
        QVERIFY(writeFile(scenePath, QJsonDocument(withPicks(rafterScene(QStringLiteral("en_GB"), rafter, {}), picks)).toJson()));
        const ProcessRun r = runProcess(QStringLiteral("bash"), {script, scenePath}, environment(QStringLiteral(VANTREL_BINARY_DIR)));
        QVERIFY2(r.exitCode == 4, qPrintable(r.out + r.err));
        QString missing;
        QVERIFY2(hasLines(r.out, lines, &missing), qPrintable(missing + QStringLiteral(" not in:\n") + r.out));
        QCOMPARE(createdRafterStudies(r.out).size(), studies);
    }

    // A run fails where one of its steps failed, naming the step and what the status view told:
    // a study the program refused (after the project data were saved, or after a first study), a
    // project no save reached, a support placement the scene did not script, an answer no user
    // could give. A placement the scene scripts is taken.
    void checkRunFailsWhereAStepFailed_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QJsonArray>("answers");
        QTest::addColumn<QJsonArray>("placements");
        QTest::addColumn<QByteArray>("faults");  // the analysis program's plan of faults; empty: none
        QTest::addColumn<bool>("olderProject");  // the analysis project is {root}/Older/Abri.eskol6, format 6.2
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("lines");  // as in checkRunAnswersAsAUserWould

        const QStringList projectData = {QStringLiteral("wr00_l0_button"), QStringLiteral("wr00_rb2_Climatic")};
        const QStringList rafter = {QStringLiteral("wr0_l0_button"), QStringLiteral("wr0_rb1_Chevron")};
        const QStringList support = {QStringLiteral("wr3_l0_button"), QStringLiteral("wr3_Appuis_l0_button"),
                                     QStringLiteral("wr3_Appuis_rb1_Art")};
        const QJsonObject saveData{{QStringLiteral("dialog"), QStringLiteral("VantrelDataProjectClass")},
                                   {QStringLiteral("answer"), QStringLiteral("Save")}};
        const QJsonArray farAway{QJsonArray{20000, 20000, 0}, QJsonValue()};
        const QString refusedRafter = QStringLiteral("Step wr0_rb1_Chevron: the analysis program refused the study "
                                                     "WStrRafter_3_%1 (CreateStudy(\"WStrRafter_3_%1\", …) -> 0 (planned)); "
                                                     "the status view told: Eskol refused the new study…");
        QTest::newRow("the project data saved, then the rafter refused")
            << projectData + rafter << QJsonArray{saveData} << QJsonArray()
            << QByteArray(R"({"CreateStudy": {"answer": 0, "first": "WStrRafter_3_0"}})") << false << 4
            << QStringList{QStringLiteral("Study created, exchange file GHSnowWindSeism_1: …"), refusedRafter.arg(0)};
        QTest::newRow("a first rafter, then a second one refused")
            << rafter + QStringList{QStringLiteral("wr0_rb1_Chevron")} << QJsonArray{QStringLiteral("No")} << QJsonArray()
            << QByteArray(R"({"CreateStudy": {"answer": 0, "first": "WStrRafter_3_1"}})") << false << 4
            << QStringList{QStringLiteral("Study created, exchange file WStrRafter_3_0: …"), refusedRafter.arg(1)};
        QTest::newRow("the older project, cancelled at every question")
            << rafter << QJsonArray{QStringLiteral("cancel"), QStringLiteral("cancel"), QStringLiteral("cancel")} << QJsonArray()
            << QByteArray() << true << 4
            << QStringList{QStringLiteral("Step wr0_rb1_Chevron: the study WStrRafter_3_0 is not saved: no save of the "
                                          "analysis project followed it; the status view told: …was not saved…")};
        QTest::newRow("every save refused")
            << rafter << QJsonArray() << QJsonArray() << QByteArray(R"({"SaveProject": {"answer": 0}})") << false << 4
            << QStringList{QStringLiteral("Step wr0_rb1_Chevron: the analysis project was not saved (SaveProject(…) -> 0 "
                                          "(planned)); the status view told: …Your Eskol project was not saved…")};
        QTest::newRow("a support placed, then the rafter")
            << support + rafter << QJsonArray() << farAway << QByteArray() << false << 0
            << QStringList{QStringLiteral("Step wr3_Appuis_rb1_Art: pressed \"Articulation\""),
                           QStringLiteral("Study created, exchange file WStrRafter_3_0: …")};
        QTest::newRow("a support placement unscripted")
            << support + rafter << QJsonArray() << QJsonArray() << QByteArray() << false << 4
            << QStringList{QStringLiteral("Placement without a scripted answer: placements[0] (the plug-in asked: …)")};
        QTest::newRow("ok at the project data, which have no button of that role")
            << projectData << QJsonArray{QJsonObject{{QStringLiteral("dialog"), QStringLiteral("VantrelDataProjectClass")},
                                                     {QStringLiteral("answer"), QStringLiteral("ok")}}}
            << QJsonArray() << QByteArray() << false << 4
            << QStringList{QStringLiteral("Scripted answer \"ok\" names no button of dialog VantrelDataProjectClass… "
                                          "(buttons: Save, …)"),
                           QStringLiteral("No study reached the analysis program")};
        QTest::newRow("an empty answer to the replace question")
            << rafter + QStringList{QStringLiteral("wr0_rb1_Chevron")} << QJsonArray{QString()} << QJsonArray() << QByteArray()
            << false << 4 << QStringList{QStringLiteral("Scripted answer \"\" names no button of box …")};
    }

    void checkRunFailsWhereAStepFailed()
    {
        QFETCH(QStringList, steps);
        QFETCH(QJsonArray, answers);
        QFETCH(QJsonArray, placements);
        QFETCH(QByteArray, faults);
        QFETCH(bool, olderProject);
        QFETCH(int, exitCode);
        QFETCH(QStringList, lines);
        const QString root = m_root->path();
        QJsonObject scene = rafterScene(QStringLiteral("en_GB"), steps, answers);
        QJsonObject checks = scene.value(QStringLiteral("script")).toObject();
        checks.insert(QStringLiteral("placements"), placements);
        scene.insert(QStringLiteral("script"), checks);
        const QString older = root + QStringLiteral("/Older/Abri.eskol6");
        if (olderProject) {
            QVERIFY(QDir().mkpath(root + QStringLiteral("/Older")));
            QVERIFY(writeFile(older, analysisProject(QStringLiteral("Abri"), QStringLiteral("6.2"))));
            scene = withProjectData(scene, QStringLiteral("ESKOL_PATH"), older);
        }
        const QString scenePath = m_root->filePath(QStringLiteral("failing.json"));
        QVERIFY(writeFile(scenePath, QJsonDocument(scene).toJson()));
        QProcessEnvironment env = environment(QStringLiteral(VANTREL_BINARY_DIR));
        if (!faults.isEmpty()) {
            const QString plan = m_root->filePath(QStringLiteral("faults.json"));
            QVERIFY(writeFile(plan, faults));
            env.insert(QStringLiteral("VANTREL_RUN_ESKOL_FAULTS"), plan);
        }
        const ProcessRun r = runProcess(QStringLiteral("bash"), {script, scenePath}, env);
        QVERIFY2(r.exitCode == exitCode, qPrintable(r.out + r.err));
        QString missing;
        QVERIFY2(hasLines(r.out, lines, &missing), qPrintable(missing + QStringLiteral(" not in:\n") + r.out));
        QCOMPARE(r.out.contains(QStringLiteral("\nCheck failed (exit code 4)")), exitCode != 0);
        if (olderProject) {
            // Nothing saved: the older file is left as it was.
            QFile kept(older);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), analysisProject(QStringLiteral("Abri"), QStringLiteral("6.2")));
        }
    }

    // Two check runs on one plan of faults: a fault planned for a number of calls is met by each
    // run, whatever the run before it used of the plan.
    void countedFaultMetByEachRun()
    {
        const QJsonObject scene = rafterScene(QStringLiteral("en_GB"),
                                              {QStringLiteral("wr0_l0_button"), QStringLiteral("wr0_rb1_Chevron")},
                                              QJsonArray());
        const QString scenePath = m_root->filePath(QStringLiteral("counted.json"));
        QVERIFY(writeFile(scenePath, QJsonDocument(scene).toJson()));
        const QString plan = m_root->filePath(QStringLiteral("faults.json"));
        QVERIFY(writeFile(plan, R"({"CreateStudy": {"answer": 0, "times": 1, "first": "WStrRafter_3_0"}})"));
        QProcessEnvironment env = environment(QStringLiteral(VANTREL_BINARY_DIR));
        env.insert(QStringLiteral("VANTREL_RUN_ESKOL_FAULTS"), plan);
        const QString refused = QStringLiteral("Step wr0_rb1_Chevron: the analysis program refused the study "
                                               "WStrRafter_3_0 (CreateStudy(\"WStrRafter_3_0\", …) -> 0 (planned)); …");
        for (const QString &which : {QStringLiteral("first run"), QStringLiteral("second run")}) {
            const ProcessRun r = runProcess(QStringLiteral("bash"), {script, scenePath}, env);
            QVERIFY2(r.exitCode == 4, qPrintable(which + QStringLiteral(": exit code %1\n").arg(r.exitCode) + r.out + r.err));
            QString missing;
            QVERIFY2(hasLines(r.out, {refused}, &missing), qPrintable(which + QLatin1Char('\n') + r.out));
        }
    }

    // The rafter studied twice: the second study asks before it replaces the first, the scene's
    // "Yes" reaches the plug-in's box, and the study reaches the analysis program again under the
    // first one's name.
    void secondStudyReplacesTheFirst()
    {
        QFile example(rafterStudy);
        QVERIFY(example.open(QIODevice::ReadOnly));
        QJsonObject scene = QJsonDocument::fromJson(example.readAll()).object();
        // Each study picks the rafters, then their supports.
        const QJsonArray once = scene.value(QStringLiteral("script")).toObject().value(QStringLiteral("picks")).toArray();
        QJsonArray picks = once;
        for (const QJsonValue &pick : once)
            picks.append(pick);
        scene.insert(QStringLiteral("script"),
                     QJsonObject{{QStringLiteral("steps"), QJsonArray{QStringLiteral("wr0_l0_button"), QStringLiteral("wr0_rb1_Chevron"),
                                                                      QStringLiteral("wr0_rb1_Chevron")}},
                                 {QStringLiteral("picks"), picks},
                                 {QStringLiteral("answers"), QJsonArray{QStringLiteral("Yes")}}});
        const QString scenePath = m_root->filePath(QStringLiteral("twice.json"));
        QVERIFY(writeFile(scenePath, QJsonDocument(scene).toJson()));

        const ProcessRun r = runProcess(QStringLiteral("bash"), {script, scenePath}, environment(QStringLiteral(VANTREL_BINARY_DIR)));
        QVERIFY2(r.exitCode == 0, qPrintable(r.out + r.err));
        static const QRegularExpression replaced(QStringLiteral("^Box answered: .* -> Yes$"), QRegularExpression::MultilineOption);
        QVERIFY2(replaced.match(r.out).hasMatch(), qPrintable(r.out));
        const QStringList studies = createdRafterStudies(r.out);
        QCOMPARE(studies.size(), 2);
        QCOMPARE(studies.last(), studies.first());
    }

private:
    // What the script runs with: the stub cmake first on the PATH, the build folder, the run's
    // own folder, and no display.
    QProcessEnvironment environment(const QString &build) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PATH"), m_stubs + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
        env.insert(QStringLiteral("VANTREL_RUN_BUILD_DIR"), build);
        env.insert(QStringLiteral("VANTREL_RUN_DIR"), m_root->filePath(QStringLiteral("run")));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        return env;
    }

    ProcessRun run(const QString &scene) const
    {
        return runProcess(QStringLiteral("bash"), {script, scene}, environment(m_build));
    }

    std::unique_ptr<QTemporaryDir> m_root;
    QString m_stubs;
    QString m_build;
    QString m_calls;
};

QTEST_GUILESS_MAIN(TestRunScript)
#include "tst_runscript.moc"
