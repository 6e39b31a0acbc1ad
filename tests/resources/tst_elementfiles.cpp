// The standard-element files of bolts and anchor rods carried under ":/Steel/", and the
// simulated host's reader of the element-file format.

#include "simhost/ElementFile.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

class TestElementFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void embeddedFiles();
    void readsACopyOnDisk();
    void displayNames();
    void badInput_data();
    void badInput();
    void missingFile();

private:
    QTemporaryDir m_dir;
};

void TestElementFiles::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
}

void TestElementFiles::embeddedFiles()
{
    const QRegularExpression pattern(QStringLiteral("^(AN|ANR|ANC|BL) M(\\d+)-(\\d)RD-(\\d)E$"));
    const QMap<QString, QString> suffixes = {{QStringLiteral("AN"), QStringLiteral("-1RD-1E")},
                                             {QStringLiteral("ANR"), QStringLiteral("-2RD-3E")},
                                             {QStringLiteral("ANC"), QStringLiteral("-2RD-3E")},
                                             {QStringLiteral("BL"), QStringLiteral("-2RD-1E")}};
    const QList<int> diameters = {8, 10, 12, 14, 16, 18, 20, 22, 24, 27, 30};
    QMap<QString, QList<int>> found;
    const QStringList names = QDir(QStringLiteral(":/Steel")).entryList(QDir::Files);
    QCOMPARE(names.size(), 44);
    for (const QString &name : names) {
        const QRegularExpressionMatch match = pattern.match(name);
        QVERIFY2(match.hasMatch(), qPrintable(name));
        const QString family = match.captured(1);
        QVERIFY2(name.endsWith(suffixes.value(family)), qPrintable(name));
        ElementFile element;
        QString error;
        QVERIFY2(ElementFile::read(QStringLiteral(":/Steel/") + name, &element, &error), qPrintable(error));
        QCOMPARE(element.name, name);
        QCOMPARE(element.family, family);
        QCOMPARE(element.diameter, match.captured(2).toDouble());
        QCOMPARE(element.washers, match.captured(3).toInt());
        QCOMPARE(element.nuts, match.captured(4).toInt());
        QVERIFY(!element.parts.isEmpty());
        QCOMPARE(element.parts.first().kind, QStringLiteral("shank"));
        QCOMPARE(element.parts.first().diameter, element.diameter);
        int washers = 0, nuts = 0, heads = 0;
        for (const ElementFile::Part &part : qAsConst(element.parts)) {
            washers += part.kind == QLatin1String("washer") ? 1 : 0;
            nuts += part.kind == QLatin1String("nut") ? 1 : 0;
            heads += part.kind == QLatin1String("head") ? 1 : 0;
            if (part.kind != QLatin1String("shank"))
                QVERIFY(part.diameter > element.diameter || part.width > element.diameter);
        }
        QCOMPARE(washers, element.washers);
        QCOMPARE(nuts, element.nuts);
        QCOMPARE(heads, family == QLatin1String("BL") ? 1 : 0);
        QVERIFY(element.envelopeDiameter() > element.diameter);
        found[family].append(match.captured(2).toInt());
    }
    for (auto it = found.begin(); it != found.end(); ++it) {
        std::sort(it->begin(), it->end());
        QCOMPARE(it.value(), diameters);
    }
}

void TestElementFiles::readsACopyOnDisk()
{
    // The plug-in copies an entry to a temporary file and has the host import that file.
    const QString path = m_dir.filePath(QStringLiteral("temp.stdvbm"));
    QVERIFY(QFile::copy(QStringLiteral(":/Steel/BL M16-2RD-1E"), path));
    ElementFile element;
    QVERIFY(ElementFile::read(path, &element));
    QCOMPARE(element.name, QStringLiteral("BL M16-2RD-1E"));
    QCOMPARE(element.parts.size(), 1 + 1 + 2 + 1);
    QCOMPARE(element.parts.at(1).kind, QStringLiteral("head"));
    QCOMPARE(element.parts.at(1).width, 24.0); // hexagon of an M16 bolt
    QVERIFY(QFile::remove(path));
}

void TestElementFiles::displayNames()
{
    ElementFile element;
    QVERIFY(ElementFile::read(QStringLiteral(":/Steel/AN M20-1RD-1E"), &element));
    QCOMPARE(element.displayName(QStringLiteral("en")), QStringLiteral("Anchor rod AN M20"));
    QCOMPARE(element.displayName(QStringLiteral("fr")), QStringLiteral("Tige d'ancrage AN M20"));
    QCOMPARE(element.displayName(QStringLiteral("es")), QStringLiteral("AN M20-1RD-1E"));
}

void TestElementFiles::badInput_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    const QByteArray head = R"("format": "vantrel-standard-element", "version": 1, )";
    QTest::newRow("not JSON") << QByteArray("SQLite format 3\0", 16) << "not valid JSON";
    QTest::newRow("truncated") << QByteArray("{" + head + R"("name": "BL M16)") << "not valid JSON";
    QTest::newRow("array") << QByteArray("[1, 2]") << "not a standard-element file";
    QTest::newRow("other format") << QByteArray(R"({"format": "scene", "version": 1})")
                                  << "not a standard-element file";
    QTest::newRow("later version") << QByteArray(R"({"format": "vantrel-standard-element", "version": 2})")
                                   << "unsupported version 2";
    QTest::newRow("no version") << QByteArray(R"({"format": "vantrel-standard-element", "name": "X"})")
                                << "unsupported version";
    QTest::newRow("no name") << QByteArray("{" + head + R"("diameter": 16})") << "has no name";
    QTest::newRow("no diameter") << QByteArray("{" + head + R"("name": "X"})") << "no valid diameter";
    QTest::newRow("negative diameter") << QByteArray("{" + head + R"("name": "X", "diameter": -4})")
                                       << "no valid diameter";
    QTest::newRow("fractional nuts") << QByteArray("{" + head + R"("name": "X", "diameter": 16, "nuts": 1.5})")
                                     << "washers or nuts";
    QTest::newRow("text washers") << QByteArray("{" + head + R"("name": "X", "diameter": 16, "washers": "2"})")
                                  << "washers or nuts";
    // Counts beyond the int range are refused before any conversion.
    QTest::newRow("nuts beyond int") << QByteArray("{" + head + R"("name": "X", "diameter": 16, "nuts": 11e9})")
                                     << "\"nuts\" is not a whole number from 0 to 2147483647";
    QTest::newRow("washers 1e300") << QByteArray("{" + head + R"("name": "X", "diameter": 16, "washers": 1e300})")
                                   << "\"washers\" is not a whole number";
    QTest::newRow("nuts just past int") << QByteArray("{" + head + R"("name": "X", "diameter": 16, "nuts": 2147483648})")
                                        << "\"nuts\" is not a whole number";
    QTest::newRow("unknown part") << QByteArray("{" + head + R"("name": "X", "diameter": 16,
                                                  "parts": [{"kind": "shank"}, {"kind": "rivet"}]})")
                                  << "part 2 is invalid";
    QTest::newRow("negative part size") << QByteArray("{" + head + R"("name": "X", "diameter": 16,
                                                        "parts": [{"kind": "nut", "width": -1}]})")
                                        << "part 1 is invalid";
}

void TestElementFiles::badInput()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    const QString path = m_dir.filePath(QStringLiteral("bad.stdvbm"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();
    ElementFile element;
    element.name = QStringLiteral("kept");
    QString error;
    QVERIFY(!ElementFile::read(path, &element, &error));
    QVERIFY2(error.contains(message) && error.contains(path), qPrintable(error));
    QCOMPARE(element.name, QStringLiteral("kept"));
}

void TestElementFiles::missingFile()
{
    ElementFile element;
    QString error;
    QVERIFY(!ElementFile::read(m_dir.filePath(QStringLiteral("none.stdvbm")), &element, &error));
    QVERIFY2(error.contains(QLatin1String("cannot be read")), qPrintable(error));
    QVERIFY(!ElementFile::read(QStringLiteral(":/Steel/BL M17-2RD-1E"), &element));
    QVERIFY(element.name.isEmpty());
}

QTEST_GUILESS_MAIN(TestElementFiles)
#include "tst_elementfiles.moc"
