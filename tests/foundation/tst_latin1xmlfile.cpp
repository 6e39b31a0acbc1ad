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
    void unwritableNamesAndMarkupAreReplaced_data();
    void unwritableNamesAndMarkupAreReplaced();
    void documentsTheReaderAcceptsAreWritten_data();
    void documentsTheReaderAcceptsAreWritten();
    void whitespaceTextsReadBackAsWritten_data();
    void whitespaceTextsReadBackAsWritten();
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

// A document the program builds with names or markup that XML in Latin-1 cannot carry is still
// written, in a form its reader accepts: the name's characters as "_", the markup's as "?".
void TestLatin1XmlFile::unwritableNamesAndMarkupAreReplaced_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("instruction");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("writtenTag");
    QTest::addColumn<QStringList>("writtenAttributes");
    QTest::addColumn<QByteArray>("writtenMarkup");
    const QString ok = QStringLiteral("Ok");
    QTest::newRow("tag with a space") << QStringLiteral("Bad Tag") << ok << QString() << QString()
                                      << QStringLiteral("Bad_Tag") << QStringList{ok} << QByteArray();
    QTest::newRow("tag starting with a digit") << QStringLiteral("1Tag") << ok << QString() << QString()
                                               << QStringLiteral("_1Tag") << QStringList{ok} << QByteArray();
    QTest::newRow("tag beyond Latin-1") << QStringLiteral("T\u20ac") << ok << QString() << QString()
                                        << QStringLiteral("T_") << QStringList{ok} << QByteArray();
    QTest::newRow("empty attribute name") << ok << QString() << QString() << QString() << ok << QStringList{}
                                          << QByteArray();
    QTest::newRow("attribute name with @") << ok << QStringLiteral("a@b") << QString() << QString() << ok
                                           << QStringList{QStringLiteral("a_b")} << QByteArray();
    QTest::newRow("instruction holding ?>") << ok << ok << QStringLiteral("a ?> b") << QString() << ok
                                            << QStringList{ok} << QByteArray("<?style a ? > b?>");
    QTest::newRow("instruction beyond Latin-1") << ok << ok << QStringLiteral("\u20ac\u00e9") << QString() << ok
                                                << QStringList{ok} << QByteArray("<?style ?\xe9?>");
    QTest::newRow("comment holding --") << ok << ok << QString() << QStringLiteral("a -- b-") << ok
                                        << QStringList{ok} << QByteArray("<!--a - - b- -->");
    QTest::newRow("comment beyond Latin-1") << ok << ok << QString() << QStringLiteral("\u20ac\x01") << ok
                                            << QStringList{ok} << QByteArray("<!--?" "?-->");
}

void TestLatin1XmlFile::unwritableNamesAndMarkupAreReplaced()
{
    QFETCH(QString, tag);
    QFETCH(QString, attribute);
    QFETCH(QString, instruction);
    QFETCH(QString, comment);
    QFETCH(QString, writtenTag);
    QFETCH(QStringList, writtenAttributes);
    QFETCH(QByteArray, writtenMarkup);
    XmlDocument document;
    if (!instruction.isNull())
        document.appendChild(document.createProcessingInstruction(QStringLiteral("style"), instruction));
    if (!comment.isNull())
        document.appendChild(document.createComment(comment));
    XmlElement root = document.createElement(tag);
    root.setAttribute(attribute, QStringLiteral("1"));
    document.appendChild(root);

    QString error = QStringLiteral("not cleared");
    const QByteArray bytes = latin1XmlBytes(document, 1, &error);
    QVERIFY(error.isEmpty());
    QVERIFY(bytes.contains(writtenMarkup));
    XmlDocument read;
    QVERIFY2(parseXml(bytes, read, &error), qPrintable(error + QLatin1Char(' ') + QString::fromLatin1(bytes)));
    QCOMPARE(read.documentElement().tagName(), writtenTag);
    QStringList names;
    for (const XmlElement::Attribute &written : read.documentElement().attributes())
        names << written.first;
    QCOMPARE(names, writtenAttributes);
    // Written once so, the document writes the same bytes again.
    QCOMPARE(latin1XmlBytes(read, 1), bytes);
}

// What the reader accepts, the writer writes: a document read from outside saves and reads back
// (the program keeps such documents, a connection's result among them).
void TestLatin1XmlFile::documentsTheReaderAcceptsAreWritten_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("tag");
    QTest::newRow("comment beyond Latin-1") << QByteArray("<Root><!-- \xe2\x82\xac --><A>1</A></Root>") << "Root";
    QTest::newRow("instruction beyond Latin-1") << QByteArray("<?pi \xe2\x82\xac?><Root/>") << "Root";
    QTest::newRow("tag beyond Latin-1") << QByteArray("<R\xc5\x93t/>") << "R_t";
    QTest::newRow("attribute beyond Latin-1") << QByteArray("<Root \xc5\x93=\"1\"/>") << "Root";
    QTest::newRow("control reference in text") << QByteArray("<Root>&#x9;&#xD;</Root>") << "Root";
}

void TestLatin1XmlFile::documentsTheReaderAcceptsAreWritten()
{
    QFETCH(QByteArray, source);
    QFETCH(QString, tag);
    XmlDocument document;
    QString error;
    QVERIFY2(parseXml(source, document, &error), qPrintable(error));
    const QByteArray bytes = latin1XmlBytes(document, 1, &error);
    XmlDocument read;
    QVERIFY2(parseXml(bytes, read, &error), qPrintable(error + QLatin1Char(' ') + QString::fromLatin1(bytes)));
    QCOMPARE(read.documentElement().tagName(), tag);
    QCOMPARE(read.documentElement().text(), document.documentElement().text());
}

// A text of blanks alone is an element's value, kept as written; blanks between elements are
// indentation.
void TestLatin1XmlFile::whitespaceTextsReadBackAsWritten_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("one blank") << QStringLiteral(" ");
    QTest::newRow("blanks") << QStringLiteral("   ");
    QTest::newRow("tab and line feed") << QStringLiteral("\t\n ");
    QTest::newRow("carriage return") << QStringLiteral("\r");
}

void TestLatin1XmlFile::whitespaceTextsReadBackAsWritten()
{
    QFETCH(QString, text);
    XmlDocument document;
    XmlElement root = document.createElement(QStringLiteral("Settings"));
    XmlElement value = document.createElement(QStringLiteral("DefaultMat"));
    value.appendChild(document.createTextNode(text));
    root.appendChild(value);
    root.appendChild(document.createElement(QStringLiteral("Empty")));
    document.appendChild(root);
    const QByteArray bytes = latin1XmlBytes(document, 1);
    XmlDocument read;
    QString error;
    QVERIFY2(parseXml(bytes, read, &error), qPrintable(error));
    const XmlElement settings = read.documentElement();
    QCOMPARE(settings.firstChildElement().tagName(), QStringLiteral("DefaultMat"));
    QCOMPARE(settings.firstChildElement().text(), text);
    // The indentation between the elements is not text.
    QCOMPARE(settings.childCount(), 2);
    QVERIFY(settings.firstChildElement().nextSiblingElement().text().isNull()
            || settings.firstChildElement().nextSiblingElement().text().isEmpty());
    QCOMPARE(latin1XmlBytes(read, 1), bytes);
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
