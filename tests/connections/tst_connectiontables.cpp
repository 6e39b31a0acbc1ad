// The tables the connections share (bolt classes, diameters and types, standard-element names,
// the wood fastener codes and references), the values a refusal shows beside its bounds, and the
// choice of the largest contact polygon or facet.

#include "connections/ConnectionTables.h"
#include "connections/DocumentRefusals.h"
#include "connections/LargestFaces.h"
#include "simhost/SimHost.h"
#include "simhost/SimPolygonList.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <functional>
#include <limits>

using Decoder = int (*)(const QString &);
using Encoder = QString (*)(int);
// A refusal of a length (mm) against its bound (mm); empty when the length is taken.
using LengthCheck = std::function<QString(double length, double bound)>;
Q_DECLARE_METATYPE(Decoder)
Q_DECLARE_METATYPE(Encoder)
Q_DECLARE_METATYPE(LengthCheck)

class TestConnectionTables : public QObject
{
    Q_OBJECT

private slots:
    void codecs_data();
    void codecs();
    void boltTypes();
    void elementNames_data();
    void elementNames();
    void woodCodes_data();
    void woodCodes();
    void organReferences();
    void rodDiameters_data();
    void rodDiameters();
    void refusalBesideItsBound_data();
    void refusalBesideItsBound();
    void largestContactPolygon_data();
    void largestContactPolygon();
    void largestParallelFacet_data();
    void largestParallelFacet();
};

void TestConnectionTables::codecs_data()
{
    QTest::addColumn<Decoder>("decode");
    QTest::addColumn<Encoder>("encode");
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("unknownText");
    QTest::addColumn<int>("decodeDefault");
    QTest::addColumn<int>("unknownCode");
    QTest::addColumn<QString>("encodeDefault");
    QTest::newRow("bolt class") << Decoder(boltClassCode) << Encoder(boltClassText) << QList<int>{0, 1, 2, 3, 4, 5, 6, 7}
                                << QString("4.6 4.8 5.6 5.8 6.6 6.8 8.8 10.9").split(' ') << "12.9" << 5 << 9 << "5.6";
    QTest::newRow("bolt diameter") << Decoder(boltDiameter) << Encoder(boltDiameterText)
                                   << QList<int>{8, 10, 12, 14, 16, 18, 20, 22, 24, 27, 30}
                                   << QString("M8 M10 M12 M14 M16 M18 M20 M22 M24 M27 M30").split(' ') << "M36" << 18
                                   << 36 << "M18";
}

void TestConnectionTables::codecs()
{
    QFETCH(Decoder, decode);
    QFETCH(Encoder, encode);
    QFETCH(QList<int>, codes);
    QFETCH(QStringList, texts);
    for (int i = 0; i < codes.size(); ++i) {
        QCOMPARE(decode(texts.at(i)), codes.at(i));
        QCOMPARE(encode(codes.at(i)), texts.at(i));
    }
    QFETCH(int, unknownCode);
    QTEST(encode(unknownCode), "encodeDefault");
    QTEST(encode(-1), "encodeDefault");
    QFETCH(QString, unknownText);
    QTEST(decode(unknownText), "decodeDefault");
    QTEST(decode(QString()), "decodeDefault");
}

void TestConnectionTables::boltTypes()
{
    const QStringList texts = QString("BT_Double BT_Simple BT_Hook BT_RoundPlate BT_RectPlate").split(' ');
    for (int code = 0; code < texts.size(); ++code)
        QCOMPARE(boltTypeText(code), texts.at(code));
    for (int code = 1; code < texts.size(); ++code)
        QCOMPARE(boltTypeCode(texts.at(code)), code);
    QCOMPARE(boltTypeCode(QStringLiteral("BT_Double")), 1); // written, never read back
    QCOMPARE(boltTypeCode(QStringLiteral("BT_Other")), 1);
    QCOMPARE(boltTypeText(5), QStringLiteral("BT_Simple"));
    QCOMPARE(boltTypeText(-1), QStringLiteral("BT_Simple"));
    QCOMPARE(anchorRodLabel(1), QStringLiteral("Anchor rod (simple)"));
    QCOMPARE(anchorRodLabel(2), QStringLiteral("Anchor rod (hook)"));
    QCOMPARE(anchorRodLabel(3), QStringLiteral("Anchor rod (circular washer)"));
    QCOMPARE(anchorRodLabel(4), QStringLiteral("Anchor rod (square washer)"));
    for (int code : {0, 5, -1})
        QVERIFY(anchorRodLabel(code).isEmpty());
}

void TestConnectionTables::elementNames_data()
{
    QTest::addColumn<Encoder>("name"); // diameter -> element name
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("defaultDiameter");
    QTest::newRow("AN") << Encoder(anElementName) << "AN" << "-1RD-1E" << 18;
    QTest::newRow("ANR") << Encoder(anrElementName) << "ANR" << "-2RD-3E" << 20;
    QTest::newRow("ANC") << Encoder(ancElementName) << "ANC" << "-2RD-3E" << 20;
    QTest::newRow("BL") << Encoder(boltElementName) << "BL" << "-2RD-1E" << 18;
}

void TestConnectionTables::elementNames()
{
    QFETCH(Encoder, name);
    QFETCH(QString, family);
    QFETCH(QString, suffix);
    QFETCH(int, defaultDiameter);
    for (int d : {8, 10, 12, 14, 16, 18, 20, 22, 24, 27, 30}) {
        const QString expected = family + " M" + QString::number(d) + suffix;
        QCOMPARE(name(d), expected);
        QVERIFY2(QFile::exists(":/Steel/" + expected), qPrintable(expected)); // the file the host loads
    }
    const QString fallback = family + " M" + QString::number(defaultDiameter) + suffix;
    for (int d : {0, 9, 36, -16})
        QCOMPARE(name(d), fallback);
}

void TestConnectionTables::woodCodes_data()
{
    QTest::addColumn<Decoder>("decode");
    QTest::addColumn<QStringList>("texts"); // in code order
    QTest::newRow("node position") << Decoder(nodePositionCode) << QString("T_ENDNODE T_INTERMEDIATENODE").split(' ');
    QTest::newRow("section node type") << Decoder(sectionNodeTypeCode)
                                       << QString("T_ENDNODE T_INTERMEDIATENODE").split(' ');
    QTest::newRow("organ type") << Decoder(organTypeCode)
                                << QString("T_BOLTS T_RODS T_NAILS T_BOLTS_CRAMPS_DOUBLE T_BOLTS_RINGS T_SCREWSUP "
                                           "T_SCREWINF").split(' ');
    QTest::newRow("distribution mode") << Decoder(distributionModeCode) << QString("T_CENTER T_P1 T_P2").split(' ');
    QTest::newRow("distribution type") << Decoder(distributionTypeCode)
                                       << QString("T_DPARALLEL T_DCIRCLE T_DELLIPSE T_DANGLES").split(' ');
}

void TestConnectionTables::woodCodes()
{
    QFETCH(Decoder, decode);
    QFETCH(QStringList, texts);
    for (int code = 0; code < texts.size(); ++code)
        QCOMPARE(decode(texts.at(code)), code);
    QCOMPARE(decode(QStringLiteral("T_UNKNOWN")), 0);
    QCOMPARE(decode(texts.last().toLower()), 0);
}

// Each organ type takes its fastener's reference from its own element.
void TestConnectionTables::organReferences()
{
    const QStringList elements = QString("p1_Bolt_Dref p1_Rod_Ref p1_Nail_UniqueId p1_CrampDouble_UniqueId "
                                         "p1_Ring_UniqueId p1_Screwsup_UniqueId p1_Screwinf_UniqueId").split(' ');
    const QStringList types = QString("T_BOLTS T_RODS T_NAILS T_BOLTS_CRAMPS_DOUBLE T_BOLTS_RINGS T_SCREWSUP "
                                      "T_SCREWINF").split(' ');
    for (int i = 0; i < types.size(); ++i)
        QCOMPARE(organReferenceElement(organTypeCode(types.at(i))), elements.at(i));
    QCOMPARE(organTypeCode(QStringLiteral("T_RODS")), int(OrganRods));
    QCOMPARE(organReferenceElement(7), QStringLiteral("p1_Bolt_Dref"));
    QCOMPARE(organReferenceElement(-1), QStringLiteral("p1_Bolt_Dref"));
}

void TestConnectionTables::rodDiameters_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<double>("diameter"); // mm
    QTest::newRow("TF 12") << "TF 12" << 12.0;
    QTest::newRow("TF 6") << "TF 6" << 6.0;
    QTest::newRow("TF 24, with no blank") << "TF24" << 24.0;
    QTest::newRow("TF 7.5") << "TF 7.5" << 7.5;
    QTest::newRow("TF 16 with its length") << "TF 16x140" << 16.0;
    QTest::newRow("between blanks") << " TF 10 " << 10.0;
    // No diameter given: the bolts' default.
    QTest::newRow("empty") << "" << 18.0;
    QTest::newRow("letters only") << "TF" << 18.0;
    QTest::newRow("a diameter of 0") << "TF 0" << 18.0;
    QTest::newRow("a negative diameter") << "TF -6" << 18.0;
    QTest::newRow("a number beyond a double") << "TF 1" + QString(400, '0') << 18.0;
}

void TestConnectionTables::rodDiameters()
{
    QFETCH(QString, reference);
    QTEST(rodDiameter(reference), "diameter");
}

void TestConnectionTables::refusalBesideItsBound_data()
{
    QTest::addColumn<LengthCheck>("check");
    QTest::addColumn<double>("length"); // mm
    QTest::addColumn<double>("bound");  // mm
    QTest::addColumn<bool>("above");    // the length refused lies above its bound
    const LengthCheck spacing = [](double length, double bound) { return spacingRefusal("d", length, bound); };
    const LengthCheck pitch = [](double length, double) { return pitchRefusal("p", length); };
    const LengthCheck span = [](double length, double bound) { return spanRefusal("s", length, bound); };
    const double infinity = std::numeric_limits<double>::infinity();
    QTest::newRow("a spacing a hair below a tenth of a millimetre")
        << spacing << std::nextafter(smallestPartSize, 0.0) << smallestPartSize << false;
    QTest::newRow("a spacing a hair below a 12 mm dowel") << spacing << std::nextafter(12.0, 0.0) << 12.0 << false;
    QTest::newRow("a spacing either way, a hair below") << spacing << -std::nextafter(12.0, 0.0) << 12.0 << false;
    QTest::newRow("a pitch a hair below a tenth of a millimetre")
        << pitch << std::nextafter(smallestPartSize, 0.0) << smallestPartSize << false;
    QTest::newRow("a span a hair beyond 200 mm") << span << std::nextafter(200.0, infinity) << 200.0 << true;
    QTest::newRow("a spacing well below") << spacing << 10.0 << 12.0 << false;
    QTest::newRow("a span well beyond") << span << 290.0 << 200.0 << true;
}

// A refused length shows a value that lies beyond its bound as the refusal reads it, in no
// more digits than it needs: a hair beyond the bound is never shown as the bound.
void TestConnectionTables::refusalBesideItsBound()
{
    QFETCH(LengthCheck, check);
    QFETCH(double, length);
    QFETCH(double, bound);
    QFETCH(bool, above);
    const QString refusal = check(length, bound);
    const QRegularExpressionMatch shown = QRegularExpression(QStringLiteral(" = (\\S+) does not fit")).match(refusal);
    QVERIFY2(shown.hasMatch(), qPrintable(refusal));
    bool number = false;
    const double metres = std::abs(shown.captured(1).toDouble(&number));
    QVERIFY2(number, qPrintable(refusal));
    if (above)
        QVERIFY2(metres > bound / 1000.0, qPrintable(refusal));
    else
        QVERIFY2(metres < bound / 1000.0, qPrintable(refusal));
    // As few digits as that takes: a value well beyond shows as the document would write it.
    if (std::abs(std::abs(length) - bound) > 1.0)
        QCOMPARE(shown.captured(1), QString::number(length / 1000.0));
}

namespace {

// A square of that side in the plane z = 0.
QVector<HostXYZ> square(double side)
{
    return {{0, 0, 0}, {side, 0, 0}, {side, side, 0}, {0, side, 0}};
}

} // namespace

void TestConnectionTables::largestContactPolygon_data()
{
    QTest::addColumn<QList<double>>("sides"); // 0: a degenerate polygon of two points
    QTest::addColumn<int>("largest");
    QTest::newRow("none") << QList<double>{} << 0;
    QTest::newRow("single") << QList<double>{0} << 0; // no area computed, no point needed
    QTest::newRow("4 9 9: first of the largest") << QList<double>{2, 3, 3} << 1;
    QTest::newRow("largest last") << QList<double>{1, 2, 5} << 2;
    QTest::newRow("degenerate first") << QList<double>{0, 1} << 1;
}

void TestConnectionTables::largestContactPolygon()
{
    QFETCH(QList<double>, sides);
    SimHost host;
    QVector<SimVertexList *> polygons;
    for (double side : sides)
        polygons.append(host.newVertexList(side > 0 ? square(side) : QVector<HostXYZ>{{0, 0, 0}, {1, 0, 0}}));
    QTEST(::largestContactPolygon(host.own<SimPolygonList>(polygons)), "largest");
}

void TestConnectionTables::largestParallelFacet_data()
{
    QTest::addColumn<QList<double>>("sides");     // squares, side 0 has no area
    QTest::addColumn<QList<bool>>("vertical");    // the facet stands in the plane x = 0
    QTest::addColumn<int>("largest");
    QTest::newRow("empty") << QList<double>{} << QList<bool>{} << -1;
    QTest::newRow("none parallel") << QList<double>{2, 3} << QList<bool>{true, true} << -1;
    QTest::newRow("all zero") << QList<double>{0, 0} << QList<bool>{false, false} << -1;
    QTest::newRow("largest parallel") << QList<double>{2, 9, 3, 3} << QList<bool>{false, true, false, false} << 2;
    QTest::newRow("opposite normal") << QList<double>{4, 1} << QList<bool>{false, false} << 0;
}

void TestConnectionTables::largestParallelFacet()
{
    QFETCH(QList<double>, sides);
    QFETCH(QList<bool>, vertical);
    QVector<VLFacet3D> facets;
    for (int i = 0; i < sides.size(); ++i) {
        VLFacet3D facet(i);
        const double side = sides.at(i);
        if (side > 0) {
            for (const HostXYZ &p : square(side)) {
                if (vertical.at(i))
                    facet.pushVertex(0, p.x, p.y);
                else if (QTest::currentDataTag() == QByteArray("opposite normal") && i == 0)
                    facet.pushVertex(p.y, p.x, 0); // clockwise: the normal points down
                else
                    facet.pushVertex(p.x, p.y, 0);
            }
        }
        facets.append(facet);
    }
    QTEST(::largestParallelFacet(facets, VLVector3D(0, 0, 1)), "largest");
}

QTEST_MAIN(TestConnectionTables)
#include "tst_connectiontables.moc"
