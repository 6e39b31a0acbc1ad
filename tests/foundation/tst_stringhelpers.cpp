#include "foundation/services/StringHelpers.h"

#include <QTest>

class TestStringHelpers : public QObject
{
    Q_OBJECT

private slots:
    void joinWithSeparator_data();
    void joinWithSeparator();
    void subtractStringLists_data();
    void subtractStringLists();
    void sanitizeFileName_data();
    void sanitizeFileName();
};

void TestStringHelpers::joinWithSeparator_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("expected");

    QTest::newRow("both") << "6.0.7.0" << "Eskol" << "Eskol : 6.0.7.0";
    QTest::newRow("empty second") << "6.0.7.0" << "" << "6.0.7.0";
    QTest::newRow("empty first") << "" << "Eskol" << "Eskol : ";
    QTest::newRow("both empty") << "" << "" << "";
}

void TestStringHelpers::joinWithSeparator()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, expected);
    QCOMPARE(::joinWithSeparator(first, second), expected);
}

void TestStringHelpers::subtractStringLists_data()
{
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("duplicates once") << QStringList{"a", "b", "a", "c"} << QStringList{"c"} << QStringList{"a", "b"};
    QTest::newRow("first list's order") << QStringList{"b", "a", "b"} << QStringList{} << QStringList{"b", "a"};
    QTest::newRow("order kept around removals") << QStringList{"z", "c", "y", "a"} << QStringList{"c"} << QStringList{"z", "y", "a"};
    QTest::newRow("all removed") << QStringList{"a", "b"} << QStringList{"b", "a", "z"} << QStringList{};
    QTest::newRow("case matters") << QStringList{"Beam", "beam"} << QStringList{"beam"} << QStringList{"Beam"};
    QTest::newRow("empty first") << QStringList{} << QStringList{"a"} << QStringList{};
}

void TestStringHelpers::subtractStringLists()
{
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(QStringList, expected);

    QCOMPARE(::subtractStringLists(first, second), expected);
}

void TestStringHelpers::sanitizeFileName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("each of the ten") << "<>\":/\\|?*&" << "__________";
    QTest::newRow("three in a row") << "a???b" << "a___b";
    QTest::newRow("label") << "Portique 2D: axe A/B" << "Portique 2D_ axe A_B";
    QTest::newRow("unchanged") << "Étude 1.v2 (nord)" << "Étude 1.v2 (nord)";
    QTest::newRow("empty") << "" << "";
}

void TestStringHelpers::sanitizeFileName()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(::sanitizeFileName(text), expected);
}

QTEST_APPLESS_MAIN(TestStringHelpers)
#include "tst_stringhelpers.moc"
