// The settings templates embedded in the plug-in: encoding, layout and the exact values
// that a new user's settings files start from.

#include "foundation/services/Latin1XmlFile.h"
#include <QFile>
#include <QResource>
#include <QTest>

namespace {

// Reads each settings template from the resource tree and checks its declaration, its compression
// and the exact content a new user's files start from. loadTemplate keeps both the raw bytes and
// the document parseXml builds, so byte checks such as line ends and stored characters sit beside
// element checks. settingKeys, pairs and propertyNamed turn elements and expected literals into
// ordered lists. QCOMPARE on those lists fails on any missing, extra or reordered entry. A
// template that does not open yields empty bytes and an empty document, so its test fails at its
// first comparison.
struct Template {
    // Unparsed file bytes, for checks that parsing would hide, such as line ends and how
    // characters are stored.
    QByteArray raw;
    XmlDocument document;
};

// A path that does not open returns an empty Template; a parse error is only logged here, not
// failed, so the calling test fails on its own comparisons.
Template loadTemplate(const QString &path)
{
    Template result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    result.raw = file.readAll();
    QString error;
    if (!parseXml(result.raw, result.document, &error))
        qWarning("%s: %s", qPrintable(path), qPrintable(error));
    return result;
}

// Name and text of every "Key" of the first "AppSettings" element, in file order.
QList<QPair<QString, QString>> settingKeys(const XmlDocument &document)
{
    QList<QPair<QString, QString>> keys;
    const XmlElement settings = document.documentElement().firstChildElement(QStringLiteral("AppSettings"));
    // Only direct children are visited, and any element not tagged Key is passed over, so such
    // elements between keys do not shift the list.
    for (XmlElement key = settings.firstChildElement(); !key.isNull(); key = key.nextSiblingElement()) {
        if (key.tagName() == QLatin1String("Key"))
            keys.append({key.attribute(QStringLiteral("Name")), key.text()});
    }
    return keys;
}

// Reads a flat list two at a time, name then value: {"Left", "-1", "Top", "-1"} gives (Left, -1)
// and (Top, -1), so the list must hold an even number of strings.
QList<QPair<QString, QString>> pairs(std::initializer_list<const char *> flat)
{
    QList<QPair<QString, QString>> result;
    for (auto it = flat.begin(); it != flat.end(); it += 2)
        result.append({QString::fromUtf8(*it), QString::fromUtf8(*(it + 1))});
    return result;
}

// Matches on the Name attribute alone, whatever the tag, and returns the first such child. With no
// match, the null element has an empty tag and text, which the callers' comparisons then reject.
XmlElement propertyNamed(const XmlElement &parent, const QString &name)
{
    for (XmlElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.attribute(QStringLiteral("Name")) == name)
            return e;
    }
    return {};
}

} // namespace

class TestSettingsTemplates : public QObject
{
    Q_OBJECT

private slots:
    void declaresLatin1_data();
    void declaresLatin1();
    void compression_data();
    void compression();
    void userSettings();
    void analysisOptions();
    void materialLibrary();
    void materialMap();
    void defaultLocalisation();
};

// Each template with the root element it must have; SteelMap is the one taken from :/Main.
void TestSettingsTemplates::declaresLatin1_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("root");
    QTest::newRow("VantrelS") << ":/Settings/VantrelS" << "Vantrel";
    QTest::newRow("VantrelA") << ":/Settings/VantrelA" << "Vantrel";
    QTest::newRow("MaterialE") << ":/Settings/MaterialE" << "Material";
    QTest::newRow("LinkSE") << ":/Settings/LinkSE" << "Material";
    QTest::newRow("Default_Localisation") << ":/Settings/Default_Localisation" << "ExpressBoxProject";
    QTest::newRow("SteelMap") << ":/Main/SteelMap" << "SteelSectionsMap";
}

void TestSettingsTemplates::declaresLatin1()
{
    QFETCH(QString, path);
    QFETCH(QString, root);
    const Template t = loadTemplate(path);
    // The declaration must match byte for byte, double quotes and lower-case encoding name
    // included; on failure the first 60 bytes show what was found instead.
    QVERIFY2(t.raw.startsWith("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>"), t.raw.left(60).constData());
    QCOMPARE(t.document.documentElement().tagName(), root);
    // Latin-1 throughout: no byte sequence that would only make sense as UTF-8.
    QVERIFY(!t.raw.contains("\xc3\xa9"));
}

// Which templates are zlib-compressed in the resource tree; SteelSection has no row in
// declaresLatin1 and is checked here only.
void TestSettingsTemplates::compression_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("compressed");
    QTest::newRow("VantrelS") << ":/Settings/VantrelS" << false;
    QTest::newRow("VantrelA") << ":/Settings/VantrelA" << false;
    QTest::newRow("MaterialE") << ":/Settings/MaterialE" << true;
    QTest::newRow("LinkSE") << ":/Settings/LinkSE" << true;
    QTest::newRow("Default_Localisation") << ":/Settings/Default_Localisation" << false;
    QTest::newRow("SteelSection") << ":/Main/SteelSection" << true;
    QTest::newRow("SteelMap") << ":/Main/SteelMap" << true;
}

void TestSettingsTemplates::compression()
{
    QFETCH(QString, path);
    QFETCH(bool, compressed);
    const QResource resource(path);
    QVERIFY2(resource.isValid(), qPrintable(path));
    // Both comparisons are needed: with only the first, a third algorithm would pass every
    // uncompressed row.
    QCOMPARE(resource.compressionAlgorithm() == QResource::ZlibCompression, compressed);
    QCOMPARE(resource.compressionAlgorithm() == QResource::NoCompression, !compressed);
}

// The 13 keys must appear in exactly this order with these texts; a key added to the template,
// even at the end, fails the comparison.
void TestSettingsTemplates::userSettings()
{
    const Template t = loadTemplate(QStringLiteral(":/Settings/VantrelS"));
    const auto expected = pairs({"Left", "-1", "Top", "-1", "Lang", "fr", "Type", "3", "LinkMat", "2",
                                 "DefaultMat", "C24", "Project", "True", "3D", "False", "Study", "True",
                                 "Scene", "False", "Log", "False", "Advanced", "False",
                                 "LastSection", "Nivalo"});
    QCOMPARE(settingKeys(t.document), expected);
}

void TestSettingsTemplates::analysisOptions()
{
    const Template t = loadTemplate(QStringLiteral(":/Settings/VantrelA"));
    // Twenty keys, compared in file order as for VantrelS.
    const auto expected = pairs({"LoadCase", "Vantrel", "Snow", "False", "SnowR", "False", "ExploitH", "False",
                                 "GenerateComb", "False", "HandWandS", "False", "LimiteQAcc", "True",
                                 "NbQAcc", "1", "EluFire", "False", "EluSism", "False", "ElsCr", "False",
                                 "ExportBrut", "True", "DeletePF", "True", "MinPF", "150",
                                 "Canonique", "True", "MaxSpace", "150", "CheckVolume", "False",
                                 "MinVol", "150", "Relax", "True", "DeadLoad", "True"});
    QCOMPARE(settingKeys(t.document), expected);
    // There is no template for the old name of this file.
    QVERIFY(!QFile::exists(QStringLiteral(":/Settings/VantrelE")));
}

// Walks every child of the root, each of which must be a Mat element. Type Bdd marks a record and
// type Eskol a grade; any other type fails.
void TestSettingsTemplates::materialLibrary()
{
    const Template t = loadTemplate(QStringLiteral(":/Settings/MaterialE"));
    const XmlElement root = t.document.documentElement();
    QStringList recordTables;
    QStringList standards;
    QStringList gradeIds;
    QList<int> gradeRecords;
    bool recordsFirst = true;
    for (XmlElement mat = root.firstChildElement(); !mat.isNull(); mat = mat.nextSiblingElement()) {
        QCOMPARE(mat.tagName(), QStringLiteral("Mat"));
        const QString type = mat.attribute(QStringLiteral("Type"));
        if (type == QLatin1String("Bdd")) {
            // Turns false as soon as a record follows any grade, so all records must come before
            // the first grade.
            recordsFirst = recordsFirst && gradeIds.isEmpty();
            // A record's Id equals the number of records already seen, so Ids run 0, 1, 2 and so
            // on in file order and match the list indexes used below.
            QCOMPARE(mat.attribute(QStringLiteral("Id")).toInt(), recordTables.size());
            QCOMPARE(propertyNamed(mat, QStringLiteral("DefinitionType")).text(), QStringLiteral("Library"));
            recordTables.append(propertyNamed(mat, QStringLiteral("LibraryTable")).text());
            standards.append(propertyNamed(mat, QStringLiteral("LibraryStandard")).text());
            continue;
        }
        QCOMPARE(type, QStringLiteral("Eskol"));
        const XmlElement bdd = propertyNamed(mat, QStringLiteral("Bdd"));
        const XmlElement serviceClass = propertyNamed(mat, QStringLiteral("ServiceClass"));
        const XmlElement humidity = propertyNamed(mat, QStringLiteral("InitialHumidity"));
        QCOMPARE(bdd.tagName(), QStringLiteral("iProp"));
        QCOMPARE(serviceClass.tagName(), QStringLiteral("iProp"));
        QCOMPARE(humidity.tagName(), QStringLiteral("dProp"));
        // A grade's Bdd value is the index of its record; 6 is STEEL_EN10025, checked below. Steel
        // grades leave service class and initial humidity empty, while every other grade has 2 and
        // 0.12.
        const bool steel = bdd.text() == QLatin1String("6");
        QCOMPARE(serviceClass.text(), steel ? QString() : QStringLiteral("2"));
        QCOMPARE(humidity.text(), steel ? QString() : QStringLiteral("0.12"));
        gradeIds.append(mat.attribute(QStringLiteral("Id")));
        gradeRecords.append(bdd.text().toInt());
    }
    QVERIFY(recordsFirst);
    QCOMPARE(recordTables.size(), 11);
    QCOMPARE(recordTables.first(), QStringLiteral("WOOD_EC5_BMC_EN338_2016"));
    QCOMPARE(recordTables.at(2), QStringLiteral("WOOD_EC5_BMR_EN14080_EN338_2016"));
    QCOMPARE(recordTables.at(6), QStringLiteral("STEEL_EN10025"));
    QCOMPARE(recordTables.last(), QStringLiteral("WOOD_SIA265_LC"));
    // Records 0 to 3 are EC5, 4 to 6 are All, and 7 to 10 are SIA.
    QCOMPARE(standards, QString("EC5 EC5 EC5 EC5 All All All SIA SIA SIA SIA").split(' '));
    QCOMPARE(gradeIds.size(), 123);
    QCOMPARE(gradeIds.first(), QStringLiteral("C14"));
    QCOMPARE(gradeIds.last(), QStringLiteral("GL32H-s1"));
    QCOMPARE(gradeRecords.last(), 10);
    // A grade Id may repeat across records, as GL24H-s1 does, so an Id alone does not identify a
    // grade.
    QCOMPARE(gradeIds.count(QStringLiteral("GL24H-s1")), 2);
    QCOMPARE(gradeIds.count(QStringLiteral("KERTO_S")), 1);
    // S 235 must not be the first grade, must belong to record 6, and must be followed directly by
    // the four other steel grades.
    const int steel = gradeIds.indexOf(QStringLiteral("S 235"));
    QVERIFY(steel > 0);
    QCOMPARE(gradeRecords.at(steel), 6);
    QCOMPARE(gradeIds.mid(steel, 5), QString("S 235,S 275,S 355,S 420,S 460").split(','));
    // Every SIA record holds the grades of its Eurocode twin.
    for (int sia = 7; sia <= 10; ++sia) {
        QStringList euro, swiss;
        for (int i = 0; i < gradeIds.size(); ++i) {
            if (gradeRecords.at(i) == sia - 7)
                euro.append(gradeIds.at(i));
            if (gradeRecords.at(i) == sia)
                swiss.append(gradeIds.at(i));
        }
        QVERIFY(!swiss.isEmpty());
        QCOMPARE(swiss, euro);
    }
}

void TestSettingsTemplates::materialMap()
{
    // Every Map of the first PropMapSet becomes text|Export|IdTable, and the rows must match in
    // order; the last row has Export False and an empty IdTable.
    const Template t = loadTemplate(QStringLiteral(":/Settings/LinkSE"));
    const XmlElement set = t.document.documentElement().firstChildElement(QStringLiteral("PropMapSet"));
    QCOMPARE(set.attribute(QStringLiteral("Id")), QStringLiteral("0"));
    QCOMPARE(set.attribute(QStringLiteral("Name")), QStringLiteral("Sylvor_Eskol"));
    QStringList rows;
    for (XmlElement map = set.firstChildElement(QStringLiteral("Map")); !map.isNull();
         map = map.nextSiblingElement(QStringLiteral("Map"))) {
        const XmlElement object = map.firstChildElement(QStringLiteral("IdObject"));
        QCOMPARE(object.attribute(QStringLiteral("Type")), QStringLiteral("Sylvor"));
        rows.append(object.text() + '|' + object.attribute(QStringLiteral("Export")) + '|'
                    + map.firstChildElement(QStringLiteral("IdTable")).text());
    }
    const QStringList expected = {
        QStringLiteral("Chêne|True|D30"),         QStringLiteral("Douglas|True|C24"),
        QStringLiteral("Epicéa|True|C24"),        QStringLiteral("Lamellé-collé|True|GL24H"),
        QStringLiteral("Mélèze|True|C22"),        QStringLiteral("Pin|True|C22"),
        QStringLiteral("Sapin traité|True|C22"),  QStringLiteral("Résineux C24|True|C24"),
        QStringLiteral("Contrecollé|True|GT24"),  QStringLiteral("Acier|False|")};
    QCOMPARE(rows, expected);
    // Checked on the raw bytes: the first name must be stored as this exact single-byte sequence,
    // which the comparison of parsed text cannot tell.
    QVERIFY(t.raw.contains("Ch\xeane"));
}

// Checks the new-project template both as bytes, for line ends and indentation, and as elements,
// for its study and property values.
void TestSettingsTemplates::defaultLocalisation()
{
    const Template t = loadTemplate(QStringLiteral(":/Settings/Default_Localisation"));
    const XmlElement root = t.document.documentElement();
    QCOMPARE(root.attribute(QStringLiteral("Version")), QStringLiteral("6.0"));
    QCOMPARE(root.attribute(QStringLiteral("Name")), QStringLiteral("Nouveau Sylvor 3d"));
    // Every line ends with CR LF, the last one too, and is indented one blank per level.
    QVERIFY(t.raw.endsWith("</ExpressBoxProject>\r\n"));
    // Equal counts of LF and CR LF mean every LF has a CR before it; equal counts of CR and CR LF
    // mean no CR stands alone.
    QCOMPARE(t.raw.count('\n'), t.raw.count("\r\n"));
    QCOMPARE(t.raw.count('\r'), t.raw.count("\r\n"));
    // Splitting on LF keeps each CR at the end of its piece, which is why the expected lines below
    // end in \r.
    const QList<QByteArray> lines = t.raw.split('\n');
    QCOMPARE(lines.size(), 34); // 33 lines and nothing after the last line end
    // Piece 0 is the declaration; the root has no indent, its child one blank, the next level two
    // blanks and a property three.
    QVERIFY(lines.at(1).startsWith("<ExpressBoxProject "));
    QVERIFY(lines.at(2).startsWith(" <VizarudAveRevir "));
    QCOMPARE(lines.at(3), QByteArray("  <InternalDimensions>\r"));
    QCOMPARE(lines.at(4), QByteArray("   <sProp Name=\"Project_Name\">-</sProp>\r"));
    const XmlElement study = root.firstChildElement(QStringLiteral("VizarudAveRevir"));
    QCOMPARE(study.attribute(QStringLiteral("Version")), QStringLiteral("6.0"));
    QCOMPARE(study.attribute(QStringLiteral("UId")), QStringLiteral("GHSnowWindSeism_1"));
    QCOMPARE(study.attribute(QStringLiteral("Type")), QStringLiteral("GHSnowWindSeism"));
    QCOMPARE(study.attribute(QStringLiteral("Id")), QStringLiteral("1"));
    QCOMPARE(study.attribute(QStringLiteral("Name")), QStringLiteral("GHSnowWindSeism_1"));
    QStringList rows;
    const XmlElement dims = study.firstChildElement(QStringLiteral("InternalDimensions"));
    for (XmlElement e = dims.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        rows.append(e.tagName() + ' ' + e.attribute(QStringLiteral("Name")) + '=' + e.text());
    // Twenty-six properties in file order; only the indexes checked below are pinned to values.
    QCOMPARE(rows.size(), 26);
    QCOMPARE(rows.first(), QStringLiteral("sProp Project_Name=-"));
    QCOMPARE(rows.at(6), QStringLiteral("sProp Project_Country=T_FRANCE"));
    QCOMPARE(rows.at(7), QStringLiteral("iProp Project_Duration=50"));
    QCOMPARE(rows.at(9), QStringLiteral("sProp Project_Canton="));
    QCOMPARE(rows.at(11), QStringLiteral("dProp Altitude=200"));
    QCOMPARE(rows.at(13), QStringLiteral("sProp Snow_Ce=EC1_SNOW_NORMALSITE"));
    QCOMPARE(rows.at(22), QStringLiteral("dProp Seism_q_Horizontal=1.5"));
    QCOMPARE(rows.last(), QStringLiteral("sProp GPS_Longitude=0"));
}

QTEST_GUILESS_MAIN(TestSettingsTemplates)
#include "tst_settingstemplates.moc"
