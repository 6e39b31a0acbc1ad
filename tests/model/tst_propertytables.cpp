// Property writers and the member property tables: number formats, ids, sharing and XML.

#include "support/PlainStudy.h"
#include "model/Activity.h"
#include "model/AttributeTable.h"
#include "model/PropertyWriters.h"
#include "model/Relaxation.h"
#include "model/StudyScope.h"
#include "support/DomText.h"

#include <QTest>

#include <memory>

class TestPropertyTables : public QObject
{
    Q_OBJECT

private slots:
    // Each test starts from reset counters, so the ids compared below (0, 1, 2 and so on) come
    // from a fresh numbering and not from tables made by earlier tests.
    void init() { StudyScope::resetCounters(); }

    // The rows describe the expected number text: up to six significant digits with no trailing
    // zeros, exponent form for large and small magnitudes, and 0 for any magnitude below 1e-05,
    // negative ones included. For example, 1234567.0 becomes 1.23457e+06, with the sixth digit
    // rounded up.
    void doubleFormat_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << 0.45 << "0.45";
        QTest::newRow("large") << 1.25e6 << "1.25e+06";
        QTest::newRow("small") << 0.00002 << "2e-05";
        QTest::newRow("rounds to zero") << 0.000003 << "0";
        QTest::newRow("negative to zero") << -0.000009 << "0";
        QTest::newRow("just above threshold") << 0.00001 << "1e-05";
        QTest::newRow("negative") << -2.5 << "-2.5";
        QTest::newRow("six digits") << 1234567.0 << "1.23457e+06";
        QTest::newRow("no trailing zeros") << 3.0 << "3";
    }
    // The same value is checked twice, as bare text and inside a dProp element, so writeDoubleProp
    // must format numbers exactly as doublePropText does.
    void doubleFormat()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(doublePropText(value), text);
        const QString xml = xmlOf([&](XmlDocument &d, XmlElement &p) {
            writeDoubleProp(d, p, QStringLiteral("K"), value);
        });
        QCOMPARE(xml, QStringLiteral("<dProp Name=\"K\">%1</dProp>").arg(text));
    }

    // Booleans are expected as capitalised True/False, integers keep their sign, and accented
    // string text passes into the element unchanged.
    void otherWriters()
    {
        const QString xml = xmlOf([](XmlDocument &d, XmlElement &p) {
            writeBoolProp(d, p, QStringLiteral("URigid"), true);
            writeBoolProp(d, p, QStringLiteral("B"), false);
            writeIntProp(d, p, QStringLiteral("I"), -42);
            writeStringProp(d, p, QStringLiteral("S"), QStringLiteral("Appui Articulé"));
        });
        QCOMPARE(xml, QStringLiteral("<bProp Name=\"URigid\">True</bProp><bProp Name=\"B\">False</bProp>"
                                     "<iProp Name=\"I\">-42</iProp>"
                                     "<sProp Name=\"S\">Appui Articulé</sProp>"));
    }

    void idsAndSharing()
    {
        // Three members of the same material and section keep five tables, ids 0 to 4;
        // here the releases and activity of three members.
        PlainStudy study(nullptr, 19, 3, QStringLiteral("S"), QStringLiteral("1"),
                            QString(), QStringLiteral("3DMembers"));
        // Holds the table returned for each of the nine additions, member by member. Index 0, 3
        // and 6 are each member's first release, and 2, 5 and 8 are each member's activity.
        QVector<PropTable *> used;
        for (int member = 0; member < 3; ++member) {
            used << study.addPropTable(std::make_unique<Relaxation>(0, 0, true), 0)
                 << study.addPropTable(std::make_unique<Relaxation>(1, 0, true), 0)
                 << study.addPropTable(std::make_unique<Activity>(0), 0);
        }
        // Only three tables are kept, so addPropTable hands back an already stored equal table
        // instead of storing the duplicate.
        QCOMPARE(study.propTables().size(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(study.propTables().at(i)->id(), i);
        // Entries 0 and 3 are the origin releases of members 0 and 1, and entries 2 and 8 are the
        // activities of members 0 and 2; each pair is the same stored table.
        QCOMPARE(used.at(0), used.at(3));
        QCOMPARE(used.at(2), used.at(8));
        // The next table takes the next id: destroyed duplicates left no gap.
        PropTable *inactive = study.addPropTable(std::make_unique<Activity>(1), 0);
        // Id 3 follows the three kept tables, so the six duplicates used up no numbers.
        QCOMPARE(inactive->id(), 3);
    }

    void destroyedTableNeverRepeatsLiveId()
    {
        // Raw new and delete are used so the test decides exactly which table dies first.
        auto *first = new Activity(0);
        auto *second = new Activity(1);
        auto *third = new Activity(0);
        // Ids are issued in creation order: 0, 1, 2.
        QCOMPARE(third->id(), 2);
        delete second; // not the newest: its id is not handed out again
        auto *fourth = new Activity(1);
        QCOMPARE(fourth->id(), 3);
        delete fourth; // the newest: given back
        auto *fifth = new Activity(1);
        QCOMPARE(fifth->id(), 3);
        // The reused id 3 clashes with neither live table (ids 0 and 2).
        QVERIFY(fifth->id() != first->id() && fifth->id() != third->id());
        delete fifth;
        delete third;
        delete first;
        // Id 1 died while newer tables lived: it stays unused rather than repeat.
        QCOMPARE(StudyScope::propTableCount.value(), 2);
    }

    void studyResetsCounters()
    {
        // A table left over from an earlier study: the study base resets the counter anyway.
        const auto leftOver = std::make_unique<Activity>(0);
        // The counter is set to a non-zero value so the reset done by the study can be seen.
        StudyScope::vertexCounter = 17;
        PlainStudy study(nullptr, 16, 1, QString(), QString(), QString(),
                         QStringLiteral("2DGeneral"));
        // The count is 0 even though leftOver still exists.
        QCOMPARE(StudyScope::propTableCount.value(), 0);
        QCOMPARE(StudyScope::vertexCounter, 0);
        // After the study is built this count is 1, not 0, so building the study itself adds to
        // it.
        QCOMPARE(StudyScope::loadMapSetCount.value(), 1);
        // Kind 16 with number 1 gives the id ETecto2D_1.
        QCOMPARE(study.uId(), QStringLiteral("ETecto2D_1"));
        PlainStudy unknown(nullptr, 99, 7, QString(), QString(), QStringLiteral("ignored"),
                           QString());
        // An unrecognised kind (99) gives the UnKnown prefix with the number 7, and the string
        // passed as "ignored" appears nowhere in the id.
        QCOMPARE(unknown.uId(), QStringLiteral("UnKnown_7"));
    }

    void activityXml()
    {
        Activity active(0);
        Activity inactive(1);
        // An active Activity writes its id, its type and a single True flag.
        QCOMPARE(xmlOf([&](XmlDocument &d, XmlElement &p) { active.writeXml(d, p); }),
                 QStringLiteral("<PropTable Id=\"0\" Type=\"Activity\">"
                                "<bProp Name=\"Activity\">True</bProp></PropTable>"));
        QString reference;
        XmlDocument d;
        XmlElement p = d.createElement(QStringLiteral("p"));
        // writeReference returns false and adds nothing for the active table; only the inactive
        // table writes a reference, an IdTable child holding its id 1.
        QVERIFY(!active.writeReference(d, p));
        QVERIFY(p.firstChild().isNull());
        QVERIFY(inactive.writeReference(d, p));
        QCOMPARE(p.firstChildElement().tagName(), QStringLiteral("IdTable"));
        QCOMPARE(p.firstChildElement().text(), QStringLiteral("1"));
        // findEqual skips the table with the other flag value and returns active itself, so an
        // Activity can match its own entry in the list.
        QCOMPARE(active.findEqual({&inactive, &active}), &active);
    }

    // In these rows, end 0 writes MemberLinkOrigin and ends 1 and 2 write MemberLinkEnd. Mode 0
    // writes Ty and Tz, mode 1 writes no properties, and mode 5 adds Tx. A reference is expected
    // only when the release is active and writes at least one property.
    void relaxationXml_data()
    {
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("active");
        QTest::addColumn<QString>("xml");
        QTest::addColumn<bool>("referenced");
        QTest::newRow("origin mode 0") << 0 << 0 << true
                                       << "<PropTable Id=\"0\" Type=\"MemberLinkOrigin\">"
                                          "<bProp Name=\"TyRigid\">False</bProp>"
                                          "<bProp Name=\"TzRigid\">False</bProp></PropTable>"
                                       << true;
        QTest::newRow("end mode 1") << 1 << 1 << true
                                    << "<PropTable Id=\"0\" Type=\"MemberLinkEnd\"/>" << false;
        QTest::newRow("inactive") << 2 << 0 << false
                                  << "<PropTable Id=\"0\" Type=\"MemberLinkEnd\">"
                                     "<bProp Name=\"TyRigid\">False</bProp>"
                                     "<bProp Name=\"TzRigid\">False</bProp></PropTable>"
                                  << false;
        QTest::newRow("other mode") << 0 << 5 << true
                                    << "<PropTable Id=\"0\" Type=\"MemberLinkOrigin\">"
                                       "<bProp Name=\"TxRigid\">False</bProp>"
                                       "<bProp Name=\"TyRigid\">False</bProp>"
                                       "<bProp Name=\"TzRigid\">False</bProp></PropTable>"
                                    << true;
    }
    void relaxationXml()
    {
        QFETCH(int, end);
        QFETCH(int, mode);
        QFETCH(bool, active);
        QFETCH(QString, xml);
        QFETCH(bool, referenced);
        Relaxation release(end, mode, active);
        QCOMPARE(xmlOf([&](XmlDocument &d, XmlElement &p) { release.writeXml(d, p); }), xml);
        XmlDocument d;
        XmlElement p = d.createElement(QStringLiteral("p"));
        // The return value and the presence of a written child must agree.
        QCOMPARE(release.writeReference(d, p), referenced);
        QCOMPARE(p.hasChildNodes(), referenced);
    }

    void relaxationEquality()
    {
        Relaxation origin(0, 0, true);
        Relaxation originInactive(0, 0, false);
        Relaxation end(1, 0, true);
        Activity activity(0);
        // The inactive origin release still finds the active one, so the active flag is not part
        // of Relaxation equality. The Activity in the list is passed over.
        QCOMPARE(originInactive.findEqual({&activity, &end, &origin}), &origin);
        // A different end gives no match, and an empty list gives nullptr.
        QCOMPARE(end.findEqual({&origin, &activity}), nullptr);
        QCOMPARE(end.findEqual({}), nullptr);
    }

    void attributeTable()
    {
        AttributeTable a(HostXYZ{0.0, 1.0, 0.0});
        AttributeTable within(HostXYZ{0.01, 1.0, 0.0});
        AttributeTable beyond(HostXYZ{0.011, 1.0, 0.0});
        // The x difference of 0.01 still shares while 0.011 does not. The nullptr entry in the
        // list is skipped.
        QCOMPARE(within.findEqual({nullptr, &a}), &a);
        QCOMPARE(beyond.findEqual({&a}), nullptr);
        // Id 1 because a was created first and took 0. The vector components use the same number
        // format, so 1.0 is written as 1.
        QCOMPARE(xmlOf([&](XmlDocument &d, XmlElement &p) { within.writeXml(d, p); }),
                 QStringLiteral("<AttributeTable Id=\"1\" Type=\"MemberY\">"
                                "<sProp Name=\"DefinitionType\">Vector</sProp>"
                                "<dProp Name=\"Vx\">0.01</dProp><dProp Name=\"Vy\">1</dProp>"
                                "<dProp Name=\"Vz\">0</dProp></AttributeTable>"));
    }
};

QTEST_GUILESS_MAIN(TestPropertyTables)
#include "tst_propertytables.moc"
