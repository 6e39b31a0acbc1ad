// The ordered JSON writer: members stay in the order written, every text is escaped so that it
// reads back unchanged, and nothing in one value can reach another.

#include "foundation/services/OrderedJsonWriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

// Each test builds a fresh writer, chains calls on it and checks the text it produces, or parses
// that text back with QJsonDocument.
class TestOrderedJsonWriter : public QObject
{
    Q_OBJECT

private slots:
    void membersKeepTheirOrder()
    {
        OrderedJsonWriter json;
        // Members are chained in an unsorted order, and an empty name writes an array element.
        // json() inserts its text as given, so its inner spacing survives.
        json.beginObject().integer("zeta", 1).text("alpha", "a").boolean("mid", true).null("beta")
            .beginArray("list").integer(QString(), 2).text(QString(), "x").endArray()
            .beginObject("inner").number("b", 0.5, 6).number("a", 2, 6).endObject()
            .json("written", R"([ "w"])")
            .endObject();
        QVERIFY(json.isComplete());
        // The layout expected: " : " between name and value, ", " between members. A number with 6
        // digits writes 2 as plain 2.
        QCOMPARE(json.toString(), QStringLiteral(R"({"zeta" : 1, "alpha" : "a", "mid" : true, "beta" : null, )"
                                                 R"("list" : [2, "x"], "inner" : {"b" : 0.5, "a" : 2}, )"
                                                 R"("written" : [ "w"]})"));
    }

    void textsReadBackUnchanged_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("placeholders") << QStringLiteral("%1 %2 %19 %%1");
        // A value shaped like JSON members: escaping must keep it one string, so "type" stays 3
        // and the object keeps exactly three members.
        QTest::newRow("quotes and braces") << QStringLiteral(R"(a" : 1, "type" : 9} {")");
        QTest::newRow("backslashes") << QStringLiteral(R"(C:\dir\ \" \\)");
        QTest::newRow("control characters") << QStringLiteral("a\nb\tc\rd\be\ff") + QChar(0x01) + QChar(0x1f);
        QTest::newRow("line separators") << QString(QChar(0x2028)) + QChar(0x2029);
        QTest::newRow("accents") << QStringLiteral("Zürich, Genève, Köln");
    }
    void textsReadBackUnchanged()
    {
        QFETCH(QString, value);
        OrderedJsonWriter json;
        json.beginObject().text("first", value).integer("type", 3).text("last", value).endObject();
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(json.toString().toUtf8(), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QJsonObject object = document.object();
        QCOMPARE(object.size(), 3);
        QCOMPARE(object.value("first").toString(), value);
        QCOMPARE(object.value("type").toInt(), 3);
        QCOMPARE(object.value("last").toString(), value);
        // Every character of the output must be printable: control characters and U+2028/U+2029
        // may appear only as escapes.
        for (const QChar c : json.toString())
            QVERIFY2(c.unicode() >= 0x20 && c.unicode() != 0x2028 && c.unicode() != 0x2029, "unescaped character");
    }

    void numbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("text");
        // digits counts significant digits: 1234567 with 6 gives 1.23457e+06, and 7.0 drops its
        // trailing zeros.
        QTest::newRow("15 digits") << 1.0 / 3.0 << 15 << "0.333333333333333";
        QTest::newRow("6 digits") << 1.2345678 << 6 << "1.23457";
        QTest::newRow("whole") << 7.0 << 6 << "7";
        QTest::newRow("negative") << -0.125 << 6 << "-0.125";
        QTest::newRow("large") << 1234567.0 << 6 << "1.23457e+06";
        // NaN and infinity have no JSON form and are written as null, which must still parse.
        QTest::newRow("not a number") << qQNaN() << 6 << "null";
        QTest::newRow("infinite") << qInf() << 15 << "null";
    }
    void numbers()
    {
        QFETCH(double, value);
        QFETCH(int, digits);
        QFETCH(QString, text);
        OrderedJsonWriter json;
        json.beginArray().number(QString(), value, digits).endArray();
        QCOMPARE(json.toString(), "[" + text + "]");
        QVERIFY(!QJsonDocument::fromJson(json.toString().toUtf8()).isNull());
    }

    void unclosedIsIncomplete()
    {
        OrderedJsonWriter json;
        QVERIFY(!json.isComplete());
        // An empty writer and one with an open object or array are both incomplete; only balanced
        // ends complete it.
        json.beginObject().beginArray("a");
        QVERIFY(!json.isComplete());
        json.endArray().endObject();
        QVERIFY(json.isComplete());
    }
};

QTEST_GUILESS_MAIN(TestOrderedJsonWriter)
#include "tst_orderedjsonwriter.moc"
