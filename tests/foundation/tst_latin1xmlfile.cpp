/*
 * Tests the Latin-1 XML writer, latin1XmlBytes, against its readers, parseXml and parseXmlText,
 * and the node API they share. Most tests build or parse a document, write it, read the bytes back
 * and compare names, texts and trees. They then write the read document again and expect the same
 * bytes, so one save settles the form. Characters and names that XML in Latin-1 cannot carry are
 * expected to be replaced, each replacement logged once on the foundation category that
 * FoundationLog captures. The last test times attribute setting with the thread's processor clock
 * to keep it linear.
 */
#include "foundation/services/Latin1XmlFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <limits>
#include <utility>

#include <time.h>

namespace {

// The lines logged through vantrel.foundation while it lives.
class FoundationLog
{
public:
    // Installs its handler and keeps the one before, which the destructor puts back. Creating one
    // clears lines left by an earlier instance. Copying is deleted, since two copies would restore
    // the handler twice.
    FoundationLog() : m_previous(qInstallMessageHandler(&FoundationLog::keep)) { lines().clear(); }
    ~FoundationLog() { qInstallMessageHandler(m_previous); }
    FoundationLog(const FoundationLog &) = delete;
    FoundationLog &operator=(const FoundationLog &) = delete;

    // The lines logged since the last call.
    QStringList take() { return std::exchange(lines(), QStringList()); }

private:
    // Held in a function-local static because a message handler is a plain function with no
    // instance to reach.
    static QStringList &lines()
    {
        static QStringList kept;
        return kept;
    }
    // Only messages of the "vantrel.foundation" category are kept. Others are dropped while the
    // object lives; they are not passed to the previous handler.
    static void keep(QtMsgType, const QMessageLogContext &context, const QString &message)
    {
        if (qstrcmp(context.category, "vantrel.foundation") == 0)
            lines() << message;
    }

    QtMessageHandler m_previous;
};

// Pairs are written as "name=value", such as "a_b_2=1", in the order attributes() gives them,
// which the tests take as document order.
QStringList attributePairs(const XmlElement &element)
{
    QStringList pairs;
    for (const XmlElement::Attribute &attribute : element.attributes())
        pairs << attribute.first + QLatin1Char('=') + attribute.second;
    return pairs;
}

// The processor time of this thread in nanoseconds: unlike the wall clock, it leaves out the
// time other processes of a busy machine take.
qint64 threadTime()
{
    // For example, 2 s and 5 ns give 2000000005.
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The processor time that setting `count` new attributes on one element takes.
qint64 timeToSetAttributes(int count)
{
    // Each name a0, a1, ... is new, so every call adds an attribute. Only the loop is timed, not
    // building the document.
    XmlDocument document;
    XmlElement element = document.createElement(QStringLiteral("Many"));
    const qint64 start = threadTime();
    for (int i = 0; i < count; ++i)
        element.setAttribute(QStringLiteral("a%1").arg(i), i);
    const qint64 time = threadTime() - start;
    // Checks that every attribute was kept, so the time measured is for setting all of them;
    // qFatal ends the run otherwise.
    if (element.attributes().size() != count)
        qFatal("attributes lost");
    return time;
}

// The tree below a node as one line: elements with their attributes and their children, texts
// (adjacent ones as one, as a reader sees them), comments and instructions.
QString treeOf(const XmlNode &node)
{
    // For example, an element x with k="1" holding texts "a" and "b" and then a comment c gives <x
    // k="1">'ab'<!--c--></x>. The texts meet in one quoted run because flushText runs only before
    // a node that is not text, and at the end.
    QString tree;
    QString text;
    const auto flushText = [&] {
        if (!text.isEmpty())
            tree += QLatin1Char('\'') + text + QLatin1Char('\'');
        text.clear();
    };
    for (XmlNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isText()) {
            text += child.nodeValue();
            continue;
        }
        flushText();
        if (child.isComment()) {
            tree += QStringLiteral("<!--%1-->").arg(child.nodeValue());
        } else if (child.isProcessingInstruction()) {
            tree += QStringLiteral("<?%1 %2?>").arg(child.nodeName(), child.nodeValue());
        } else {
            const XmlElement element = child.toElement();
            tree += QLatin1Char('<') + element.tagName();
            for (const XmlElement::Attribute &attribute : element.attributes())
                tree += QLatin1Char(' ') + attribute.first + QStringLiteral("=\"") + attribute.second + QLatin1Char('"');
            tree += QLatin1Char('>') + treeOf(element) + QStringLiteral("</") + element.tagName() + QLatin1Char('>');
        }
    }
    flushText();
    return tree;
}

// The first element of the tag below the node, in document order.
XmlElement firstElementNamed(const XmlNode &node, const QString &tag)
{
    // Searches depth first: a child's subtree is searched before its next sibling. A null element
    // is returned when nothing matches.
    for (XmlNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (!child.isElement())
            continue;
        if (child.nodeName() == tag)
            return child.toElement();
        const XmlElement below = firstElementNamed(child, tag);
        if (!below.isNull())
            return below;
    }
    return XmlElement();
}

} // namespace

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
    void blanksBesideTextAndMarkupAreText_data();
    void blanksBesideTextAndMarkupAreText();
    void writtenTreesReadBackAsTheyWere_data();
    void writtenTreesReadBackAsTheyWere();
    void everyLatin1CharacterInANameIsWrittenReadably_data();
    void everyLatin1CharacterInANameIsWrittenReadably();
    void instructionTargetsAreWrittenReadably_data();
    void instructionTargetsAreWrittenReadably();
    void collidingAttributeNamesAreBothKept_data();
    void collidingAttributeNamesAreBothKept();
    void manyAttributesKeepTheirOrder();
    void nodesMoveWithinAndBetweenDocuments();
    void longTextsReadBackWhole_data();
    void longTextsReadBackWhole();
    void settingAttributesTakesLinearTime();
};

void TestLatin1XmlFile::unwritableCharactersReadBackAsReplacement_data()
{
    // Each row writes one string as both an attribute value and a text. readBack is what should
    // come back, and replaced is the count of characters replaced in each place. An escape
    // control, U+FFFF, U+FFFE and an unpaired surrogate cannot be carried. A character beyond
    // Latin-1 still can, with nothing logged.
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("readBack");
    QTest::addColumn<int>("replaced");
    const QString fffd(QChar(0xFFFD));
    QTest::newRow("escape") << QStringLiteral("S235\x1b") << QStringLiteral("S235") + fffd << 1;
    QTest::newRow("U+FFFF") << QString(QChar(0xFFFF)) << fffd << 1;
    QTest::newRow("U+FFFE twice") << QString(2, QChar(0xFFFE)) << QString(2, QChar(0xFFFD)) << 2;
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + QLatin1Char('x') << fffd + QLatin1Char('x') << 1;
    QTest::newRow("beyond Latin-1") << QStringLiteral("\u20ac") << QStringLiteral("\u20ac") << 0;
}

void TestLatin1XmlFile::unwritableCharactersReadBackAsReplacement()
{
    QFETCH(QString, written);
    QFETCH(QString, readBack);
    QFETCH(int, replaced);
    FoundationLog log;
    XmlDocument document;
    XmlElement root = document.createElement(QStringLiteral("Mat"));
    root.setAttribute(QStringLiteral("Name"), written);
    root.appendChild(document.createTextNode(written));
    document.appendChild(root);
    const QByteArray bytes = latin1XmlBytes(document);
    QVERIFY(!bytes.isEmpty());
    // With replacements, two lines are logged in this order, attribute then text, each with the
    // count for its own place. The "U+FFFE twice" row gives 2 in both.
    QStringList logged;
    if (replaced > 0) {
        const QString line = QStringLiteral("latin1XmlBytes: %1 character(s) XML cannot carry in the %2 written as U+FFFD");
        logged << line.arg(replaced).arg(QStringLiteral("attribute \"Name\" of <Mat>"))
               << line.arg(replaced).arg(QStringLiteral("text of <Mat>"));
    }
    QCOMPARE(log.take(), logged);
    XmlDocument read;
    QString error;
    // The bytes with replacements must still parse; QVERIFY2 prints the reader's error otherwise.
    QVERIFY2(parseXml(bytes, read, &error), qPrintable(error));
    QCOMPARE(read.documentElement().attribute(QStringLiteral("Name")), readBack);
    QCOMPARE(read.documentElement().text(), readBack);
}

void TestLatin1XmlFile::namespacesAndInstructionsSurviveASave()
{
    // The source has an encoding declaration, a processing instruction before the root, and a
    // namespace prefix with its declaration.
    const QByteArray source("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n"
                            "<?style href=\"a.xsl\"?>\n"
                            "<v:Root xmlns:v=\"urn:v\" v:k=\"1\"><v:Item>t</v:Item></v:Root>");
    XmlDocument first;
    QString error;
    QVERIFY2(parseXml(source, first, &error), qPrintable(error));
    const QByteArray once = latin1XmlBytes(first);
    XmlDocument second;
    QVERIFY2(parseXml(once, second, &error), qPrintable(error));
    // The second write matching the first shows that the form is stable after one save.
    QCOMPARE(latin1XmlBytes(second), once);
    QVERIFY(once.contains("<?style href=\"a.xsl\"?>"));
    const XmlElement root = second.documentElement();
    // Prefixed names come back as written, prefix included, and the namespace declaration reads as
    // an ordinary attribute.
    QCOMPARE(root.tagName(), QStringLiteral("v:Root"));
    QCOMPARE(root.attribute(QStringLiteral("xmlns:v")), QStringLiteral("urn:v"));
    QCOMPARE(root.attribute(QStringLiteral("v:k")), QStringLiteral("1"));
    QCOMPARE(root.firstChildElement(QStringLiteral("v:Item")).text(), QStringLiteral("t"));
}

void TestLatin1XmlFile::nestingBeyondTheLimitIsRefused_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("accepted");
    // maximumXmlDepth is the deepest nesting the reader takes. One level more is refused, as is
    // fifty times as deep.
    QTest::newRow("at the limit") << maximumXmlDepth << true;
    QTest::newRow("one deeper") << maximumXmlDepth + 1 << false;
    QTest::newRow("far deeper") << maximumXmlDepth * 50 << false;
}

void TestLatin1XmlFile::nestingBeyondTheLimitIsRefused()
{
    QFETCH(int, depth);
    QFETCH(bool, accepted);
    // For depth 2 this gives <a><a></a></a>.
    const QByteArray content = QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
    XmlDocument document;
    QCOMPARE(parseXml(content, document), accepted);
    // A refused read leaves the document with no element.
    QCOMPARE(document.documentElement().isNull(), !accepted);
}

// A document the program builds with names or markup that XML in Latin-1 cannot carry is still
// written, in a form its reader accepts: the name's characters as "_", the markup's as "?".
void TestLatin1XmlFile::unwritableNamesAndMarkupAreReplaced_data()
{
    // The first columns give what the program sets: tag, attribute name, instruction data and
    // comment. The rest give the tag and attribute names expected after reading back, a piece of
    // markup the bytes must hold, and the one line expected in the log. A null QString means that
    // part is not added. An empty writtenMarkup always passes the contains check.
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("instruction");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("writtenTag");
    QTest::addColumn<QStringList>("writtenAttributes");
    QTest::addColumn<QByteArray>("writtenMarkup");
    QTest::addColumn<QString>("logged");
    const QString ok = QStringLiteral("Ok");
    QTest::newRow("tag with a space") << QStringLiteral("Bad Tag") << ok << QString() << QString()
                                      << QStringLiteral("Bad_Tag") << QStringList{ok} << QByteArray()
                                      << "element <Bad Tag> written as <Bad_Tag>";
    // A first character that cannot begin a name, such as a digit, is kept with "_" added before
    // it. A character allowed nowhere in a name, such as the space, is replaced.
    QTest::newRow("tag starting with a digit") << QStringLiteral("1Tag") << ok << QString() << QString()
                                               << QStringLiteral("_1Tag") << QStringList{ok} << QByteArray()
                                               << "element <1Tag> written as <_1Tag>";
    QTest::newRow("tag beyond Latin-1") << QStringLiteral("T\u20ac") << ok << QString() << QString()
                                        << QStringLiteral("T_") << QStringList{ok} << QByteArray()
                                        << "element <T\u20ac> written as <T_>";
    QTest::newRow("empty attribute name") << ok << QString() << QString() << QString() << ok << QStringList{}
                                          << QByteArray() << "attribute without a name of <Ok> left out";
    QTest::newRow("attribute name with @") << ok << QStringLiteral("a@b") << QString() << QString() << ok
                                           << QStringList{QStringLiteral("a_b")} << QByteArray()
                                           << "attribute \"a@b\" of <Ok> written as \"a_b\"";
    // Traced: in the instruction data "a ?> b", a space goes between ? and >. In a comment, each
    // "--" gets a space between its dashes, and so does a final "-" before the closing "-->".
    QTest::newRow("instruction holding ?>") << ok << ok << QStringLiteral("a ?> b") << QString() << ok
                                            << QStringList{ok} << QByteArray("<?style a ? > b?>")
                                            << "processing instruction <?style a ?> b?> written as <?style a ? > b?>";
    QTest::newRow("instruction beyond Latin-1") << ok << ok << QStringLiteral("\u20ac\u00e9") << QString() << ok
                                                << QStringList{ok} << QByteArray("<?style ?\xe9?>")
                                                << "processing instruction <?style \u20ac\u00e9?> written as <?style ?\u00e9?>";
    QTest::newRow("comment holding --") << ok << ok << QString() << QStringLiteral("a -- b-") << ok
                                        << QStringList{ok} << QByteArray("<!--a - - b- -->")
                                        << "comment <!--a -- b---> written as <!--a - - b- -->";
    QTest::newRow("comment beyond Latin-1") << ok << ok << QString() << QStringLiteral("\u20ac\x01") << ok
                                            << QStringList{ok} << QByteArray("<!--?" "?-->")
                                            << "comment <!--\u20ac\x01--> written as <!--?" "?-->";
    // A reader makes a line feed of every line end, and takes the blanks after a target for the
    // separator: written so, the second save is the first.
    QTest::newRow("comment holding carriage returns")
        << ok << ok << QString() << QStringLiteral("a\r\nb\rc") << ok << QStringList{ok}
        << QByteArray("<!--a\nb\nc-->") << "comment <!--a\r\nb\rc--> written as <!--a\nb\nc-->";
    QTest::newRow("instruction starting with blanks")
        << ok << ok << QStringLiteral("  \tx y ") << QString() << ok << QStringList{ok}
        << QByteArray("<?style x y ?>") << "processing instruction <?style   \tx y ?> written as <?style x y ?>";
    QTest::newRow("instruction of blanks only")
        << ok << ok << QStringLiteral("  ") << QString() << ok << QStringList{ok} << QByteArray("<?style?>")
        << "processing instruction <?style   ?> written as <?style?>";
    QTest::newRow("instruction holding a carriage return")
        << ok << ok << QStringLiteral("a\rb") << QString() << ok << QStringList{ok} << QByteArray("<?style a\nb?>")
        << "processing instruction <?style a\rb?> written as <?style a\nb?>";
    // Letters of Latin-1 that are no name characters.
    QTest::newRow("tag with the ordinals and the micro sign")
        << QStringLiteral("N\u00ba\u00aa\u00b5m") << ok << QString() << QString() << QStringLiteral("N___m")
        << QStringList{ok} << QByteArray() << "element <N\u00ba\u00aa\u00b5m> written as <N___m>";
    QTest::newRow("attribute starting with the micro sign")
        << ok << QStringLiteral("\u00b5m") << QString() << QString() << ok << QStringList{QStringLiteral("_m")}
        << QByteArray() << "attribute \"\u00b5m\" of <Ok> written as \"_m\"";
    // A name cannot start with a colon, so "_" goes before it. Only the first colon stays and
    // later ones become "_". A colon at the end gets "_" after it.
    QTest::newRow("tag starting with a colon") << QStringLiteral(":Tag") << ok << QString() << QString()
                                               << QStringLiteral("_:Tag") << QStringList{ok} << QByteArray()
                                               << "element <:Tag> written as <_:Tag>";
    QTest::newRow("tag with two colons") << QStringLiteral("a:b:c") << ok << QString() << QString()
                                         << QStringLiteral("a:b_c") << QStringList{ok} << QByteArray()
                                         << "element <a:b:c> written as <a:b_c>";
    QTest::newRow("attribute ending in a colon") << ok << QStringLiteral("a:") << QString() << QString() << ok
                                                 << QStringList{QStringLiteral("a:_")} << QByteArray()
                                                 << "attribute \"a:\" of <Ok> written as \"a:_\"";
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
    QFETCH(QString, logged);
    FoundationLog log;
    XmlDocument document;
    // The instruction and the comment go before the root, at document level.
    if (!instruction.isNull())
        document.appendChild(document.createProcessingInstruction(QStringLiteral("style"), instruction));
    if (!comment.isNull())
        document.appendChild(document.createComment(comment));
    XmlElement root = document.createElement(tag);
    root.setAttribute(attribute, QStringLiteral("1"));
    document.appendChild(root);

    // Exactly one line is logged per row, prefixed with the writer's name.
    const QByteArray bytes = latin1XmlBytes(document, 1);
    QVERIFY(bytes.contains(writtenMarkup));
    QCOMPARE(log.take(), QStringList{QStringLiteral("latin1XmlBytes: ") + logged});
    XmlDocument read;
    QString error;
    QVERIFY2(parseXml(bytes, read, &error), qPrintable(error + QLatin1Char(' ') + QString::fromLatin1(bytes)));
    QCOMPARE(read.documentElement().tagName(), writtenTag);
    QStringList names;
    for (const XmlElement::Attribute &written : read.documentElement().attributes())
        names << written.first;
    QCOMPARE(names, writtenAttributes);
    // Written once so, the document writes the same bytes again, with nothing left to change.
    QCOMPARE(latin1XmlBytes(read, 1), bytes);
    // Nothing is logged on the second write, so the replaced names and markup are themselves
    // writable.
    QCOMPARE(log.take(), QStringList());
}

// What the reader accepts, the writer writes: a document read from outside saves and reads back
// (the program keeps such documents, a connection's result among them).
void TestLatin1XmlFile::documentsTheReaderAcceptsAreWritten_data()
{
    // Each source is one the reader accepts. tag is the root's name after a save and a read, so
    // "tag beyond Latin-1" comes back with "_" in place of the character. The last row gives a tab
    // and a carriage return as references in text.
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
    const QByteArray bytes = latin1XmlBytes(document, 1);
    XmlDocument read;
    QVERIFY2(parseXml(bytes, read, &error), qPrintable(error + QLatin1Char(' ') + QString::fromLatin1(bytes)));
    QCOMPARE(read.documentElement().tagName(), tag);
    // The root's text must come through as well, which the control reference row checks.
    QCOMPARE(read.documentElement().text(), document.documentElement().text());
}

// A text of blanks alone is an element's value, kept as written; blanks between elements are
// indentation.
void TestLatin1XmlFile::whitespaceTextsReadBackAsWritten_data()
{
    // The texts are blanks only, down to a single carriage return.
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
    // The empty sibling makes Settings hold two elements, so its children are laid out and the
    // test can tell layout from value.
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
    // The empty element's text may read as null or as empty; both are accepted.
    QVERIFY(settings.firstChildElement().nextSiblingElement().text().isNull()
            || settings.firstChildElement().nextSiblingElement().text().isEmpty());
    QCOMPARE(latin1XmlBytes(read, 1), bytes);
}

// A document kept as text (the host's project data keeps the Latin-1 file text decoded) reads
// back with its accented letters, whatever encoding its declaration names.
void TestLatin1XmlFile::textKeptByAHostReadsBackWhole()
{
    // The name mixes Latin-1 letters with a character beyond Latin-1, and goes into both the
    // attribute and the text.
    const QString name = QStringLiteral("Poutre \u00e9paisse \u00d8 12 \u20ac");
    XmlDocument document;
    XmlElement root = document.createElement(QStringLiteral("VizarudAveRevir"));
    root.setAttribute(QStringLiteral("Name"), name);
    root.appendChild(document.createTextNode(name));
    document.appendChild(root);
    // Decoding the bytes as Latin-1 gives a QString whose declaration still names iso-8859-1,
    // which parseXmlText must get past.
    const QString kept = QString::fromLatin1(latin1XmlBytes(document, 1));
    QVERIFY(kept.startsWith(QLatin1String("<?xml")) && kept.contains(QLatin1String("iso-8859-1")));
    XmlDocument read;
    QString error;
    QVERIFY2(parseXmlText(kept, read, &error), qPrintable(error));
    QCOMPARE(read.documentElement().attribute(QStringLiteral("Name")), name);
    QCOMPARE(read.documentElement().text(), name);
    // read holds a document at this point, yet after the refused parse it has no element: a failed
    // read clears its target.
    QVERIFY(!parseXmlText(QStringLiteral("<a><b></a>"), read, &error));
    QVERIFY(read.documentElement().isNull());
}

// White space is indentation only between two pieces of markup in an element that holds child
// elements; anywhere else it is text, and reads back as written.
void TestLatin1XmlFile::blanksBesideTextAndMarkupAreText_data()
{
    // text is the root's text() after reading, and children is its child count. In the last row,
    // the "\n " before the CDATA section and the " " after it lie beside text, so both are kept.
    // The "\n" between <g/> and </f> lies between two pieces of markup and is dropped, which gives
    // four children and the text "\n x ". In the row before it, every blank lies between markup,
    // leaving only the comment and g.
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("children");
    QTest::newRow("blanks around a CDATA section") << QByteArray("<f>  <![CDATA[x]]>  </f>") << "  x  " << 3;
    QTest::newRow("blanks between CDATA sections") << QByteArray("<f><![CDATA[a]]> <![CDATA[b]]></f>") << "a b" << 3;
    QTest::newRow("blanks around a comment") << QByteArray("<f>  <!--c-->\t</f>") << "  \t" << 3;
    QTest::newRow("text and blanks around a comment") << QByteArray("<f>a<!--c-->  </f>") << "a  " << 3;
    QTest::newRow("blanks around an instruction") << QByteArray("<f> <?pi d?> </f>") << "  " << 3;
    QTest::newRow("indentation around a comment among elements")
        << QByteArray("<f>\n <!--c-->\n <g/>\n</f>") << "" << 2;
    QTest::newRow("blanks around a CDATA section among elements")
        << QByteArray("<f>\n <![CDATA[x]]> <g/>\n</f>") << "\n x " << 4;
}

void TestLatin1XmlFile::blanksBesideTextAndMarkupAreText()
{
    QFETCH(QByteArray, source);
    QFETCH(QString, text);
    QFETCH(int, children);
    XmlDocument document;
    QString error;
    QVERIFY2(parseXml(source, document, &error), qPrintable(error));
    QCOMPARE(document.documentElement().text(), text);
    QCOMPARE(document.documentElement().childCount(), children);
    // Saved, the blanks are kept.
    const QByteArray bytes = latin1XmlBytes(document, 1);
    XmlDocument read;
    QVERIFY2(parseXml(bytes, read, &error), qPrintable(error + QLatin1Char(' ') + QString::fromLatin1(bytes)));
    QCOMPARE(read.documentElement().text(), text);
    QCOMPARE(latin1XmlBytes(read, 1), bytes);
}

// What the writer writes reads back as the same tree with the same texts, and saves to the same
// bytes: the writer lays out only elements that hold child elements, where the reader drops the
// layout again.
void TestLatin1XmlFile::writtenTreesReadBackAsTheyWere_data()
{
    // Comments and instructions sit before, after or around the text of v. In one row they sit
    // among Joint's elements, beside a text "t" directly in Joint.
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("grade"); // the text of the element <v>
    QTest::newRow("comment before the grade") << QByteArray("<Joint><v><!--grade-->S 355</v></Joint>") << "S 355";
    QTest::newRow("comment after the grade") << QByteArray("<Joint><v>S 355<!--c--></v></Joint>") << "S 355";
    QTest::newRow("instruction alone") << QByteArray("<Joint><v><?p d?></v></Joint>") << "";
    QTest::newRow("comment and instruction") << QByteArray("<Joint><v><!--c--><?p d?></v></Joint>") << "";
    QTest::newRow("blanks around a comment") << QByteArray("<Joint><v> <!--c-->S 355 </v></Joint>") << " S 355 ";
    QTest::newRow("the document element itself") << QByteArray("<v><!--grade-->S 355</v>") << "S 355";
    QTest::newRow("markup among elements")
        << QByteArray("<Joint><!--a--><v>S 355<?p d?></v>t<!--b--><w/><?q?></Joint>") << "S 355";
    QTest::newRow("deeper") << QByteArray("<Joint><Plate><v><!--grade-->S 355<!--c--></v></Plate></Joint>") << "S 355";
}

void TestLatin1XmlFile::writtenTreesReadBackAsTheyWere()
{
    QFETCH(QByteArray, source);
    QFETCH(QString, grade);
    XmlDocument document;
    QString error;
    QVERIFY2(parseXml(source, document, &error), qPrintable(error));
    const QByteArray bytes = latin1XmlBytes(document, 1);
    XmlDocument read;
    QVERIFY2(parseXml(bytes, read, &error), qPrintable(error + QLatin1Char(' ') + QString::fromLatin1(bytes)));
    // treeOf merges adjacent texts, so this compares what a reader sees, not how the text nodes
    // happen to be split.
    QCOMPARE(treeOf(read), treeOf(document));
    const XmlElement v = firstElementNamed(read, QStringLiteral("v"));
    QVERIFY(!v.isNull());
    QCOMPARE(v.text(), grade);
    // Compares the document element's text too, which matters for the row where "t" sits directly
    // in Joint.
    QCOMPARE(read.documentElement().text(), document.documentElement().text());
    QCOMPARE(latin1XmlBytes(read, 1), bytes);
}

// Whatever character of Latin-1 a name holds, at its start or inside, the file written reads
// back.
void TestLatin1XmlFile::everyLatin1CharacterInANameIsWrittenReadably_data()
{
    QTest::addColumn<int>("place"); // 0 tag, 1 attribute name, 2 instruction target
    QTest::addColumn<bool>("first");
    QTest::newRow("tag, first") << 0 << true;
    QTest::newRow("tag, inside") << 0 << false;
    QTest::newRow("attribute, first") << 1 << true;
    QTest::newRow("attribute, inside") << 1 << false;
    QTest::newRow("instruction target, first") << 2 << true;
    QTest::newRow("instruction target, inside") << 2 << false;
}

void TestLatin1XmlFile::everyLatin1CharacterInANameIsWrittenReadably()
{
    QFETCH(int, place);
    QFETCH(bool, first);
    FoundationLog log;
    QStringList refused;
    // Codes 1 to 255, leaving out 0. Each is put first, as in "cn", or inside, as in "ncn", so
    // code 0x41 first gives "An". Every failure is kept as "U+0041: " plus the error, so one run
    // lists all of them.
    for (ushort code = 1; code <= 0xFF; ++code) {
        const QChar c(code);
        const QString name = first ? QString(c) + QLatin1Char('n') : QString(QLatin1Char('n') + c + QLatin1Char('n'));
        XmlDocument document;
        XmlElement root = document.createElement(place == 0 ? name : QStringLiteral("Root"));
        if (place == 1)
            root.setAttribute(name, QStringLiteral("1"));
        if (place == 2)
            root.appendChild(document.createProcessingInstruction(name, QStringLiteral("d")));
        document.appendChild(root);
        const QByteArray bytes = latin1XmlBytes(document, 1);
        XmlDocument read;
        QString error;
        if (!parseXml(bytes, read, &error))
            refused << QStringLiteral("U+%1: %2").arg(code, 4, 16, QLatin1Char('0')).arg(error);
    }
    QCOMPARE(refused, QStringList());
}

// An instruction's target holds no colon, and is "xml" only in the declaration.
void TestLatin1XmlFile::instructionTargetsAreWrittenReadably_data()
{
    // "xml-stylesheet" keeps its name, since only the whole target "xml", in any case, is changed.
    // The ordinal row replaces a first character that cannot start a name.
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("written");
    QTest::newRow("a valid target") << QStringLiteral("style") << QStringLiteral("style");
    QTest::newRow("a colon") << QStringLiteral("p:q") << QStringLiteral("p_q");
    QTest::newRow("the declaration's target") << QStringLiteral("xml") << QStringLiteral("_xml");
    QTest::newRow("the declaration's target in capitals") << QStringLiteral("XmL") << QStringLiteral("_XmL");
    QTest::newRow("a longer name") << QStringLiteral("xml-stylesheet") << QStringLiteral("xml-stylesheet");
    QTest::newRow("the feminine ordinal") << QStringLiteral("\u00aap") << QStringLiteral("_p");
}

void TestLatin1XmlFile::instructionTargetsAreWrittenReadably()
{
    QFETCH(QString, target);
    QFETCH(QString, written);
    XmlDocument document;
    XmlElement root = document.createElement(QStringLiteral("Root"));
    root.appendChild(document.createProcessingInstruction(target, QStringLiteral("d")));
    // The following element makes Root hold child elements, so layout is written around the
    // instruction, and the instruction must still read back as Root's first child.
    root.appendChild(document.createElement(QStringLiteral("Next")));
    document.appendChild(root);
    const QByteArray bytes = latin1XmlBytes(document, 1);
    XmlDocument read;
    QString error;
    QVERIFY2(parseXml(bytes, read, &error), qPrintable(error + QLatin1Char(' ') + QString::fromLatin1(bytes)));
    QCOMPARE(read.documentElement().firstChild().nodeName(), written);
    QCOMPARE(read.documentElement().firstChild().nodeValue(), QStringLiteral("d"));
    QCOMPARE(latin1XmlBytes(read, 1), bytes);
}

// Two attributes whose names are written alike stay two: the one renamed takes a number.
void TestLatin1XmlFile::collidingAttributeNamesAreBothKept_data()
{
    // Rows give the names in the order they are set (values 1, 2, ...), the pairs after reading
    // back, and the log lines. In "a@b before a_b", a_b keeps its name though set second, and a@b
    // takes the first free number, a_b_2. Every attribute keeps its place. In "two renamed alike"
    // nothing holds a_b beforehand, so the first rename takes it without a number.
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QStringList>("logged");
    const QString line = QStringLiteral("latin1XmlBytes: attribute \"%1\" of <Doc> written as \"%2\"");
    QTest::newRow("a@b before a_b") << QStringList{"a@b", "a_b"} << QStringList{"a_b_2=1", "a_b=2"}
                                    << QStringList{line.arg("a@b", "a_b_2")};
    QTest::newRow("a_b before a@b") << QStringList{"a_b", "a@b"} << QStringList{"a_b=1", "a_b_2=2"}
                                    << QStringList{line.arg("a@b", "a_b_2")};
    QTest::newRow("the next number taken") << QStringList{"a@b", "a_b", "a_b_2"}
                                           << QStringList{"a_b_3=1", "a_b=2", "a_b_2=3"}
                                           << QStringList{line.arg("a@b", "a_b_3")};
    QTest::newRow("two renamed alike") << QStringList{"a@b", "a#b", "a$b"} << QStringList{"a_b=1", "a_b_2=2", "a_b_3=3"}
                                       << QStringList{line.arg("a@b", "a_b"), line.arg("a#b", "a_b_2"),
                                                      line.arg("a$b", "a_b_3")};
    // As a document read from outside holds it.
    QTest::newRow("a letter beyond Latin-1") << QStringList{QStringLiteral("a\u03a9b"), "a_b"}
                                             << QStringList{"a_b_2=1", "a_b=2"}
                                             << QStringList{line.arg(QStringLiteral("a\u03a9b"), "a_b_2")};
}

void TestLatin1XmlFile::collidingAttributeNamesAreBothKept()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, written);
    QFETCH(QStringList, logged);
    XmlDocument document;
    XmlElement root = document.createElement(QStringLiteral("Doc"));
    for (int i = 0; i < names.size(); ++i)
        root.setAttribute(names.at(i), i + 1);
    document.appendChild(root);
    // The log is opened after building, so only the writer's lines are compared.
    FoundationLog log;
    const QByteArray bytes = latin1XmlBytes(document, 1);
    QCOMPARE(log.take(), logged);
    XmlDocument read;
    QString error;
    QVERIFY2(parseXml(bytes, read, &error), qPrintable(error + QLatin1Char(' ') + QString::fromLatin1(bytes)));
    QCOMPARE(attributePairs(read.documentElement()), written);
    QCOMPARE(latin1XmlBytes(read, 1), bytes);
}

// Thousands of attributes read, looked up and written in document order; one set again keeps
// its place.
void TestLatin1XmlFile::manyAttributesKeepTheirOrder()
{
    // 7919 shares no factor with 3000, so (i * 7919) % 3000 names each of k0 to k2999 exactly
    // once, in an order other than counting; i = 1 gives k1919.
    constexpr int count = 3000;
    QStringList expected;
    QByteArray source("<Many");
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("k%1").arg((i * 7919) % count);
        source += ' ' + name.toLatin1() + "=\"" + QByteArray::number(i) + '"';
        expected << name + QLatin1Char('=') + QString::number(i);
    }
    source += "/>";
    XmlDocument document;
    QString error;
    QVERIFY2(parseXml(source, document, &error), qPrintable(error));
    XmlElement element = document.documentElement();
    QCOMPARE(attributePairs(element), expected);
    // i = 1234 gives 9772046 % 3000 = 1046, so k1046 holds "1234".
    QCOMPARE(element.attribute(QStringLiteral("k%1").arg((1234 * 7919) % count)), QStringLiteral("1234"));
    QVERIFY(!element.hasAttribute(QStringLiteral("k%1").arg(count)));
    QCOMPARE(element.attribute(QStringLiteral("missing"), QStringLiteral("none")), QStringLiteral("none"));
    // k0 comes from i = 0, the first attribute, so setting it again changes expected[0] in place,
    // while a new name goes at the end.
    element.setAttribute(QStringLiteral("k0"), QStringLiteral("again"));
    expected[0] = QStringLiteral("k0=again");
    element.setAttribute(QStringLiteral("last"), QStringLiteral("new"));
    expected << QStringLiteral("last=new");
    QCOMPARE(attributePairs(element), expected);
    XmlDocument read;
    QVERIFY2(parseXml(latin1XmlBytes(document, 1), read, &error), qPrintable(error));
    QCOMPARE(attributePairs(read.documentElement()), expected);
}

// A node appended elsewhere in its document moves there; one of another document comes over
// with its subtree, leaves its former tree, and stays when that document is gone.
void TestLatin1XmlFile::nodesMoveWithinAndBetweenDocuments()
{
    // Builds the same subtree, with a text, a nested element and a comment, in whichever document
    // it is given, so the two documents can be compared byte for byte.
    const auto buildPart = [](const XmlDocument &document) {
        XmlElement part = document.createElement(QStringLiteral("Part"));
        part.setAttribute(QStringLiteral("a"), QStringLiteral("1"));
        part.setAttribute(QStringLiteral("b"), QString::fromUtf8("\xc3\xa9\xe2\x82\xac"));
        part.appendChild(document.createTextNode(QStringLiteral("text")));
        XmlElement inner = document.createElement(QStringLiteral("Inner"));
        inner.appendChild(document.createComment(QStringLiteral("note")));
        part.appendChild(inner);
        return part;
    };
    XmlDocument reference;
    XmlElement referenceRoot = reference.createElement(QStringLiteral("Root"));
    reference.appendChild(referenceRoot);
    referenceRoot.appendChild(reference.createElement(QStringLiteral("Second")));
    referenceRoot.appendChild(buildPart(reference));

    XmlDocument target;
    XmlElement root = target.createElement(QStringLiteral("Root"));
    target.appendChild(root);
    XmlElement first = target.createElement(QStringLiteral("First"));
    root.appendChild(first);
    root.appendChild(target.createElement(QStringLiteral("Second")));
    // Appending a child already in root moves it to the end: First, Second becomes Second, First.
    root.appendChild(first);
    QCOMPARE(root.firstChildElement().tagName(), QStringLiteral("Second"));
    QCOMPARE(root.lastChildElement().tagName(), QStringLiteral("First"));
    QCOMPARE(root.removeChild(first), XmlNode(first));
    QVERIFY(first.parentNode().isNull());
    QCOMPARE(root.childCount(), 1);
    // Removing a node that has no parent gives a null node.
    QVERIFY(root.removeChild(first).isNull());

    XmlNode moved;
    {
        XmlDocument source;
        XmlElement from = source.createElement(QStringLiteral("From"));
        source.appendChild(from);
        const XmlElement part = buildPart(source);
        from.appendChild(part);
        // Appending a node of another document returns the node now in root. The source loses its
        // child and the handle part is left without a parent, so callers must use the returned
        // node.
        moved = root.appendChild(part);
        QVERIFY(!moved.isNull());
        QCOMPARE(from.childCount(), 0);
        QVERIFY(part.parentNode().isNull());
    }
    // After the source document is gone, the moved node keeps its parent, place and attributes.
    // The target then writes the same bytes as the reference built in place.
    QCOMPARE(moved.parentNode(), XmlNode(root));
    QCOMPARE(root.childAt(1), moved);
    QCOMPARE(moved.toElement().attribute(QStringLiteral("b")), QString::fromUtf8("\xc3\xa9\xe2\x82\xac"));
    QCOMPARE(latin1XmlBytes(target, 1), latin1XmlBytes(reference, 1));
}

void TestLatin1XmlFile::longTextsReadBackWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("neighbours"); // short texts around it
    // neighbours is the number of short texts placed around the long one. Rows cover a long text
    // alone, long texts with characters inside and beyond Latin-1 among many short ones, and an
    // odd length.
    QTest::newRow("Latin-1, alone") << QString(300000, QLatin1Char('a')) << 0;
    QTest::newRow("Latin-1, among short texts")
        << QString(70000, QChar(0xE9)) + QStringLiteral("end") << 20000;
    QTest::newRow("Latin-1 of an odd length, then short texts")
        << QString(70001, QLatin1Char('a')) << 200;
    QTest::newRow("beyond Latin-1, among short texts")
        << QString(90000, QChar(0x20AC)) + QStringLiteral("end") << 20000;
}

// Texts longer or shorter, of Latin-1 or not, read back as they were set, in a document and
// through its file.
void TestLatin1XmlFile::longTextsReadBackWhole()
{
    QFETCH(QString, text);
    QFETCH(int, neighbours);
    XmlDocument document;
    XmlElement root = document.createElement(QStringLiteral("Root"));
    document.appendChild(root);
    const auto appendText = [&](const QString &value) {
        XmlElement element = document.createElement(QStringLiteral("T"));
        element.appendChild(document.createTextNode(value));
        root.appendChild(element);
    };
    QStringList expected;
    for (int i = 0; i < neighbours; ++i)
        expected << QString::number(i * 37) + (i % 2 ? QString(QChar(0x3A9)) : QString());
    for (int i = 0; i < neighbours / 2; ++i)
        appendText(expected.at(i));
    appendText(text);
    for (int i = neighbours / 2; i < neighbours; ++i)
        appendText(expected.at(i));
    // With 200 neighbours, 100 go before the long text, which ends up at index 100 of expected.
    expected.insert(neighbours / 2, text);
    XmlDocument read;
    QString error;
    QVERIFY2(parseXml(latin1XmlBytes(document, 1), read, &error), qPrintable(error));
    // Both the built document and the one read back are checked, so a loss in either the tree or
    // the file shows.
    for (const XmlDocument &kept : {document, read}) {
        QStringList texts;
        for (XmlElement e = kept.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            texts << e.text();
        QCOMPARE(texts.size(), expected.size());
        QVERIFY(texts == expected);
    }
}

// Every attribute a read (or a build) sets takes constant time: four times the attributes take
// about four times as long, not sixteen. (The stream reader's own check for repeated attributes
// is left out of the measure: it compares each attribute with those before it.)
void TestLatin1XmlFile::settingAttributesTakesLinearTime()
{
    // 32 times the attributes take 32 times as long where each is set in constant time, and about
    // 1000 times where each is looked for among the others. Caches and a shared machine can take
    // the linear figure up several times, so the bound lies well between the two.
    constexpr int count = 2000;
    constexpr int factor = 32;
    constexpr int bound = 256;
    // The fewest of a few runs, the two sizes taken in turn.
    qint64 once = std::numeric_limits<qint64>::max();
    // once starts at the largest qint64, so the first run always sets it.
    qint64 more = once;
    for (int run = 0; run < 5; ++run) {
        once = std::min(once, timeToSetAttributes(count));
        more = std::min(more, timeToSetAttributes(factor * count));
    }
    // Clamped to 1 ns, so a clock too coarse to see the small run still gives a nonzero bound. For
    // example, if 2000 attributes take 1 ms, 64000 must take under 256 ms.
    once = std::max<qint64>(once, 1);
    QVERIFY2(more < bound * once, qPrintable(QStringLiteral("%1 attributes in %2 ns, %3 times as many in %4 ns")
                                                 .arg(count).arg(once).arg(factor).arg(more)));
}

// There are no widgets here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestLatin1XmlFile)
#include "tst_latin1xmlfile.moc"
