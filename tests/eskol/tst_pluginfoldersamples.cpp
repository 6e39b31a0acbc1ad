// The sample exchange files the build writes into the plug-in folder "Exemple": one study each,
// of its type, label and version, with a model; the same bytes on every run, and as the samples
// kept beside the tests were written; a scene the samples cannot be built from fails the run.

#include "foundation/services/Latin1XmlFile.h"
#include "foundation/services/XmlDocument.h"
#include "support/FileContent.h"
#include "support/ProcessRun.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kShippedFolder = QStringLiteral(VANTREL_PLUGIN_FOLDER_DIR "/Exemple/");
const QString kScene = QStringLiteral(VANTREL_SOURCE_DIR "/plugin-folder/sample-studies.json");
// The samples as the build wrote them before, byte for byte.
const QString kKeptFolder = QStringLiteral(VANTREL_SOURCE_DIR "/tests/eskol/data/samples/");
const QStringList kFiles{"Chevron (1).eebox6", "Panne (2).eebox6", "CVT (3).eebox6", "2D (4).eebox6",
                         "3D (5).eebox6"};

int childCount(const XmlElement &parent, const QString &tag)
{
    int count = 0;
    for (XmlElement e = parent.firstChildElement(tag); !e.isNull(); e = e.nextSiblingElement(tag))
        ++count;
    return count;
}

ProcessRun runGenerator(const QString &scene, const QString &folder)
{
    return runProcess(QStringLiteral(VANTREL_BINARY_DIR "/sample-studies"), {scene, folder});
}

} // namespace

class TestPluginFolderSamples : public QObject
{
    Q_OBJECT

private slots:
    void shippedFile_data();
    void shippedFile();
    void shippedFileKeepsItsBytes_data();
    void shippedFileKeepsItsBytes();
    void generatorRun_data();
    void generatorRun();
};

void TestPluginFolderSamples::shippedFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("layoutId");
    QTest::addColumn<bool>("frame"); // a model of nodes and members, else an express construction
    QTest::newRow("rafter") << kFiles.at(0) << "WStrRafter" << "" << false;
    QTest::newRow("purlin") << kFiles.at(1) << "WStrPurlin" << "" << false;
    QTest::newRow("bracing") << kFiles.at(2) << "BracingWithDiaphragm" << "" << false;
    QTest::newRow("2D frame") << kFiles.at(3) << "ETecto2D" << "2DVerticalExpress" << true;
    QTest::newRow("3D frame") << kFiles.at(4) << "ETecto3D" << "3DMembers" << true;
}

// A well-formed exchange file holding the one study of the menu, with a model to compute.
void TestPluginFolderSamples::shippedFile()
{
    QFETCH(QString, file);
    QFETCH(QString, type);
    QFETCH(QString, layoutId);
    QFETCH(bool, frame);
    const QByteArray content = readFileContent(kShippedFolder + file);
    QVERIFY(content.startsWith("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>"));
    XmlDocument document;
    QString error;
    QVERIFY2(parseXml(content, document, &error), qPrintable(error));
    const XmlElement root = document.documentElement();
    QCOMPARE(root.tagName(), QStringLiteral("ExpressBoxProject"));
    QCOMPARE(childCount(root, QString()), 1);
    const XmlElement study = root.firstChildElement(QStringLiteral("VizarudAveRevir"));
    QCOMPARE(study.attribute(QStringLiteral("Name")), file.section(QLatin1Char('.'), 0, 0));
    QCOMPARE(study.attribute(QStringLiteral("Type")), type);
    QCOMPARE(study.attribute(QStringLiteral("Version")), QStringLiteral("6.0"));
    QCOMPARE(study.attribute(QStringLiteral("UId"), QStringLiteral("none")), QString());
    QCOMPARE(study.attribute(QStringLiteral("LayoutId")), layoutId);
    if (frame) {
        QVERIFY(childCount(study, QStringLiteral("Vertex")) >= 2);
        QVERIFY(childCount(study, QStringLiteral("Member")) >= 1);
        // Members meet: fewer nodes than two per member.
        QVERIFY(childCount(study, QStringLiteral("Vertex")) < 2 * childCount(study, QStringLiteral("Member")));
    } else {
        QVERIFY(childCount(study.firstChildElement(QStringLiteral("Construction")), QString()) > 0);
    }
}

void TestPluginFolderSamples::shippedFileKeepsItsBytes_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &file : kFiles)
        QTest::newRow(qPrintable(file)) << file;
}

// The exchange file the analysis program reads has not changed by a byte.
void TestPluginFolderSamples::shippedFileKeepsItsBytes()
{
    QFETCH(QString, file);
    const QByteArray kept = readFileContent(kKeptFolder + file);
    QVERIFY(!kept.isEmpty());
    QCOMPARE(readFileContent(kShippedFolder + file), kept);
}

void TestPluginFolderSamples::generatorRun_data()
{
    QTest::addColumn<QString>("sceneChange"); // the text removed from the shipped scene
    QTest::addColumn<QString>("message");     // empty: the run succeeds
    QTest::newRow("the shipped scene") << "" << "";
    QTest::newRow("a scene that is not JSON") << "{" << "scene.json";
    QTest::newRow("a sample without its picks") << "\"CVT (3) #1\": [21, 22]," << "CVT (3)";
}

// The shipped scene gives the shipped bytes again; a scene a sample cannot be built from fails
// the run with a message naming it, so that the build stops.
void TestPluginFolderSamples::generatorRun()
{
    QFETCH(QString, sceneChange);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString scene = kScene;
    if (!sceneChange.isEmpty()) {
        QByteArray text = readFileContent(kScene);
        QVERIFY(text.contains(sceneChange.toUtf8()));
        text.remove(text.indexOf(sceneChange.toUtf8()), sceneChange.toUtf8().size());
        scene = dir.filePath(QStringLiteral("scene.json"));
        QVERIFY(writeFileContent(scene, text));
    }
    const ProcessRun run = runGenerator(scene, dir.path());
    if (!message.isEmpty()) {
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        return;
    }
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    for (const QString &file : kFiles) {
        const QByteArray shipped = readFileContent(kShippedFolder + file);
        QVERIFY(!shipped.isEmpty());
        QCOMPARE(readFileContent(dir.filePath(QStringLiteral("Exemple/")) + file), shipped);
    }
}

QTEST_MAIN(TestPluginFolderSamples)
#include "tst_pluginfoldersamples.moc"
