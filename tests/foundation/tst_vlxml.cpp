/*
 * Checks VLXML, which reads an XML file into a VLXMLNode tree of tag, attribute pairs, children
 * and concatenated text. A malformed or overly deep document gives an empty node without a word to
 * the user. A file that cannot be opened gives an empty node, a debug message and a message-box
 * question on every read, which MessageBoxAnswers records for the tests to count. Further tests
 * pin down cut-off and fuzzed inputs, time and heap use on deep files, and round trips of
 * documents written by saveLatin1XmlFile.
 */
#include "foundation/services/Latin1XmlFile.h"
#include "foundation/services/VLXML.h"
#include "support/MessageBoxAnswers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#if defined(__SANITIZE_ADDRESS__)
#include <cstddef>
// The address sanitizer's count of the bytes the program holds (its allocator interface).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {

// Built on the VANTREL_SOURCE_DIR macro; sample.xml and the regressions folder are read from here.
const QString dataDir = QStringLiteral(VANTREL_SOURCE_DIR "/tests/foundation/data/vlxml");

// A file that cannot be opened gives an empty array, which the callers then catch by its size.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each attribute as "name=value", in the order the node stores them, so comparisons also check
// that order.
QStringList attributePairs(const VLXMLNode &node)
{
    QStringList pairs;
    for (const VLXMLNode::Attribute &attribute : node.attributes)
        pairs << attribute.first + QLatin1Char('=') + attribute.second;
    return pairs;
}

// Comment and processing-instruction children appear as empty strings.
QStringList childTags(const VLXMLNode &node)
{
    QStringList tags;
    for (const VLXMLNode &child : node.children)
        tags << child.tag;
    return tags;
}

// Follows only the first child at each level, counting nodes: <a/> gives 1 and <a><a/></a> gives
// 2.
int depthOf(const VLXMLNode &node)
{
    int depth = 1;
    for (const VLXMLNode *current = &node; !current->children.isEmpty(); current = &current->children.first())
        ++depth;
    return depth;
}

// nested(3) is "<a><a><a></a></a></a>", a well-formed chain of the given depth.
QByteArray nested(int depth)
{
    return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
}

// One random edit of a document: flip a byte, insert markup, delete or duplicate a range.
QByteArray mutate(QByteArray bytes, QRandomGenerator &random)
{
    static const QByteArray fragments[] = {"<", ">", "</", "/>", "&", "&amp;", "\"", "'", "=", "<!--", "-->",
                                        "<![CDATA[", "]]>", "<?", "?>", "&#0;", "&#x110000;", "\xff", "\0"};
    // One to four edits. The loop stops if the bytes run out, since bounded needs a positive
    // bound.
    const int edits = 1 + random.bounded(4);
    for (int i = 0; i < edits && !bytes.isEmpty(); ++i) {
        const int at = random.bounded(bytes.size());
        switch (random.bounded(4)) {
        case 0:
            bytes[at] = char(random.bounded(256));
            break;
        case 1: {
            const QByteArray &fragment = fragments[random.bounded(int(std::size(fragments)))];
            // The "\0" literal makes an empty QByteArray, because its length is taken up to the
            // first NUL, so a single NUL byte is inserted instead.
            bytes.insert(at, fragment.isEmpty() ? QByteArray(1, '\0') : fragment);
            break;
        }
        case 2:
            // Removes 1 to min(16, bytes left) bytes from at. At the last byte, bounded(1) is 0,
            // so exactly one byte goes.
            bytes.remove(at, 1 + random.bounded(qMin(16, bytes.size() - at)));
            break;
        default:
            // Duplicates up to 32 bytes starting at at; mid stops at the end of the data.
            bytes.insert(at, bytes.mid(at, 1 + random.bounded(32)));
            break;
        }
    }
    return bytes;
}

// The stream reader's verdict: XML 1.0 well-formedness (prefixes are names like any other),
// with a document element.
bool isWellFormed(const QByteArray &bytes)
{
    QXmlStreamReader reader(bytes);
    // Namespace processing is off, so an undeclared prefix is not an error here.
    reader.setNamespaceProcessing(false);
    bool element = false;
    // Every token is read while remembering whether any start element came by, so an empty or
    // text-only input counts as not well-formed.
    while (!reader.atEnd())
        element = reader.readNext() == QXmlStreamReader::StartElement || element;
    return element && !reader.hasError();
}

// Bytes the process holds on its heap now.
qint64 heapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    // Uses glibc's count of bytes in chunks in use. Under the address sanitizer, its own allocator
    // replaces malloc, so the sanitizer's count is read instead.
    return qint64(mallinfo2().uordblks);
#endif
}

} // namespace

// dir and fileCount are shared by all test functions, so every file written gets a new name within
// one temporary folder.
class TestVLXML : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before each test function.
    void init();
    void treeOfTheSample();
    void lookupsStopAtTheFirstMatch();
    void smallDocuments_data();
    void smallDocuments();
    void emptyPathGivesEmptyTreeSilently();
    void missingFileTellsTheUserEachTime();
    void malformedFilesGiveEmptyTreeSilently_data();
    void malformedFilesGiveEmptyTreeSilently();
    void everyTruncationGivesEmptyTree();
    void depthLimit();
    void deepTextReadsInLinearTime();
    void deepTextKeepsMemoryLinear();
    void readerCanBeRedirected();
    void fuzzedSamplesNeverCrash();
    void savedDocumentsReadBackAsBuilt_data();
    void savedDocumentsReadBackAsBuilt();

private:
    QString writeFile(const QByteArray &content);
    QTemporaryDir dir;
    int fileCount = 0;
};

void TestVLXML::init()
{
    QVERIFY(dir.isValid());
}

QString TestVLXML::writeFile(const QByteArray &content)
{
    // The counter is increased first, so the first file is file1.xml.
    const QString path = dir.filePath(QStringLiteral("file%1.xml").arg(++fileCount));
    QFile file(path);
    // A write failure ends the whole run at once, since every later read would test the wrong
    // bytes.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void TestVLXML::treeOfTheSample()
{
    MessageBoxAnswers answers;
    // The first argument is the file type that appears in the failure message; the second is the
    // path.
    const VLXMLNode root = VLXML(QStringLiteral("ixa"), dataDir + QStringLiteral("/sample.xml")).read();

    QCOMPARE(root.tag, QStringLiteral("Project"));
    // The namespace declaration is kept as an ordinary attribute, in document order with the
    // others.
    QCOMPARE(attributePairs(root), (QStringList{"Name=Hall", "Version=6.3", "xmlns:e=urn:eskol"}));
    // The comment and the processing instruction stay as empty children; the indentation does not.
    QCOMPARE(childTags(root), (QStringList{"", "Study", "Study", "e:Info", "Empty", ""}));
    QVERIFY(root.children.first().isEmpty());
    QVERIFY(root.children.last().isEmpty());
    // A node's text joins the text of its whole subtree in document order.
    QCOMPARE(root.text(), QStringLiteral("FramePortique Nördtaila < b"));

    // Index 1 is used because index 0 is the comment's empty node.
    const VLXMLNode study = root.children.at(1);
    QCOMPARE(study.text(), QStringLiteral("FramePortique Nördtail"));
    QCOMPARE(childTags(study), QStringList{"Label"});
    QCOMPARE(study.child(QStringLiteral("Label")).text(), QStringLiteral("Portique Nörd"));
    QCOMPARE(study.attribute(QStringLiteral("Type")), QStringLiteral("GHSnowWindSeism"));

    QCOMPARE(root.child(QStringLiteral("e:Info")).text(), QStringLiteral("a < b"));
    const VLXMLNode empty = root.child(QStringLiteral("Empty"));
    QCOMPARE(empty.tag, QStringLiteral("Empty"));
    QVERIFY(empty.attributes.isEmpty() && empty.children.isEmpty() && empty.text().isEmpty());
    // A good file asks the user nothing.
    QVERIFY(answers.asked().isEmpty());
}

void TestVLXML::lookupsStopAtTheFirstMatch()
{
    const VLXMLNode root = VLXML(QStringLiteral("ixa"), dataDir + QStringLiteral("/sample.xml")).read();

    // child() returns only the first Study, whose Id is 1.
    QCOMPARE(root.child(QStringLiteral("Study")).attribute(QStringLiteral("Id")), QStringLiteral("1"));
    QVERIFY(root.hasChild(QStringLiteral("Study")));
    // Lookups are case-sensitive and see direct children only; Label sits one level further down.
    QVERIFY(!root.hasChild(QStringLiteral("study")));
    QVERIFY(!root.hasChild(QStringLiteral("Label")));
    QVERIFY(root.hasChild(QString())); // the comment's empty node
    QVERIFY(root.child(QStringLiteral("Missing")).isEmpty());
    // A missing attribute gives a null string, and "name" misses "Name" by case alone.
    QVERIFY(root.attribute(QStringLiteral("Missing")).isNull());
    QVERIFY(root.attribute(QStringLiteral("name")).isEmpty());
}

void TestVLXML::smallDocuments_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QStringList>("attributes");
    QTest::addColumn<QStringList>("children");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty element") << QByteArray("<Root/>") << "Root" << QStringList{} << QStringList{} << "";
    QTest::newRow("text around a child") << QByteArray("<A x=\"1\"><B>b</B>t</A>") << "A" << QStringList{"x=1"}
                                         << QStringList{"B"} << "bt";
    // Text is gathered depth-first: a, then B's b, D's d and B's e, then c, then f.
    QTest::newRow("text between children") << QByteArray("<A>a<B>b<D>d</D>e</B>c<C/>f</A>") << "A" << QStringList{}
                                           << QStringList{"B", "C"} << "abdecf";
    // Whitespace-only text between elements is dropped, while blanks beside a CDATA section or a
    // comment are kept, as the rows below expect.
    QTest::newRow("indentation only") << QByteArray("<A>\n  <B/>\n  <C/>\n</A>\n") << "A" << QStringList{}
                                      << QStringList{"B", "C"} << "";
    QTest::newRow("comment child") << QByteArray("<A><!-- c --><B>x</B></A>") << "A" << QStringList{}
                                   << QStringList{"", "B"} << "x";
    // Named and numeric references are decoded in attributes and text alike.
    QTest::newRow("entities") << QByteArray("<A v=\"&lt;&amp;&#233;\">&gt;&#x41;</A>") << "A"
                              << QStringList{"v=<&é"} << QStringList{} << ">A";
    // Without a declaration, the bytes are read as UTF-8.
    QTest::newRow("utf-8 by default") << QByteArray("<A>Flèche</A>") << "A" << QStringList{} << QStringList{}
                                      << "Flèche";
    QTest::newRow("blanks around a CDATA section") << QByteArray("<f>  <![CDATA[x]]>  </f>") << "f" << QStringList{}
                                                   << QStringList{} << "  x  ";
    QTest::newRow("blanks around a comment") << QByteArray("<f> <!-- c --> </f>") << "f" << QStringList{}
                                             << QStringList{""} << "  ";
    // Eighteen attributes come back in document order, not sorted by name.
    QTest::newRow("many attributes in document order")
        << QByteArray("<A z=\"1\" b=\"2\" y=\"3\" c=\"4\" x=\"5\" d=\"6\" w=\"7\" e=\"8\" v=\"9\" f=\"10\" u=\"11\" "
                      "g=\"12\" t=\"13\" h=\"14\" s=\"15\" i=\"16\" r=\"17\" j=\"18\"/>")
        << "A"
        << QStringList{"z=1", "b=2", "y=3", "c=4", "x=5", "d=6", "w=7", "e=8", "v=9", "f=10", "u=11", "g=12", "t=13",
                       "h=14", "s=15", "i=16", "r=17", "j=18"}
        << QStringList{} << "";
}

void TestVLXML::smallDocuments()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, tag);
    QFETCH(QStringList, attributes);
    QFETCH(QStringList, children);
    QFETCH(QString, text);

    const VLXMLNode node = VLXML(QStringLiteral("ixa"), writeFile(content)).read();
    QCOMPARE(node.tag, tag);
    QCOMPARE(attributePairs(node), attributes);
    QCOMPARE(childTags(node), children);
    QCOMPARE(node.text(), text);
}

void TestVLXML::emptyPathGivesEmptyTreeSilently()
{
    MessageBoxAnswers answers;
    // An empty path gives an empty node and asks the user nothing.
    QVERIFY(VLXML(QStringLiteral("ixa"), QString()).read().isEmpty());
    QVERIFY(answers.asked().isEmpty());
}

void TestVLXML::missingFileTellsTheUserEachTime()
{
    MessageBoxAnswers answers;
    const QString path = dir.filePath(QStringLiteral("absent.ixa"));
    VLXML reader(QStringLiteral("ixa"), path);

    // Each expected debug message is announced before the read that emits it; Qt Test fails if an
    // announced message does not appear.
    QTest::ignoreMessage(QtDebugMsg, "Fail to Import ixa");
    QVERIFY(reader.read().isEmpty());
    QTest::ignoreMessage(QtDebugMsg, "Fail to Import ixa");
    QVERIFY(reader.read().isEmpty());

    // One question per read: the failure is not remembered between reads.
    QCOMPARE(answers.asked().size(), 2);
    const MessageBoxSeam::Question question = answers.last();
    QCOMPARE(question.text, QStringLiteral("Fail to Import  ") + path);
    // Only an Ok button is offered, and the recorded answer is Ok.
    QCOMPARE(question.buttons, int(QMessageBox::Ok));
    QCOMPARE(question.answer, int(QMessageBox::Ok));

    // A folder does not open as a file either.
    QTest::ignoreMessage(QtDebugMsg, "Fail to Import ixa");
    // The same reader now points at a folder, which fails to open like a missing file and asks a
    // third question.
    reader.setFilePath(dir.path());
    QVERIFY(reader.read().isEmpty());
    QCOMPARE(answers.asked().size(), 3);
}

void TestVLXML::malformedFilesGiveEmptyTreeSilently_data()
{
    QTest::addColumn<QByteArray>("content");

    // Each row must give an empty node without asking anything, unlike a missing file.
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("plain text") << QByteArray("not xml at all");
    QTest::newRow("mismatched tags") << QByteArray("<a><b></a></b>");
    QTest::newRow("two roots") << QByteArray("<a/><b/>");
    QTest::newRow("bad attribute") << QByteArray("<a x=1/>");
    // The length is given explicitly because the data starts with a NUL byte.
    QTest::newRow("binary") << QByteArray("\x00\x01\x02<\xff\xfe>", 7);
    QTest::newRow("control character") << QByteArray("<a>x\x01y</a>");
    QTest::newRow("control character in attribute") << QByteArray("<a v=\"\x1b\"/>");
    // Ten bytes, the embedded NUL included.
    QTest::newRow("NUL") << QByteArray("<a>x\0y</a>", 10);
    QTest::newRow("invalid UTF-8") << QByteArray("<a>\xc3\x28</a>");
    QTest::newRow("unknown encoding") << QByteArray("<?xml version=\"1.0\" encoding=\"x-none\"?><a/>");
    QTest::newRow("duplicate attribute") << QByteArray("<a x=\"1\" x=\"2\"/>");
    QTest::newRow("no space between attributes") << QByteArray("<a x=\"1\"y=\"2\"/>");
    QTest::newRow("unknown XML version") << QByteArray("<?xml version=\"2.0\"?><a/>");
    // Every .xml file in the regressions folder becomes its own row, in name order.
    QDir regressions(dataDir + QStringLiteral("/regressions"));
    const QStringList files = regressions.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    for (const QString &name : files)
        QTest::newRow(qPrintable(QStringLiteral("regression ") + name)) << readBytes(regressions.filePath(name));
}

void TestVLXML::malformedFilesGiveEmptyTreeSilently()
{
    QFETCH(QByteArray, content);

    MessageBoxAnswers answers;
    QVERIFY(VLXML(QStringLiteral("ixa"), writeFile(content)).read().isEmpty());
    QVERIFY(answers.asked().isEmpty());
}

void TestVLXML::everyTruncationGivesEmptyTree()
{
    const QByteArray sample = readBytes(dataDir + QStringLiteral("/sample.xml"));
    // The offset just past the last "</Project>"; qstrlen gives 10.
    const int complete = sample.lastIndexOf("</Project>") + int(qstrlen("</Project>"));
    // If the sample could not be read, lastIndexOf gives -1 and complete is 9, so this check
    // fails.
    QVERIFY(complete > 10);
    const VLXMLNode whole = VLXML(QStringLiteral("ixa"), writeFile(sample)).read();

    MessageBoxAnswers answers;
    // The loop includes cut == size, which is the whole file.
    for (int cut = 0; cut <= sample.size(); ++cut) {
        const VLXMLNode node = VLXML(QStringLiteral("ixa"), writeFile(sample.left(cut))).read();
        // Any cut before the root closes must give an empty node. From there on, only bytes after
        // the root are lost, and the tree must equal the whole file's.
        if (cut < complete) {
            QVERIFY2(node.isEmpty(), qPrintable(QStringLiteral("cut at %1 gave <%2>").arg(cut).arg(node.tag)));
        } else {
            QCOMPARE(node.text(), whole.text());
            QCOMPARE(childTags(node), childTags(whole));
        }
    }
    QVERIFY(answers.asked().isEmpty());
}

void TestVLXML::depthLimit()
{
    // Exactly maximumDepth levels are still read in full.
    const VLXMLNode deepest = VLXML(QStringLiteral("ixa"), writeFile(nested(VLXML::maximumDepth))).read();
    QCOMPARE(depthOf(deepest), VLXML::maximumDepth);

    // One level more already gives an empty node.
    QVERIFY(VLXML(QStringLiteral("ixa"), writeFile(nested(VLXML::maximumDepth + 1))).read().isEmpty());
    // Deep enough to overflow the stack of a recursive parser.
    QVERIFY(VLXML(QStringLiteral("ixa"), writeFile(nested(200000))).read().isEmpty());
    // Opening tags that never close are refused as well.
    QVERIFY(VLXML(QStringLiteral("ixa"), writeFile(QByteArray("<a>").repeated(200000))).read().isEmpty());
}

// Each level's text is made from its child's once: a long text deep down is not copied again
// per level (that took minutes for a file of a few hundred kilobytes).
void TestVLXML::deepTextReadsInLinearTime()
{
    constexpr int depth = 1000;
    // 300 KiB of text under 1000 levels.
    const QByteArray text(300 * 1024, 'x');
    const QString path = writeFile(QByteArray("<a>").repeated(depth) + text + QByteArray("</a>").repeated(depth));
    QElapsedTimer timer;
    timer.start();
    const VLXMLNode root = VLXML(QStringLiteral("ixa"), path).read();
    // Ten seconds; on failure, the elapsed milliseconds are printed.
    QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(depthOf(root), depth);
    QCOMPARE(root.text().size(), text.size());
    // All the text lies at the bottom, so a node two levels down has the same text as the root.
    QCOMPARE(root.children.first().children.first().text(), root.text());
}

// Text at every level of a deep file: each piece is held once, not once per ancestor (a 1 MB
// file of this shape took a gigabyte).
void TestVLXML::deepTextKeepsMemoryLinear()
{
    constexpr int depth = 1000;
    const QByteArray piece(100, 'x');
    const QByteArray open = QByteArray("<a>") + piece;
    const QByteArray close = piece + QByteArray("</a>");
    // Each level holds 100 bytes before and after its child: 1000 × 103 + 1000 × 104 = 207000
    // bytes in all.
    const QByteArray content = open.repeated(depth) + close.repeated(depth);
    const QString path = writeFile(content);

    // Measured around the read while root is still held, so the tree itself is counted.
    const qint64 before = heapInUse();
    const VLXMLNode root = VLXML(QStringLiteral("ixa"), path).read();
    const qint64 held = heapInUse() - before;
    // The bound here is 16 × 207000 = 3312000 bytes.
    QVERIFY2(held < 16 * content.size(), qPrintable(QStringLiteral("%1 bytes held for a file of %2").arg(held).arg(content.size())));

    QCOMPARE(depthOf(root), depth);
    const QString text = root.text();
    // Each level adds 200 characters, so the root holds 2 × 1000 × 100 = 200000.
    QCOMPARE(text.size(), 2 * depth * piece.size());
    QVERIFY(std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c == QLatin1Char('x'); }));
    // The text of a node inside the tree is its own subtree's.
    QCOMPARE(root.children.first().text().size(), 2 * (depth - 1) * piece.size());
}

void TestVLXML::readerCanBeRedirected()
{
    VLXML reader(QStringLiteral("ixa"), writeFile("<First/>"));
    QCOMPARE(reader.read().tag, QStringLiteral("First"));
    // setFilePath and setFileType affect only later reads, so the same object reads a second file.
    reader.setFilePath(writeFile("<Second/>"));
    QCOMPARE(reader.read().tag, QStringLiteral("Second"));
    reader.setFileType(QStringLiteral("eebox6"));
    // The new file type shows up in the debug message.
    QTest::ignoreMessage(QtDebugMsg, "Fail to Import eebox6");
    MessageBoxAnswers answers;
    reader.setFilePath(dir.filePath(QStringLiteral("gone.eebox6")));
    QVERIFY(reader.read().isEmpty());
}

// Mutated copies of the sample: the reader never crashes, and a tree comes back exactly when the
// document is well-formed. VANTREL_FUZZ_ITERATIONS runs a longer campaign.
void TestVLXML::fuzzedSamplesNeverCrash()
{
    const QByteArray sample = readBytes(dataDir + QStringLiteral("/sample.xml"));
    QVERIFY(!sample.isEmpty());
    // A positive value of the variable sets the count; otherwise the count is 1500.
    const int iterations = qEnvironmentVariableIntValue("VANTREL_FUZZ_ITERATIONS") > 0
        ? qEnvironmentVariableIntValue("VANTREL_FUZZ_ITERATIONS")
        : 1500;
    // The seed is fixed, so a failing iteration number repeats from run to run.
    QRandomGenerator random(20261215);
    const QString path = dir.filePath(QStringLiteral("fuzz.xml"));
    MessageBoxAnswers answers;
    int wellFormed = 0;
    for (int i = 0; i < iterations; ++i) {
        // Each iteration mutates the untouched sample, not the previous mutation.
        const QByteArray bytes = mutate(sample, random);
        QFile file(path);
        // Truncate keeps the tail of a longer earlier file out of a shorter one.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();

        const VLXMLNode node = VLXML(QStringLiteral("ixa"), path).read();
        const bool parses = isWellFormed(bytes);
        // The reader must give an empty node exactly when the stream reader finds the bytes not
        // well-formed. The failure shows the bytes as base64 so the case can be replayed.
        if (node.isEmpty() == parses)
            QFAIL(qPrintable(QStringLiteral("mutation %1: tree and parse disagree on %2").arg(i).arg(QString::fromLatin1(bytes.toBase64()))));
        wellFormed += parses ? 1 : 0;
    }
    QVERIFY(answers.asked().isEmpty());
    // Both outcomes must occur, so neither side of the check above goes untested.
    QVERIFY2(wellFormed > 0 && wellFormed < iterations, qPrintable(QString::number(wellFormed)));
}

// A document the program saves reads back with the texts it was built with, whatever markup
// sits beside them, and with every tag (one the reader could not take is written so that it can).
void TestVLXML::savedDocumentsReadBackAsBuilt_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QStringList>("content"); // "!" comment, "?" instruction, anything else text
    QTest::addColumn<QString>("readTag");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("children");
    const QString grade = QStringLiteral("Grade");
    // A comment or instruction counts as a child of the value and its text does not, so "text
    // between comments" has two children.
    QTest::newRow("comment before the grade") << grade << QStringList{"!", "S 355"} << grade << "S 355" << 1;
    QTest::newRow("comment after the grade") << grade << QStringList{"S 355", "!"} << grade << "S 355" << 1;
    QTest::newRow("instruction alone") << grade << QStringList{"?"} << grade << "" << 1;
    QTest::newRow("text between comments") << grade << QStringList{"!", " S 355 ", "!"} << grade << " S 355 " << 2;
    // Each character the reader could not take becomes an underscore: "µm" reads back as "_m", and
    // "Nºª" in the next row as "N__".
    QTest::newRow("micro sign in a tag") << QStringLiteral("\u00b5m") << QStringList{"12"} << "_m" << "12" << 0;
    QTest::newRow("ordinals in a tag") << QStringLiteral("N\u00ba\u00aa") << QStringList{"2"} << "N__" << "2" << 0;
}

void TestVLXML::savedDocumentsReadBackAsBuilt()
{
    QFETCH(QString, tag);
    QFETCH(QStringList, content);
    XmlDocument document;
    XmlElement root = document.createElement(QStringLiteral("Joint"));
    XmlElement value = document.createElement(tag);
    for (const QString &piece : qAsConst(content)) {
        if (piece == QLatin1String("!"))
            value.appendChild(document.createComment(QStringLiteral("note")));
        else if (piece == QLatin1String("?"))
            value.appendChild(document.createProcessingInstruction(QStringLiteral("p"), QStringLiteral("d")));
        else
            value.appendChild(document.createTextNode(piece));
    }
    root.appendChild(value);
    // The Next sibling must follow the value in the read tree, as checked below.
    root.appendChild(document.createElement(QStringLiteral("Next")));
    document.appendChild(root);
    const QString path = dir.filePath(QStringLiteral("saved%1.xml").arg(++fileCount));
    QString error;
    // error is printed if saving fails.
    QVERIFY2(saveLatin1XmlFile(path, document, 1, &error), qPrintable(error));

    MessageBoxAnswers answers;
    const VLXMLNode read = VLXML(QStringLiteral("ixa"), path).read();
    QCOMPARE(read.tag, QStringLiteral("Joint"));
    QFETCH(QString, readTag);
    // The value keeps its place before Next, under its read-back tag.
    QCOMPARE(childTags(read), (QStringList{readTag, QStringLiteral("Next")}));
    const VLXMLNode kept = read.child(readTag);
    QTEST(kept.text(), "text");
    QTEST(int(kept.children.size()), "children");
    QVERIFY(answers.asked().isEmpty());
}

// QTEST_MAIN creates an application object, unlike the macros ending TestTranslationFiles and
// TestVersionNumber.
QTEST_MAIN(TestVLXML)
#include "tst_vlxml.moc"
