// Support tables: kinds by support name, the 2D turn of the translations, nodal frames,
// sharing and their XML; nodes locked by their restraints.

#include "support/PlainStudy.h"
#include "model/NodalCS.h"
#include "model/Restrain.h"
#include "model/StudyScope.h"
#include "model/Vertex.h"
#include "support/DomText.h"
#include "support/SceneBuilder.h"

#include <QTest>

#include <cmath>
#include <memory>

namespace {

// Builds a six-character text of '1' and '0' from the six locks in the order U, V, W, Tx, Ty, Tz,
// so a pinned support reads "111000": all translations locked, all rotations free.
QString flags(const Restrain &r)
{
    QString text;
    for (bool f : {r.isU(), r.isV(), r.isW(), r.isTx(), r.isTy(), r.isTz()})
        text += f ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

// Serializes the element to canonical XML text, so a test can compare the whole element against
// one expected string.
QString saved(const XmlElement &element)
{
    return canonicalXml(element);
}

} // namespace

class TestSupports : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test. Expected ids such as Id="0", Id="1" and IdObject 1 are only
    // reproducible because each test starts its counters again.
    void init() { StudyScope::resetCounters(); }

    // Study type 19 runs with the 3D layout and type 16 with a 2D layout. The expected kind is 0
    // for pinned, 1 for fixed, 2 for roller and 3 for "Divers". "Libre" and any unknown name, such
    // as "Poteau", fall to kind 4 with nothing locked. In the 2D rows the roller's single locked
    // translation moves from W to V for the vertical and general planes, and the horizontal plane
    // keeps W.
    void kindsByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("studyType");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<bool>("locks");
        const QString general = QStringLiteral("3DMembers");
        QTest::newRow("pinned") << "Appui Articulé" << 19 << general << 0 << "111000" << true;
        QTest::newRow("fixed") << "Appui Encastré" << 19 << general << 1 << "111111" << true;
        QTest::newRow("roller") << "Appui Rouleau" << 19 << general << 2 << "001000" << true;
        QTest::newRow("other") << "Appui Divers" << 19 << general << 3 << "000000" << false;
        QTest::newRow("free") << "Appui Libre" << 19 << general << 4 << "000000" << false;
        QTest::newRow("any name") << "Poteau" << 19 << general << 4 << "000000" << false;
        QTest::newRow("roller horizontal plane")
            << "Appui Rouleau" << 16 << "2DHorizontalExpress" << 2 << "001000" << true;
        QTest::newRow("roller vertical plane")
            << "Appui Rouleau" << 16 << "2DVerticalExpress" << 2 << "010000" << true;
        QTest::newRow("roller general plane")
            << "Appui Rouleau" << 16 << "2DGeneral" << 2 << "010000" << true;
        QTest::newRow("fixed vertical plane")
            << "Appui Encastré" << 16 << "2DVerticalExpress" << 1 << "111111" << true;
    }
    // Reads the restraint of the one support in the scene from the host by its id. Then it checks
    // the kind and the flags.
    void kindsByName()
    {
        QFETCH(QString, name);
        QFETCH(int, studyType);
        QFETCH(QString, layout);
        QFETCH(int, kind);
        QFETCH(QString, flags);
        QFETCH(bool, locks);
        SceneBuilder s = scene().support().name(name).from(0, 0, 0).to(0, 0, 100).add();
        Restrain restrain(s.factory(), studyType, layout);
        restrain.readFromHost(s.lastId());
        QCOMPARE(restrain.kind(), kind);
        QCOMPARE(::flags(restrain), flags);
        Vertex node(0, 0, 0);
        // The node is set locked before the support is added. Rows whose flags are all zero still
        // expect it unlocked, so after addSupport the lock follows the support.
        node.setLocked(true);
        node.addSupport(&restrain);
        QCOMPARE(node.isLocked(), locks);
    }

    // Two host supports with the same name, plus the study's default table, must come back as one
    // shared table. The expected XML then shows the pinned flags.
    void restrainXmlAndSharing()
    {
        SceneBuilder s = scene().support().name(QStringLiteral("Appui Articulé")).add()
                             .support().name(QStringLiteral("Appui Articulé")).add();
        // The study reads through the session factory, so the factory is set before PlainStudy is
        // built. It is reset to null at the end so later tests do not see this scene.
        EskolBoxStudy::setSessionHostFactory(s.factory());
        PlainStudy study(nullptr, 19, 1, QString(), QString(), QString(),
                            QStringLiteral("3DMembers"));
        // Each call makes a new Restrain whose ownership passes to the study. The study either
        // keeps it or hands back an equal table it already holds.
        const auto restrain = [&s] { return std::make_unique<Restrain>(s.factory(), 19, QString()); };
        SupportTable *first = study.addSupportTableFromHost(restrain(), s.ids().at(0));
        SupportTable *second = study.addSupportTableFromHost(restrain(), s.ids().at(1));
        SupportTable *pinned = study.addDefaultSupportTable(restrain());
        // Equal tables are shared. The second support and the default table both return the first
        // table's pointer, which leaves a single table in the study.
        QCOMPARE(first, second);
        QCOMPARE(first, pinned);
        QCOMPARE(study.supportTables().size(), 1);

        XmlDocument d;
        XmlElement p = d.createElement(QStringLiteral("p"));
        QVERIFY(first->writeXml(d, p));
        QCOMPARE(saved(p.firstChildElement()),
                 QStringLiteral("<BCTable Id=\"0\" Type=\"Restrain\">"
                                "<bProp Name=\"IsU\">True</bProp><bProp Name=\"IsV\">True</bProp>"
                                "<bProp Name=\"IsW\">True</bProp><bProp Name=\"IsTx\">False</bProp>"
                                "<bProp Name=\"IsTy\">False</bProp><bProp Name=\"IsTz\">False</bProp>"
                                "</BCTable>"));
        EskolBoxStudy::setSessionHostFactory(nullptr);
    }

    // The standard frame writes nothing, a non-standard frame writes a BCTable and an IdTable
    // reference, and findEqual matches frames by their x and y vectors.
    void nodalFrames()
    {
        // A support whose own y and z axes are x and y gets the standard frame: nothing written.
        NodalCS standard(nullptr, 19, QStringLiteral("3DMembers"), HostXYZ{1, 0, 0},
                         HostXYZ{0, 1, 0}, HostXYZ{0, 0, 1});
        XmlDocument d;
        XmlElement p = d.createElement(QStringLiteral("p"));
        QVERIFY(standard.writeXml(d, p));
        QVERIFY(!standard.writeReference(d, p));
        // writeXml reports success even though it added no child, so "true" here does not mean
        // something was written.
        QVERIFY(!p.hasChildNodes());

        // The default supports under the envelopes of a 3D study.
        NodalCS envelope(nullptr, 19, QStringLiteral("3DPlates"), HostXYZ{0, 1, 0},
                         HostXYZ{0, 0, 1}, HostXYZ{1, 0, 0});
        QVERIFY(envelope.writeXml(d, p));
        // Only the first two vectors are stored: (0,1,0) as Vxx..Vxz and (0,0,1) as Vyx..Vyz. Id 1
        // follows the standard frame, which took id 0.
        QCOMPARE(saved(p.firstChildElement()),
                 QStringLiteral("<BCTable Id=\"1\" Type=\"NodalCS\">"
                                "<dProp Name=\"Vxx\">0</dProp><dProp Name=\"Vxy\">1</dProp>"
                                "<dProp Name=\"Vxz\">0</dProp><dProp Name=\"Vyx\">0</dProp>"
                                "<dProp Name=\"Vyy\">0</dProp><dProp Name=\"Vyz\">1</dProp>"
                                "</BCTable>"));
        QVERIFY(envelope.writeReference(d, p));
        QCOMPARE(p.lastChildElement().tagName(), QStringLiteral("IdTable"));

        // Equality compares x and y only.
        NodalCS otherZ(nullptr, 19, QString(), HostXYZ{0, 1, 0}, HostXYZ{0, 0, 1},
                       HostXYZ{0, 0, -1});
        Restrain restrain(nullptr, 19, QString());
        // otherZ differs from envelope only in its z vector, so it matches envelope. The Restrain
        // and the standard frame, whose x differs, are passed over.
        QCOMPARE(otherZ.findEqual({&restrain, &standard, &envelope}), &envelope);
    }

    // Lean tips the z axis in the x-z plane. For the vertical plane the frame turns about z by the
    // absolute lean, so -0.3 gives the same angle as +0.3. The general plane stays unturned.
    void planeStudyFrames_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<double>("lean");
        QTest::addColumn<double>("expectedAngle");
        QTest::newRow("vertical plane, upright") << "2DVerticalExpress" << 0.0 << 0.0;
        QTest::newRow("vertical plane, leaning +") << "2DVerticalExpress" << 0.3 << 0.3;
        QTest::newRow("vertical plane, leaning -") << "2DVerticalExpress" << -0.3 << 0.3;
        QTest::newRow("general plane") << "2DGeneral" << 0.3 << 0.0;
    }
    void planeStudyFrames()
    {
        QFETCH(QString, layout);
        QFETCH(double, lean);
        QFETCH(double, expectedAngle);
        // The z axis is tipped toward +x by lean radians. For example, 0.3 gives about (0.2955, 0,
        // 0.9553).
        const HostXYZ z{std::sin(lean), 0.0, std::cos(lean)};
        NodalCS frame(nullptr, 16, layout, HostXYZ{0, 1, 0}, HostXYZ{1, 0, 0}, z);
        // Whatever x and y are passed in, the result is x = (cos a, sin a) and y starting at -sin
        // a, a turn by a about z.
        QVERIFY(qAbs(frame.xAxis().x - std::cos(expectedAngle)) < 1e-9);
        QVERIFY(qAbs(frame.xAxis().y - std::sin(expectedAngle)) < 1e-9);
        QVERIFY(qAbs(frame.yAxis().x + std::sin(expectedAngle)) < 1e-9);
        QCOMPARE(frame.zAxis().z, 1.0);
        // Only an angle of zero gives the standard frame.
        QCOMPARE(frame.isStandardFrame(), qFuzzyIsNull(expectedAngle));
    }

    // A node with no supports writes no map. With a default restraint and a standard frame, the
    // map holds only the restraint's table id 0, because the standard frame gives no reference.
    void nodeSupportMap()
    {
        Vertex node(0, 0, 0);
        Restrain restrain(nullptr, 19, QString());
        restrain.setDefault();
        NodalCS standard(nullptr, 19, QString(), HostXYZ{1, 0, 0}, HostXYZ{0, 1, 0},
                         HostXYZ{0, 0, 1});
        XmlDocument d;
        XmlElement p = d.createElement(QStringLiteral("p"));
        // The false answer here comes before any support is added.
        QVERIFY(!node.writeSupportMapXml(d, p));
        node.addSupport(&restrain);
        node.addSupport(&standard);
        QVERIFY(node.isLocked());
        QVERIFY(node.writeSupportMapXml(d, p));
        QCOMPARE(saved(p.firstChildElement()),
                 QStringLiteral("<Map><IdObject Type=\"Vertex\">1</IdObject>"
                                "<IdTable>0</IdTable></Map>"));
        // setSupports replaces the whole list rather than adding to it.
        node.setSupports({&restrain});
        QVERIFY(!node.isLocked());
        node.clearSupports();
        QVERIFY(node.getSupports().isEmpty());
    }
};

// Generates main, which runs every private slot in turn and calls init before each one.
QTEST_MAIN(TestSupports)
#include "tst_supports.moc"
