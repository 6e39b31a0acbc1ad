// The parts-connection rules: the allowed partners and connector parts read from the host
// project, and the user's defaults file "PartsConnector.xml".

#include "projectdata/DataProject.h"
#include "projectdata/PartListText.h"
#include "support/FileContent.h"
#include "support/ProjectSandbox.h"

#include <QTest>

using PartMap = QMap<QString, QStringList>;
// The map type must be registered as a metatype to serve as a QTest column type.
Q_DECLARE_METATYPE(PartMap)

namespace {

// The settings file name is shared by the save, load and ignored-file tests.
const QString kFile = QStringLiteral("PartsConnector.xml");

// An empty text gives an empty list, where QString::split would give a list with one empty item.
QStringList parts(const char *commaSeparated)
{
    const QString text = QString::fromUtf8(commaSeparated);
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char(','));
}

// A scene whose selection holds beams A, B and C (twice A), an unselected beam D and a support.
void selectParts(ProjectSandbox &sandbox)
{
    // Beams stand 500 apart along x. The second "A" repeats a name, and the expected maps hold
    // each name once. The unselected beam D and the support appear in none of them.
    double x = 0.0;
    for (const QString &name : QStringList{"A", "B", "C", "A"}) {
        sandbox.scene().beam().from(x, 0, 0).to(x, 1000, 0).section(60, 120).name(name).active().add();
        x += 500.0;
    }
    sandbox.scene().beam().from(0, 0, 500).to(0, 1000, 500).section(60, 120).name(QStringLiteral("D")).add();
    sandbox.scene().support().from(0, 0, -200).to(0, 0, -100).section(100, 100).active().add();
}

} // namespace

class TestPartsConnection : public QObject
{
    Q_OBJECT

private slots:
    void partLinks_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<PartMap>("expected");
        const QStringList all = parts("A,B,C");
        QTest::newRow("no rule: every part with every part")
            << QStringList() << PartMap{{"A", all}, {"B", all}, {"C", all}};
        // A keeps its listed B and also gets C, because C is absent from PART_LIST. B's NONE gives
        // nothing, not even the new C. C, as a new part, links with every part.
        QTest::newRow("listed, none, and a new part")
            << QStringList{"METHOD_LINK", "_LINK", "PART_LIST", "A,B", "A_LINK", "B", "B_LINK", "NONE"}
            << PartMap{{"A", parts("B,C")}, {"B", {}}, {"C", all}};
        QTest::newRow("unlinked without keys: none")
            << QStringList{"METHOD_LINK", "_UNLINK"} << PartMap{{"A", {}}, {"B", {}}, {"C", {}}};
        // A and B have no key of their own and get nothing. C_UNLINK "A" gives C the single part
        // A.
        QTest::newRow("unlinked with a list")
            << QStringList{"METHOD_LINK", "_UNLINK", "PART_LIST", "A,B,C", "C_UNLINK", "A"}
            << PartMap{{"A", {}}, {"B", {}}, {"C", parts("A")}};
        QTest::newRow("automatic ignores the lists")
            << QStringList{"METHOD_LINK", "_AUTO", "PART_LIST", "A,B,C", "A_AUTO", "NONE"}
            << PartMap{{"A", all}, {"B", all}, {"C", all}};
        // The marker ALL expands to every part, "C" lists just C, and NONE empties the list.
        QTest::newRow("all")
            << QStringList{"METHOD_LINK", "_LINK", "PART_LIST", "A,B,C", "A_LINK", "ALL", "B_LINK", "C", "C_LINK", "NONE"}
            << PartMap{{"A", all}, {"B", parts("C")}, {"C", {}}};
    }
    void partLinks()
    {
        QFETCH(QStringList, keys);
        QFETCH(PartMap, expected);
        ProjectSandbox sandbox;
        selectParts(sandbox);
        // Keys come in name and value pairs. A trailing name without a value is dropped.
        for (int i = 0; i + 1 < keys.size(); i += 2)
            sandbox.scene().projectData(keys.at(i), keys.at(i + 1));
        QCOMPARE(DataProject::readPartLinkMap(sandbox.factory()), expected);
    }

    // The stored text of a list: a comma in a name is escaped, and a text without a backslash
    // before a comma reads as the plain split of the lists stored so far.
    void listText_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain names") << QStringList{"A", "B"} << "A,B";
        QTest::newRow("empty names kept") << QStringList{"P1", "", "P2"} << "P1,,P2";
        // A single empty name joins to an empty text, which splits back to one empty item, not an
        // empty list.
        QTest::newRow("one empty name") << QStringList{""} << "";
        QTest::newRow("marker") << QStringList{"ALL"} << "ALL";
        QTest::newRow("a backslash inside a name") << QStringList{"A\\B", "C\\"} << "A\\B,C\\";
        QTest::newRow("a comma in a name") << QStringList{"A,B", "C"} << "A\\,B,C";
        QTest::newRow("a comma in the last name") << QStringList{"C", "A,B,"} << "C,A\\,B\\,";
        // A backslash at the end of a name is doubled, so it is not read as escaping the following
        // separator.
        QTest::newRow("a name ending with a backslash") << QStringList{"A\\", "B"} << "A\\\\,B";
        // The backslash before the comma is doubled first, and then the comma itself is escaped.
        QTest::newRow("a backslash before a comma") << QStringList{"a\\,b"} << "a\\\\\\,b";
        QTest::newRow("only a comma") << QStringList{","} << "\\,";
    }
    void listText()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, text);
        QCOMPARE(joinPartNames(names), text);
        QCOMPARE(splitPartNames(text), names);
        // Texts with no escaped comma must split exactly as QString::split would.
        if (!text.contains(QLatin1String("\\,")))
            QCOMPARE(splitPartNames(text), text.split(QLatin1Char(',')));
    }

    // A part named with the separator reads back whole from the lists the rules were saved with:
    // it is no new part, so a part that was unlinked from it stays so.
    void partNamedWithTheSeparator()
    {
        ProjectSandbox sandbox;
        double x = 0.0;
        for (const QString &name : QStringList{"A,B", "C", "D"}) {
            sandbox.scene().beam().from(x, 0, 0).to(x, 1000, 0).section(60, 120).name(name).active().add();
            x += 500.0;
        }
        // PART_LIST is stored with joinPartNames, so "A,B" stays one saved part. D has no key but
        // is among the saved parts, and it links with all. C gets only D, not A,B. The "_LINK" key
        // holds the connector list.
        sandbox.scene()
            .projectData("METHOD_LINK", "_LINK")
            .projectData("PART_LIST", joinPartNames({"A,B", "C", "D"}))
            .projectData("A,B_LINK", "D")
            .projectData("C_LINK", "D")
            .projectData("CONNECTION_LINK", "_LINK")
            .projectData("_LINK", joinPartNames({"Sabot,1", "Platine"}));
        const QStringList all{"A,B", "C", "D"};
        QCOMPARE(DataProject::readPartLinkMap(sandbox.factory()),
                 (PartMap{{"A,B", {"D"}}, {"C", {"D"}}, {"D", all}}));
        QCOMPARE(DataProject::readConnectionLinks(sandbox.factory()), (QStringList{"Sabot,1", "Platine"}));
    }

    // A connector list "ALL" stands for every part the rules were saved with.
    void connectorParts_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("no rule") << QStringList() << QStringList();
        // An empty item in the connector list is dropped, so "P1,,P2" gives two parts.
        QTest::newRow("listed, an empty item dropped")
            << QStringList{"CONNECTION_LINK", "_LINK", "_LINK", "P1,,P2"} << parts("P1,P2");
        QTest::newRow("none") << QStringList{"CONNECTION_LINK", "_LINK", "_LINK", "NONE"} << QStringList();
        // In automatic mode the stored list is ignored and no connector parts are returned.
        QTest::newRow("automatic") << QStringList{"CONNECTION_LINK", "_AUTO", "_AUTO", "P1"} << QStringList();
        // ALL expands to the saved PART_LIST. Without a PART_LIST it gives nothing.
        QTest::newRow("all the saved parts")
            << QStringList{"CONNECTION_LINK", "_LINK", "_LINK", "ALL", "PART_LIST", "Sabot,Platine"}
            << parts("Sabot,Platine");
        QTest::newRow("all, rules never saved")
            << QStringList{"CONNECTION_LINK", "_LINK", "_LINK", "ALL"} << QStringList();
    }
    void connectorParts()
    {
        QFETCH(QStringList, keys);
        QFETCH(QStringList, expected);
        ProjectSandbox sandbox;
        for (int i = 0; i + 1 < keys.size(); i += 2)
            sandbox.scene().projectData(keys.at(i), keys.at(i + 1));
        QCOMPARE(DataProject::readConnectionLinks(sandbox.factory()), expected);
    }

    // Saved in the map's order, declared and encoded iso-8859-1, and read back unchanged by the
    // next record.
    void defaultsFileRoundTrip()
    {
        ProjectSandbox sandbox;
        // "Ł" lies outside iso-8859-1 and is written as the reference "&#x141;", while "é" is
        // written as the single byte 0xE9.
        const PartMap map{{"Poteau", parts("Appui Articulé,Łata")}, {"Appui Articulé", parts("Poteau")}};
        QVERIFY(DataProject::savePartsConnector(sandbox.factory(), map, parts("Sabot,,Platine")));
        const QByteArray saved = readFileContent(sandbox.settingsFile(kFile));
        // Parts elements follow the map's key order, so "Appui Articulé" comes before "Poteau".
        // The empty connector item is written as it was given.
        QCOMPARE(saved, QByteArray("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<Vantrel>\n <AppSettings>\n"
                                   "  <Parts Name=\"Appui Articul\xe9\">Poteau</Parts>\n"
                                   "  <Parts Name=\"Poteau\">Appui Articul\xe9,&#x141;ata</Parts>\n"
                                   "  <Connectors>Sabot,,Platine</Connectors>\n </AppSettings>\n</Vantrel>\n"));
        const auto record = sandbox.record();
        QCOMPARE(record->getPartLinkMap(), map);
        // A new record reads the file back, and the empty connector item is dropped on reading.
        QCOMPARE(record->getConnectorParts(), parts("Sabot,Platine"));
    }

    // Names holding the separator come back whole from the defaults file.
    void defaultsFileKeepsNamesWithTheSeparator()
    {
        ProjectSandbox sandbox;
        const PartMap map{{"A,B", {"C", "D,E\\"}}, {"C", {"A,B"}}};
        // Names holding the separator or ending in a backslash must survive the join on saving and
        // the split on loading.
        QVERIFY(DataProject::savePartsConnector(sandbox.factory(), map, {"Sabot,1", "Platine"}));
        const auto record = sandbox.record();
        QCOMPARE(record->getPartLinkMap(), map);
        QCOMPARE(record->getConnectorParts(), (QStringList{"Sabot,1", "Platine"}));
    }

    void defaultsFileIgnored_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<PartMap>("expected");
        QTest::addColumn<QStringList>("connectors");
        // The first child of the root must be the AppSettings element. A comment or any other
        // element there makes the whole file ignored.
        QTest::newRow("first child a comment")
            << QByteArray("<Vantrel><!-- x --><AppSettings><Parts Name=\"A\">B</Parts></AppSettings></Vantrel>")
            << PartMap() << QStringList();
        QTest::newRow("first child another element")
            << QByteArray("<Vantrel><Other/><AppSettings><Parts Name=\"A\">B</Parts></AppSettings></Vantrel>")
            << PartMap() << QStringList();
        // Parts with an empty name or empty text are skipped. "B,,C" keeps its empty item in the
        // map, and Connectors "ALL" is returned as written, not expanded.
        QTest::newRow("empty name or text skipped")
            << QByteArray("<Vantrel><AppSettings><Parts Name=\"\">B</Parts><Parts Name=\"C\"></Parts>"
                          "<Parts Name=\"A\">B,,C</Parts><Connectors>ALL</Connectors></AppSettings></Vantrel>")
            << PartMap{{"A", QStringList{"B", "", "C"}}} << QStringList{"ALL"};
        QTest::newRow("malformed") << QByteArray("<Vantrel><AppSettings><Parts Name=\"A\">B</Parts>")
                                   << PartMap() << QStringList();
        QTest::newRow("missing") << QByteArray() << PartMap() << QStringList();
    }
    void defaultsFileIgnored()
    {
        QFETCH(QByteArray, content);
        QFETCH(PartMap, expected);
        QFETCH(QStringList, connectors);
        ProjectSandbox sandbox;
        // The missing row writes no file.
        if (!content.isEmpty())
            sandbox.windows().writeFile(QStringLiteral("Profile/Plugins/Vantrel/Settings/") + kFile, content);
        PartMap map;
        QStringList list;
        // Both outputs start empty, so an expected empty result means the load added nothing.
        DataProject::loadPartsConnector(sandbox.factory(), map, list);
        QCOMPARE(map, expected);
        QCOMPARE(list, connectors);
    }
};

QTEST_GUILESS_MAIN(TestPartsConnection)
#include "tst_partsconnection.moc"
