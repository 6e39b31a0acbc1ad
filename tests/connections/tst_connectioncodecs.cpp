// The int codes of the connection parameters and the texts the analysis program uses for them,
// with the default each direction answers for what it does not list.

#include "connections/ConnectionCodecs.h"

#include <QTest>

using Decoder = int (*)(const QString &);
using Encoder = QString (*)(int);
// Registering the two function-pointer types lets QTest carry them as data columns, so one test
// body checks every decoder and encoder pair.
Q_DECLARE_METATYPE(Decoder)
Q_DECLARE_METATYPE(Encoder)

class TestConnectionCodecs : public QObject
{
    Q_OBJECT

private slots:
    void codecs_data();
    void codecs();
    void steelMaterialName_data();
    void steelMaterialName();
};

void TestConnectionCodecs::codecs_data()
{
    // In each row the text at index i of "texts" is the text of code i, in both directions.
    QTest::addColumn<Decoder>("decode");
    QTest::addColumn<Encoder>("encode");
    QTest::addColumn<QStringList>("texts");
    // decodeDefault is the code an unlisted text decodes to, and encodeDefault the text an
    // out-of-range code encodes to. The two need not name the same entry: for bolt disposition an
    // unknown text decodes to 0 ("A1") while an unknown code encodes to "C1", index 1.
    QTest::addColumn<int>("decodeDefault");
    QTest::addColumn<QString>("encodeDefault");

    // split(' ') gives thirteen texts, codes 0 to 12. "IPE" sits at index 9, so the unknown-text
    // code and the fallback text name the same family.
    QTest::newRow("profile family") << Decoder(profileFamilyCode) << Encoder(profileFamilyText)
        << QString("HD HE HEA HEAA HEB HEC HEM HL HP IPE IPN LE LU").split(' ') << 9 << "IPE";
    // Split on commas because each grade text holds a space.
    QTest::newRow("steel grade") << Decoder(steelGradeCode) << Encoder(steelGradeText)
        << QString("S 235,S 275,S 355,S 420,S 460").split(',') << 0 << "S 235";
    QTest::newRow("steel standard") << Decoder(steelStandardCode) << Encoder(steelStandardText)
        << QString("STEEL_EN10025 STEEL_EN10113").split(' ') << 0 << "STEEL_EN10025";
    QTest::newRow("concrete class") << Decoder(concreteClassCode) << Encoder(concreteClassText)
        << QString("C12/15 C16/20 C20/25 C25/30 C30/37 C35/45 C40/50 C45/55 C50/60 C55/67 C60/75 C70/85 "
                   "C80/95 C90/105").split(' ') << 2 << "C20/25";
    QTest::newRow("shear type") << Decoder(shearTypeCode) << Encoder(shearTypeText)
        << QString("SHEAR_A1 SHEAR_A2 SHEAR_A3").split(' ') << 0 << "SHEAR_A1";
    QTest::newRow("bolt disposition") << Decoder(boltDispositionCode) << Encoder(boltDispositionText)
        << QString("A1 C1 C2").split(' ') << 0 << "C1";
    QTest::newRow("reinforcement type") << Decoder(reinforcementTypeCode) << Encoder(reinforcementTypeText)
        << QString("NONE R1").split(' ') << 0 << "NONE";
    QTest::newRow("splice category") << Decoder(spliceCategoryCode) << Encoder(spliceCategoryText)
        << QString("A B").split(' ') << 0 << "A";
    // Here an unknown text decodes to 1 ("PlateExt") while an unknown code encodes to "None", code
    // 0.
    QTest::newRow("extension type") << Decoder(extensionTypeCode) << Encoder(extensionTypeText)
        << QString("None PlateExt Stiffener Haunch").split(' ') << 1 << "None";
}

void TestConnectionCodecs::codecs()
{
    QFETCH(Decoder, decode);
    QFETCH(Encoder, encode);
    QFETCH(QStringList, texts);
    QFETCH(int, decodeDefault);
    QFETCH(QString, encodeDefault);
    // Round trip for every listed code: encode, then decode back to the same index.
    for (int code = 0; code < texts.size(); ++code) {
        QCOMPARE(encode(code), texts.at(code));
        QCOMPARE(decode(texts.at(code)), code);
    }
    // Three codes outside 0..size-1: one below, one just past the last, one far past.
    QCOMPARE(encode(-1), encodeDefault);
    QCOMPARE(encode(texts.size()), encodeDefault);
    QCOMPARE(encode(99), encodeDefault);
    QCOMPARE(decode(QStringLiteral("Other")), decodeDefault);
    QCOMPARE(decode(QString()), decodeDefault);
    // Texts are compared exactly.
    QCOMPARE(decode(texts.last().toLower() + QLatin1Char(' ')), decodeDefault);
}

void TestConnectionCodecs::steelMaterialName_data()
{
    QTest::addColumn<int>("grade");
    QTest::addColumn<QString>("material");
    QTest::newRow("S235") << 0 << "Acier S235";
    QTest::newRow("S275") << 1 << "Acier S275";
    QTest::newRow("S355") << 2 << "Acier S355";
    QTest::newRow("S420") << 3 << "Acier S420";
    QTest::newRow("S460") << 4 << "Acier S460";
    // Grades outside 0..4, above or below, fall back to the S235 name, matching code 0.
    QTest::newRow("unknown high") << 5 << "Acier S235";
    QTest::newRow("unknown negative") << -1 << "Acier S235";
}

void TestConnectionCodecs::steelMaterialName()
{
    QFETCH(int, grade);
    QFETCH(QString, material);
    // The :: qualifier calls the free function, not the test slot of the same name.
    QCOMPARE(::steelMaterialName(grade), material);
}

QTEST_GUILESS_MAIN(TestConnectionCodecs)
#include "tst_connectioncodecs.moc"
