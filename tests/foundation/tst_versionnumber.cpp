/*
 * Checks VersionNumber against expected values: parse reads four dot-separated fields into major,
 * minor, patch and build, text() prints them, and code() packs them into one int. Comparison is
 * numeric, field by field. A default-constructed value is kept apart from a parsed zero. Numbers
 * set by hand show up in text() only after updateText().
 */
#include "foundation/services/VersionNumber.h"

#include <QTest>

class TestVersionNumber : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void compare_data();
    void compare();
    void rawStateDiffersFromReset();
    void numbersFilledByHand();
};

void TestVersionNumber::parse_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("patch");
    QTest::addColumn<int>("build");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");

    QTest::newRow("zero build printed short") << "6.0.7.0" << 6 << 0 << 7 << 0 << "6.0.7" << 6070;
    QTest::newRow("build printed") << "6.3.0.31" << 6 << 3 << 0 << 31 << "6.3.0.31" << 6301;
    QTest::newRow("two dots") << "6.0.7" << 0 << 0 << 0 << 0 << "0.0.0" << 0;
    QTest::newRow("four dots") << "6.0.7.0.1" << 0 << 0 << 0 << 0 << "0.0.0" << 0;
    QTest::newRow("empty") << "" << 0 << 0 << 0 << 0 << "0.0.0" << 0;
    QTest::newRow("not a number") << "6.x.7.1" << 6 << 0 << 7 << 1 << "6.0.7.1" << 6071;
    QTest::newRow("empty field") << "6..7.1" << 6 << 0 << 7 << 1 << "6.0.7.1" << 6071;
    QTest::newRow("last digit only in code") << "10.2.0.0" << 10 << 2 << 0 << 0 << "10.2.0" << 200;
    QTest::newRow("negative keeps its sign") << "-1.2.3.4" << -1 << 2 << 3 << 4 << "-1.2.3.4" << -1000 + 234;
}

void TestVersionNumber::parse()
{
    QFETCH(QString, input);
    const VersionNumber version = VersionNumber::parse(input);
    // QTEST compares against the named column of the current row.
    QTEST(version.major, "major");
    QTEST(version.minor, "minor");
    QTEST(version.patch, "patch");
    QTEST(version.build, "build");
    QTEST(version.text(), "text");
    QTEST(version.code(), "code");
}

void TestVersionNumber::compare_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<bool>("less");
    QTest::addColumn<bool>("greater");

    QTest::newRow("build decides") << "6.0.7.0" << "6.0.7.1" << true << false;
    QTest::newRow("equal") << "6.0.7.0" << "6.0.7.0" << false << false;
    QTest::newRow("minor decides") << "6.3.0.0" << "6.0.7.0" << false << true;
    QTest::newRow("major decides") << "5.9.9.9" << "6.0.0.0" << true << false;
    QTest::newRow("build greater") << "6.3.0.31" << "6.3.0.0" << false << true;
    // 10 beats 9 here, so the fields are compared as numbers, not as text.
    QTest::newRow("two-digit numbers") << "6.10.0.0" << "6.9.0.0" << false << true;
}

void TestVersionNumber::compare()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(bool, less);
    QFETCH(bool, greater);
    const VersionNumber a = VersionNumber::parse(left);
    const VersionNumber b = VersionNumber::parse(right);
    QCOMPARE(a < b, less);
    // In every row, >= must be the negation of <.
    QCOMPARE(a >= b, !less);
    QCOMPARE(a > b, greater);
}

void TestVersionNumber::rawStateDiffersFromReset()
{
    // A default-constructed value has an empty text where parse gives "0.0.0", and against a
    // parsed zero both raw > zero and zero > raw hold.
    const VersionNumber raw;
    QCOMPARE(raw.text(), QString());
    QCOMPARE(raw.code(), 0);
    const VersionNumber zero = VersionNumber::parse(QStringLiteral("0.0.0.0"));
    QVERIFY(!(raw < zero));
    QVERIFY(raw >= zero);
    QVERIFY(raw > zero);
    QVERIFY(zero > raw); // the texts differ either way round

    VersionNumber reset = VersionNumber::parse(QStringLiteral("6.3.1.2"));
    // reset() brings the value to the parsed zero's state, not to the default one.
    reset.reset();
    QCOMPARE(reset.text(), QStringLiteral("0.0.0"));
    QVERIFY(!(reset > zero));
}

void TestVersionNumber::numbersFilledByHand()
{
    VersionNumber version;
    version.major = 2;
    version.minor = 7;
    version.patch = 1;
    version.build = 0;
    // Needed after setting fields directly; text() reflects them only from this call on.
    version.updateText();
    QCOMPARE(version.text(), QStringLiteral("2.7.1"));
    QCOMPARE(version.code(), 2710);

    // The copy is independent: changing its build leaves the text of version as it was.
    VersionNumber copy = version;
    copy.build = 5;
    copy.updateText();
    QCOMPARE(version.text(), QStringLiteral("2.7.1"));
    QCOMPARE(copy.text(), QStringLiteral("2.7.1.5"));
    QVERIFY(copy > version);
}

// Runs without a GUI application object.
QTEST_GUILESS_MAIN(TestVersionNumber)
#include "tst_versionnumber.moc"
