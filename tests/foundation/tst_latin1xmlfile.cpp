#include "foundation/services/Latin1XmlFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestLatin1XmlFile : public QObject
{
    Q_OBJECT
private slots:
    void unwritableCharactersReadBackAsReplacement_data();
    void unwritableCharactersReadBackAsReplacement();
    void namespacesAndInstructionsSurviveASave();
    void textKeptByAHostReadsBackWhole();
    void nestingBeyondTheLimitIsRefused_data();
    void nestingBeyondTheLimitIsRefused();
    void unwritableDocumentsAreRefused_data();
    void unwritableDocumentsAreRefused();
};

void TestLatin1XmlFile::unwritableCharactersReadBackAsReplacement_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("readBack");
    const QString fffd(QChar(0xFFFD));
    QTest::newRow("escape") << QStringLiteral("S235\x1b") << QStringLiteral("S235") + fffd;
    QTest::newRow("U+FFFF") << QString(QChar(0xFFFF)) << fffd;
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + QLatin1Char('x') << fffd + QLatin1Char('x');
    QTest::newRow("beyond Latin-1") << QStringLiteral("\u20ac") << QStringLiteral("\u20ac");
}

void TestLatin1XmlFile::unwritableCharactersReadBackAsReplacement()
{
    QFETCH(QString, written);
    QFETCH(QString, readBack);
    XmlDocument document;
    XmlElement root = document.createElement(QStringLiteral("Mat"));
    root.setAttribute(QStringLiteral("Name"), written);
    root.appendChild(document.createTextNode(written));
    document.appendChild(root);
    const QByteArray bytes = latin1XmlBytes(document);
    QVERIFY(!bytes.isEmpty());
    XmlDocument read;
    QString error;
    QVERIFY2(parseXml(bytes, read, &error), qPrintable(error));
    QCOMPARE(read.documentElement().attribute(QStringLiteral("Name")), readBack);
    QCOMPARE(read.documentElement().text(), readBack);
}

void TestLatin1XmlFile::namespacesAndInstructionsSurviveASave()
{
    const QByteArray source("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n"
                            "<?style href=\"a.xsl\"?>\n"
                            "<v:Root xmlns:v=\"urn:v\" v:k=\"1\"><v:Item>t</v:Item></v:Root>");
    XmlDocument first;
    QString error;
    QVERIFY2(parseXml(source, first, &error), qPrintable(error));
    const QByteArray once = latin1XmlBytes(first);
    XmlDocument second;
    QVERIFY2(parseXml(once, second, &error), qPrintable(error));
    QCOMPARE(latin1XmlBytes(second), once);
    QVERIFY(once.contains("<?style href=\"a.xsl\"?>"));
    const XmlElement root = second.documentElement();
    QCOMPARE(root.tagName(), QStringLiteral("v:Root"));
    QCOMPARE(root.attribute(QStringLiteral("xmlns:v")), QStringLiteral("urn:v"));
    QCOMPARE(root.attribute(QStringLiteral("v:k")), QStringLiteral("1"));
    QCOMPARE(root.firstChildElement(QStringLiteral("v:Item")).text(), QStringLiteral("t"));
}

void TestLatin1XmlFile::nestingBeyondTheLimitIsRefused_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("at the limit") << maximumXmlDepth << true;
    QTest::newRow("one deeper") << maximumXmlDepth + 1 << false;
    QTest::newRow("far deeper") << maximumXmlDepth * 50 << false;
}

void TestLatin1XmlFile::nestingBeyondTheLimitIsRefused()
{
    QFETCH(int, depth);
    QFETCH(bool, accepted);
    const QByteArray content = QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
    XmlDocument document;
    QCOMPARE(parseXml(content, document), accepted);
    QCOMPARE(document.documentElement().isNull(), !accepted);
}

// What the reader would refuse or misread is never written: the write fails with a reason and a
// save leaves the earlier file as it was.
void TestLatin1XmlFile::unwritableDocumentsAreRefused_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("instruction");
    QTest::addColumn<QString>("comment");
    const QString ok = QStringLiteral("Ok");
    QTest::newRow("tag with a space") << QStringLiteral("Bad Tag") << ok << QString() << QString();
    QTest::newRow("tag starting with a digit") << QStringLiteral("1Tag") << ok << QString() << QString();
    QTest::newRow("tag beyond Latin-1") << QStringLiteral("T€") << ok << QString() << QString();
    QTest::newRow("empty attribute name") << ok << QString() << QString() << QString();
    QTest::newRow("instruction holding ?>") << ok << ok << QStringLiteral("a ?> b") << QString();
    QTest::newRow("comment holding --") << ok << ok << QString() << QStringLiteral("a -- b");
    QTest::newRow("comment beyond Latin-1") << ok << ok << QString() << QStringLiteral("€");
}

void TestLatin1XmlFile::unwritableDocumentsAreRefused()
{
    QFETCH(QString, tag);
    QFETCH(QString, attribute);
    QFETCH(QString, instruction);
    QFETCH(QString, comment);
    XmlDocument document;
    if (!instruction.isNull())
        document.appendChild(document.createProcessingInstruction(QStringLiteral("style"), instruction));
    if (!comment.isNull())
        document.appendChild(document.createComment(comment));
    XmlElement root = document.createElement(tag);
    root.setAttribute(attribute, QStringLiteral("1"));
    document.appendChild(root);

    QString error;
    QVERIFY(latin1XmlBytes(document, 1, &error).isEmpty());
    QVERIFY(!error.isEmpty());

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("kept.xml"));
    QFile earlier(path);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("<Kept/>");
    earlier.close();
    QVERIFY(!saveLatin1XmlFile(path, document, 1, &error));
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(earlier.readAll(), QByteArray("<Kept/>"));
}

// A document kept as text (the host's project data keeps the Latin-1 file text decoded) reads
// back with its accented letters, whatever encoding its declaration names.
void TestLatin1XmlFile::textKeptByAHostReadsBackWhole()
{
    const QString name = QStringLiteral("Poutre \u00e9paisse \u00d8 12 \u20ac");
    XmlDocument document;
    XmlElement root = document.createElement(QStringLiteral("VizarudAveRevir"));
    root.setAttribute(QStringLiteral("Name"), name);
    root.appendChild(document.createTextNode(name));
    document.appendChild(root);
    const QString kept = QString::fromLatin1(latin1XmlBytes(document, 1));
    QVERIFY(kept.startsWith(QLatin1String("<?xml")) && kept.contains(QLatin1String("iso-8859-1")));
    XmlDocument read;
    QString error;
    QVERIFY2(parseXmlText(kept, read, &error), qPrintable(error));
    QCOMPARE(read.documentElement().attribute(QStringLiteral("Name")), name);
    QCOMPARE(read.documentElement().text(), name);
    QVERIFY(!parseXmlText(QStringLiteral("<a><b></a>"), read, &error));
    QVERIFY(read.documentElement().isNull());
}

QTEST_GUILESS_MAIN(TestLatin1XmlFile)
#include "tst_latin1xmlfile.moc"
