// Checks of the Linguist sources of the interface translations: every translation keeps the
// placeholders, tags and edge spaces of its source, and lupdate run over the sources finds
// nothing new, nothing vanished and nothing untranslated where the languages must be complete.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// Built on the VANTREL_SOURCE_DIR macro given at build time, so the tests read the catalogues in
// the source tree.
const QString translationDir = QStringLiteral(VANTREL_SOURCE_DIR "/src/resources/translations");
// The two contexts whose completeness lupdateFindsNothingMissing checks; other contexts in a
// catalogue are ignored there.
const QStringList ownContexts = {QStringLiteral("CTranslate"), QStringLiteral("VLXML")};

// One message of a catalogue as readTs records it: its context, source text and translation.
struct Message {
    QString context;
    QString source;
    QString translation;
    QString type; // empty when finished; "unfinished", "vanished" or "obsolete" otherwise
    // Set by readTs to true exactly when type is empty.
    bool finished = false;
};

// A whole catalogue. contexts keeps each context name in file order, duplicates included, so a
// repeated context can be detected. error is empty unless the file could not be opened or parsed.
struct TsFile {
    QString language;
    QStringList contexts;
    QVector<Message> messages;
    QString error;
};

// Walks start elements only. The TS element gives the language, each name element becomes the
// current context, message starts a fresh Message, and source and translation fill it in.
TsFile readTs(const QString &path)
{
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = QStringLiteral("cannot open ") + path;
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("TS")) {
            ts.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
            ts.contexts << context;
        } else if (name == QLatin1String("message")) {
            // Every field is reset so nothing of the previous message carries over; only the
            // current context is copied in.
            message = Message();
            message.context = context;
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.finished = message.type.isEmpty();
            message.translation = xml.readElementText();
            // A message is stored when its translation is read. One without a translation element
            // therefore never reaches messages, and its source must come before its translation.
            ts.messages << message;
        }
    }
    // Messages read before a parse error stay in the result, so callers must check error.
    if (xml.hasError())
        ts.error = path + QStringLiteral(": ") + xml.errorString();
    return ts;
}

// Returns every match of pattern in text, sorted, so comparing two results ignores order: "%1 of
// %2" and "%2 de %1" both give ["%1", "%2"].
QStringList matches(const QString &text, const QRegularExpression &pattern)
{
    QStringList found;
    QRegularExpressionMatchIterator it = pattern.globalMatch(text);
    while (it.hasNext())
        found << it.next().captured();
    found.sort();
    return found;
}

// Runs the checks in a fixed order and returns the first failure's label, or a null string when
// the message passes. The patterns match one digit after a percent sign, any angle-bracket run
// without nested brackets (attributes included, compared verbatim), and named entities such as
// &amp;.
QString problemWith(const Message &message)
{
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    static const QRegularExpression tag(QStringLiteral("<[^<>]*>"));
    static const QRegularExpression entity(QStringLiteral("&\\w+;"));
    if (matches(message.source, placeholder) != matches(message.translation, placeholder))
        return QStringLiteral("placeholders differ");
    if (matches(message.source, tag) != matches(message.translation, tag))
        return QStringLiteral("tags differ");
    if (matches(message.source, entity) != matches(message.translation, entity))
        return QStringLiteral("entities differ");
    const QString &source = message.source;
    const QString &translation = message.translation;
    // Markup is compared first, so an empty translation of a source holding %1 reports
    // "placeholders differ". This check also keeps front() and back() below off an empty
    // translation.
    if (translation.isEmpty())
        return QStringLiteral("empty translation");
    // Leading and trailing whitespace must match on each end separately: a source ending in a
    // space needs a translation ending in one, whatever sits at its start.
    if (source.front().isSpace() != translation.front().isSpace()
        || source.back().isSpace() != translation.back().isSpace())
        return QStringLiteral("edge spaces differ");
    return QString();
}

// Distinct sources of one context; duplicates collapse, so counts taken from this are of different
// texts.
QSet<QString> sourcesOf(const TsFile &ts, const QString &context)
{
    QSet<QString> sources;
    for (const Message &message : ts.messages) {
        if (message.context == context)
            sources.insert(message.source);
    }
    return sources;
}

// The entries of the given contexts whose translation has the given type.
QStringList entriesOfType(const TsFile &ts, const QStringList &contexts, const QString &type)
{
    QStringList entries;
    for (const Message &message : ts.messages) {
        // An empty type selects the finished entries. Entries read "context::source", for example
        // "VLXML::Fail to Import ".
        if (contexts.contains(message.context) && message.type == type)
            entries << message.context + QStringLiteral("::") + message.source;
    }
    return entries;
}

// The Italian entries allowed to stay unfinished: CTranslate texts starting with ELU- or ELS-, the
// guide's file name, and the whole VLXML context.
bool isCombinationOrManual(const QString &entry)
{
    return entry.startsWith(QLatin1String("CTranslate::ELU-")) || entry.startsWith(QLatin1String("CTranslate::ELS-"))
        || entry == QLatin1String("CTranslate::VANTREL - Good Practice Guide.pdf")
        || entry.startsWith(QLatin1String("VLXML::"));
}

} // namespace

// Data-driven Qt Test slots: each _data function adds rows, and its namesake runs once per row,
// reading the columns with QFETCH.
class TestTranslationFiles : public QObject
{
    Q_OBJECT

private slots:
    void translationsKeepTheirMarkup_data();
    void translationsKeepTheirMarkup();
    void lupdateFindsNothingMissing_data();
    void lupdateFindsNothingMissing();
    void formCataloguesAreComplete_data();
    void formCataloguesAreComplete();
};

void TestTranslationFiles::translationsKeepTheirMarkup_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("tag");
    // code names the file Vantrel_<code>.ts, and tag is the language attribute that file must
    // carry; the English file carries en_US.
    QTest::newRow("fr") << "fr" << "fr_FR";
    QTest::newRow("de") << "de" << "de_DE";
    QTest::newRow("it") << "it" << "it_IT";
    QTest::newRow("en") << "en" << "en_US";
}

void TestTranslationFiles::translationsKeepTheirMarkup()
{
    QFETCH(QString, code);
    QFETCH(QString, tag);

    const TsFile ts = readTs(translationDir + QStringLiteral("/Vantrel_") + code + QStringLiteral(".ts"));
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
    QCOMPARE(ts.language, tag);
    // A list and its set have the same size only when no context name appears twice.
    QCOMPARE(ts.contexts.size(), QSet<QString>(ts.contexts.cbegin(), ts.contexts.cend()).size());
    QVERIFY(ts.contexts.contains(QStringLiteral("CTranslate")));

    QStringList problems;
    for (const Message &message : ts.messages) {
        // Only finished messages are checked; unfinished, vanished and obsolete ones may hold
        // anything.
        if (!message.finished)
            continue;
        const QString problem = problemWith(message);
        if (!problem.isEmpty())
            problems << problem + QStringLiteral(": ") + message.source + QStringLiteral(" => ") + message.translation;
    }
    // All problems of the file are gathered and reported in one failure, one per line.
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestTranslationFiles::lupdateFindsNothingMissing_data()
{
    // Same rows; this test reads only the code column.
    translationsKeepTheirMarkup_data();
}

void TestTranslationFiles::lupdateFindsNothingMissing()
{
    QFETCH(QString, code);

    const QString lupdate = QStandardPaths::findExecutable(QStringLiteral("lupdate"));
    // The test skips rather than fails where lupdate is not on the path.
    if (lupdate.isEmpty())
        QSKIP("lupdate is not installed");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString name = QStringLiteral("Vantrel_") + code + QStringLiteral(".ts");
    const QString copy = dir.filePath(name);
    // lupdate rewrites the catalogue it is given, so it works on a copy in a temporary folder and
    // the source files stay untouched.
    QVERIFY(QFile::copy(translationDir + QLatin1Char('/') + name, copy));

    QProcess process;
    // No source locations are written, and the whole src tree is scanned.
    process.start(lupdate, {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                            QStringLiteral(VANTREL_SOURCE_DIR "/src"), QStringLiteral("-ts"), copy});
    // Two minutes; a timeout makes waitForFinished return false, and the test fails.
    QVERIFY(process.waitForFinished(120000));
    QCOMPARE(process.exitCode(), 0);

    const TsFile before = readTs(translationDir + QLatin1Char('/') + name);
    const TsFile after = readTs(copy);
    QVERIFY2(after.error.isEmpty(), qPrintable(after.error));
    // Every text of the file is still in the sources (lupdate marks the others "vanished"), and the
    // sources translate no text of the catalogue beyond its 391.
    for (const QString &context : ownContexts) {
        const QSet<QString> kept = sourcesOf(before, context);
        // QSet::contains with a set is a subset test: every source the catalogue had is still
        // present after the update.
        QVERIFY(sourcesOf(after, context).contains(kept));
    }
    const QStringList vanished = entriesOfType(after, ownContexts, QStringLiteral("vanished"))
        + entriesOfType(after, ownContexts, QStringLiteral("obsolete"));
    QVERIFY2(vanished.isEmpty(), qPrintable(vanished.join(QLatin1Char('\n'))));
    // Counted over distinct texts, since sourcesOf builds a set.
    QCOMPARE(sourcesOf(after, QStringLiteral("CTranslate")).size(), 391);

    const QStringList missing = entriesOfType(after, ownContexts, QStringLiteral("unfinished"));
    // French must be complete; German may miss exactly one VLXML text; Italian may miss only the
    // listed kinds of entries, 20 in all; the English catalogue is instead pinned to 9 finished
    // entries.
    if (code == QLatin1String("fr")) {
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    } else if (code == QLatin1String("de")) {
        QCOMPARE(missing, QStringList{QStringLiteral("VLXML::Fail to Import ")});
    } else if (code == QLatin1String("it")) {
        for (const QString &entry : missing)
            QVERIFY2(isCombinationOrManual(entry), qPrintable(entry));
        // Checked after the loop, so an unexpected entry is named before the count fails.
        QCOMPARE(missing.size(), 20);
    } else {
        QCOMPARE(entriesOfType(after, ownContexts, QString()).size(), 9);
    }
}

// One row per form and language, 2 × 3 = 6 rows. For example, "settings de" reads
// dialogs/VantrelParametre_de.ts, scans src/ui/dialogs/VantrelParametre.ui and expects the context
// VantrelParameterClass.
void TestTranslationFiles::formCataloguesAreComplete_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("context");
    const QVector<QStringList> forms{
        {"project data", "projectdata/VantrelDataProject_%1.ts", "projectdata/VantrelDataProject.ui",
         "VantrelDataProjectClass"},
        {"settings", "dialogs/VantrelParametre_%1.ts", "dialogs/VantrelParametre.ui", "VantrelParameterClass"},
    };
    for (const QStringList &form : forms)
        for (const char *code : {"fr", "de", "it"})
            QTest::newRow(qPrintable(form.at(0) + QLatin1Char(' ') + QLatin1String(code)))
                << form.at(1).arg(QLatin1String(code)) << QStringLiteral(VANTREL_SOURCE_DIR "/src/ui/") + form.at(2)
                << form.at(3);
}

// A form's own catalogue, brought up to date by lupdate from the form: every text of the
// form is translated, none is left over, and the translations keep the markup of their sources.
void TestTranslationFiles::formCataloguesAreComplete()
{
    QFETCH(QString, file);
    QFETCH(QString, form);
    QFETCH(QString, context);

    const QString lupdate = QStandardPaths::findExecutable(QStringLiteral("lupdate"));
    if (lupdate.isEmpty())
        QSKIP("lupdate is not installed");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString copy = dir.filePath(QStringLiteral("form.ts"));
    QVERIFY(QFile::copy(translationDir + QLatin1Char('/') + file, copy));
    QProcess process;
    // Only this one form is scanned, so any text that comes from elsewhere loses its finished
    // state and is reported below.
    process.start(lupdate, {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"), form,
                            QStringLiteral("-ts"), copy});
    QVERIFY(process.waitForFinished(120000));
    QCOMPARE(process.exitCode(), 0);

    const TsFile after = readTs(copy);
    QVERIFY2(after.error.isEmpty(), qPrintable(after.error));
    // Exactly one context, the form's class, and no other.
    QCOMPARE(after.contexts, QStringList{context});
    QStringList problems;
    for (const Message &message : after.messages) {
        // A message that is not finished reports its type, such as "unfinished", as its problem; a
        // finished one goes through the markup checks.
        const QString problem = message.finished ? problemWith(message) : message.type;
        if (!problem.isEmpty())
            problems << problem + QStringLiteral(": ") + message.source;
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    // Keeps a catalogue with almost nothing in it from passing the loop above vacuously.
    QVERIFY(after.messages.size() > 10);
}

// No application object is created; these tests only read files and run a process.
QTEST_APPLESS_MAIN(TestTranslationFiles)
#include "tst_translationfiles.moc"
