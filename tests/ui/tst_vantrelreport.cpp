// The report without a web engine: the request it sends (address, headers, body) for the user's
// choices and the record's values, the report printer on a PDF printer with a page that prints
// like the web page.
#include "foundation/services/OrderedJsonWriter.h"
#include "foundation/vocabulary/RegistryPaths.h"
#include "foundation/widgets/MessageBoxSeam.h"
#include "foundation/widgets/PrintDialogSeam.h"
#include "projectdata/ZoningRequestTexts.h"
#include "support/WindowsSandbox.h"
#include "ui/projectdata/ReportPrintTarget.h"
#include "ui/projectdata/ReportRequest.h"
#include "ui/projectdata/VLPrintHandler.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {

// Fills every field, so each test changes only the fields it checks. With privacySetting "TRUE"
// and premiumUser true, the defaults give the privacy variant, as the privacyVariant rows show.
ReportRequestInput sampleInput()
{
    ReportRequestInput in;
    in.base = QUrl(QStringLiteral("https://zoning.example.com"));
    in.token = QStringLiteral("tok-123");
    in.language = QStringLiteral("fr");
    in.latitude = 45.19;
    in.longitude = 5.72;
    in.email = QStringLiteral("anna@example.com");
    in.clientNumber = QStringLiteral("C-42");
    in.userName = QStringLiteral("Anna Berg");
    in.company = QStringLiteral("Charpentes Berg");
    in.projectName = QStringLiteral("House");
    in.projectClient = QStringLiteral("Martin");
    in.projectGuid = QStringLiteral("{guid-1}");
    in.windBuildingHmax = 5.0;
    in.seismImportance = 2;
    in.seismSoilClass = 3;
    in.seismQHorizontal = 1.5;
    in.windUserQp0 = 0.0;
    in.altitude = 412.0;
    in.privacySetting = QStringLiteral("TRUE");
    in.premiumUser = true;
    return in;
}

// Parses the body. On a parse error it warns with the raw body and returns the empty object of the
// null document, so the later lookups give defaults and the comparison fails instead of the test
// crashing.
QJsonObject bodyObject(const ReportRequest &request)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(request.body, &error);
    if (error.error != QJsonParseError::NoError)
        qWarning() << "body is no JSON:" << error.errorString() << request.body;
    return document.object();
}

// The member names of the body's object, in the order written.
QStringList memberNames(const QByteArray &body)
{
    // Matches a quoted alphanumeric name followed by space, colon, space. That is the writer's
    // spacing, so a compact body with no spaces would give an empty list. The pattern is static,
    // so it is compiled once for all calls.
    static const QRegularExpression member(QStringLiteral("\"([A-Za-z0-9]+)\" : "));
    QStringList names;
    QRegularExpressionMatchIterator it = member.globalMatch(QString::fromUtf8(body));
    while (it.hasNext())
        names << it.next().captured(1);
    return names;
}

// The text of a member's value as sent, up to the next member.
QString sentValue(const QByteArray &body, const QString &name)
{
    // Takes everything after the name up to the next comma or closing brace, so a number comes
    // back as its literal text: "lat" : 45.19, gives "45.19". The name goes into the pattern
    // unescaped, so it must be plain alphanumeric.
    const QRegularExpression value(QStringLiteral("\"%1\" : ([^,}]*)").arg(name));
    return value.match(QString::fromUtf8(body)).captured(1);
}

// A page that prints like the web page: it answers later or at once, with a result given, and
// notes the printer it was given.
class ScriptedPage : public ReportPrintTarget
{
public:
    // The result handed to finished.
    bool success = true;
    // When true, finished runs from a 10 ms timer after print has returned; when false, it runs
    // inside print. The handler meets both orders this way.
    bool later = true;
    // Runs inside print, before finished, so a test can act on the handler while it is busy.
    std::function<void()> whilePrinting;
    int prints = 0;
    // The fields below keep the printer's settings as the handler had set them when print was
    // called.
    QPrinter::OutputFormat format = QPrinter::PdfFormat;
    QPageLayout layout;
    bool fullPage = false;
    QString outputFileName;
    // True when an override cursor was already in place as printing began.
    bool cursorWhilePrinting = false;

    // No widget, so the handler under test must work without a view.
    QWidget *viewWidget() const override { return nullptr; }
    void print(QPrinter *printer, std::function<void(bool)> finished) override
    {
        ++prints;
        format = printer->outputFormat();
        layout = printer->pageLayout();
        fullPage = printer->fullPage();
        outputFileName = printer->outputFileName();
        cursorWhilePrinting = QApplication::overrideCursor() != nullptr;
        if (whilePrinting)
            whilePrinting();
        // success is copied into the lambda at call time, so a later change to it does not alter
        // an answer that is still pending.
        if (later)
            QTimer::singleShot(10, [finished, ok = success] { finished(ok); });
        else
            finished(success);
    }
};

// The box of the dark pixels of an image.
QRect inkBox(const QImage &image)
{
    // Unites a one-pixel rectangle for each pixel whose grey is below 128. An image with no dark
    // pixel gives a null QRect, whose left, top and width fail the later range checks.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

// Lets the QTest data columns hold ReportChoices values.
Q_DECLARE_METATYPE(ReportChoices)

class TestVantrelReport : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Test mode keeps QStandardPaths locations apart from the user's own. The print dialog
        // seam is reset, so queued answers and the shown list start empty.
        QStandardPaths::setTestModeEnabled(true);
        MessageBoxSeam::setScripted(true);
        PrintDialogSeam::reset();
    }
    // Resetting here too drops an answer a test queued but never used, so it cannot reach the next
    // test.
    void cleanup() { PrintDialogSeam::reset(); }

    void choicesGiveModeAndFilters_data();
    void choicesGiveModeAndFilters();
    void privacyVariant_data();
    void privacyVariant();
    void privacySettingReadsUpperCase_data();
    void privacySettingReadsUpperCase();
    void textsAreEscapedWithoutQuotes();
    void numberFormats_data();
    void numberFormats();
    void digestCoversTheSentTexts();
    void tokenGoesOnlyWhereItMay_data();
    void tokenGoesOnlyWhereItMay();

    void printerWithoutPageDoesNothing();
    void secondPreviewIsRefused();
    void failedPrintLeavesTheFailureText_data();
    void failedPrintLeavesTheFailureText();
    void acceptedPrintIsA4WithMargins_data();
    void acceptedPrintIsA4WithMargins();
};

void TestVantrelReport::choicesGiveModeAndFilters_data()
{
    // The expected filters are raw text, including the writer's "[ " spacing when the first entry
    // is absent: snow off gives [ "wind", "globalMaps"]. The rows show that the defaults turn on
    // snow, wind and maps and leave seism and full off.
    QTest::addColumn<ReportChoices>("choices");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("filters");
    const ReportChoices defaults;
    ReportChoices snowOff = defaults;
    snowOff.snow = false;
    ReportChoices none;
    none.snow = none.wind = none.maps = false;
    ReportChoices full = defaults;
    full.full = true;
    ReportChoices seism = defaults;
    seism.seism = true;
    ReportChoices onlyMaps = none;
    onlyMaps.maps = true;
    QTest::newRow("defaults") << defaults << "synthetic" << R"(["snow", "wind", "globalMaps"])";
    QTest::newRow("snow off") << snowOff << "synthetic" << R"([ "wind", "globalMaps"])";
    QTest::newRow("no topic") << none << "synthetic" << "[]";
    QTest::newRow("full") << full << "full" << R"(["snow", "wind", "globalMaps"])";
    QTest::newRow("seism") << seism << "synthetic" << R"(["snow", "wind", "seism", "globalMaps"])";
    QTest::newRow("maps alone") << onlyMaps << "synthetic" << R"([ "globalMaps"])";
}

void TestVantrelReport::choicesGiveModeAndFilters()
{
    QFETCH(ReportChoices, choices);
    QFETCH(QString, mode);
    QFETCH(QString, filters);

    // Runs each row with premiumUser on and off. Because privacySetting is "TRUE", request.privacy
    // follows premium, and mode and filters must not depend on it.
    for (const bool privacy : {true, false}) {
        ReportRequestInput in = sampleInput();
        in.choices = choices;
        in.premiumUser = privacy;
        const ReportRequest request = buildReportRequest(in);
        QCOMPARE(request.privacy, privacy);
        // Compares raw text rather than the parsed array, so order and spacing are both checked.
        QVERIFY2(request.body.contains((QStringLiteral("\"filters\" : ") + filters).toUtf8()), request.body.constData());
        const QJsonObject body = bodyObject(request);
        QCOMPARE(body.value("mode").toString(), mode);
        // "fire" is never sent, whatever the choices.
        QVERIFY(!body.value("filters").toArray().contains(QJsonValue("fire")));
    }
}

void TestVantrelReport::privacyVariant_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<bool>("premium");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("members");
    // The member order expected in the privacy variant. The ordinary variant keeps only the seven
    // members listed after it, in the same relative order.
    const QStringList full{"lat", "long", "idMail", "idClient", "idName", "societyName", "projectName",
                           "projectClient", "projectGuid", "windhtpd", "seismImp", "seismClass", "seismQ",
                           "windqp0", "elevation", "rgpd", "logo", "type", "filters", "mode", "lang"};
    const QStringList ordinary{"idMail", "idClient", "projectGuid", "type", "filters", "mode", "lang"};
    // The privacy variant needs both the setting "TRUE" and a premium user; lacking either gives
    // the plain /vantrel/report path.
    QTest::newRow("premium, privacy on") << "TRUE" << true << "/vantrel/reportrgpd" << full;
    QTest::newRow("no premium") << "TRUE" << false << "/vantrel/report" << ordinary;
    QTest::newRow("privacy off") << "FALSE" << true << "/vantrel/report" << ordinary;
}

void TestVantrelReport::privacyVariant()
{
    QFETCH(QString, setting);
    QFETCH(bool, premium);
    QFETCH(QString, path);
    QFETCH(QStringList, members);

    ReportRequestInput in = sampleInput();
    in.privacySetting = setting;
    in.premiumUser = premium;
    const ReportRequest request = buildReportRequest(in);
    // The address is the base with the variant's path appended.
    QCOMPARE(request.address, QUrl(QStringLiteral("https://zoning.example.com") + path));
    // A QStringList comparison, so the order of members is checked as well as their presence.
    QCOMPARE(memberNames(request.body), members);
    using Header = QPair<QByteArray, QByteArray>;
    // Exactly two headers, in this order. The token travels only in Authorization.
    QCOMPARE(request.headers, (QList<Header>{{"Content-Type", "application/json"},
                                             {"Authorization", "Bearer tok-123"}}));
    const QJsonObject body = bodyObject(request);
    QCOMPARE(body.value("type").toInt(), 6);
    QCOMPARE(body.value("lang").toString(), QStringLiteral("fr"));
    QCOMPARE(body.value("idMail").toString(), in.email);
    // rgpd is checked only in the privacy variant, because the ordinary body has no such member.
    if (request.privacy)
        QCOMPARE(body.value("rgpd").toString(), QStringLiteral("TRUE"));
}

void TestVantrelReport::privacySettingReadsUpperCase_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("read");
    // Lower-case "true" reads back as "TRUE". An empty string and a missing value both read back
    // as "FALSE".
    QTest::newRow("lower-case true") << QVariant(QStringLiteral("true")) << "TRUE";
    QTest::newRow("empty") << QVariant(QString()) << "FALSE";
    QTest::newRow("missing") << QVariant() << "FALSE";
}

void TestVantrelReport::privacySettingReadsUpperCase()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, read);
    // Gives the test a registry of its own. An invalid QVariant row writes nothing, so the value
    // stays missing.
    WindowsSandbox sandbox;
    QVERIFY(sandbox.isValid());
    if (stored.isValid())
        WindowsSandbox::setRegistryValue(registryKeyEcExport, QStringLiteral("Export_RGPD"), stored);
    QCOMPARE(reportPrivacySetting(), read);
}

void TestVantrelReport::textsAreEscapedWithoutQuotes()
{
    ReportRequestInput in = sampleInput();
    // User texts lose their double quotes but keep backslashes: this name comes back as Anna Bee
    // Berg\.
    in.userName = QStringLiteral("Anna \"Bee\" Berg\\");
    // Tab, newline and control characters are kept and left to JSON escaping.
    in.company = QStringLiteral("Berg\tand\nSons\x01");
    // Once its quotes are dropped, this text cannot open a member of its own, so "type" below
    // still reads 6.
    in.projectName = QStringLiteral("\"Barn\", \"type\" : 9");
    in.projectClient = QStringLiteral("C:\\clients\\%1");
    in.projectGuid = QStringLiteral("{\"g\"}");
    const QJsonObject body = bodyObject(buildReportRequest(in));
    // A non-empty object shows that the escaped body still parses.
    QVERIFY(!body.isEmpty());
    QCOMPARE(body.value("idName").toString(), QStringLiteral("Anna Bee Berg\\"));
    QCOMPARE(body.value("societyName").toString(), QStringLiteral("Berg\tand\nSons\x01"));
    QCOMPARE(body.value("projectName").toString(), QStringLiteral("Barn, type : 9"));
    QCOMPARE(body.value("projectClient").toString(), QStringLiteral("C:\\clients\\%1"));
    // The GUID is no text of the user's: sent as it is, escaped.
    QCOMPARE(body.value("projectGuid").toString(), QStringLiteral("{\"g\"}"));
    QCOMPARE(body.value("type").toInt(), 6);
}

void TestVantrelReport::numberFormats_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("height");
    // Locations use up to 15 significant digits and the other numbers 6, as the rows show:
    // 45.123456789012345 gives 45.1234567890123 and 45.1235. A million needs 7 digits, so it stays
    // 1000000 as a location but becomes 1e+06 with 6.
    QTest::newRow("plain") << 12.5 << "12.5" << "12.5";
    QTest::newRow("many digits") << 45.123456789012345 << "45.1234567890123" << "45.1235";
    QTest::newRow("a million") << 1000000.0 << "1000000" << "1e+06";
    QTest::newRow("tiny") << 0.00001234 << "1.234e-05" << "1.234e-05";
    QTest::newRow("negative") << -0.5 << "-0.5" << "-0.5";
}

void TestVantrelReport::numberFormats()
{
    QFETCH(double, value);
    QFETCH(QString, location);
    QFETCH(QString, height);
    ReportRequestInput in = sampleInput();
    in.latitude = value;
    in.longitude = value;
    in.windBuildingHmax = value;
    in.seismQHorizontal = value;
    in.windUserQp0 = value;
    in.altitude = value;
    // Every decimal field gets the same value, so each format is read from the member's sent text.
    const QByteArray body = buildReportRequest(in).body;
    QCOMPARE(sentValue(body, "lat"), location);
    QCOMPARE(sentValue(body, "long"), location);
    // The four height-like members share the six-digit format.
    for (const char *name : {"windhtpd", "seismQ", "windqp0", "elevation"})
        QCOMPARE(sentValue(body, name), height);
    // The integer members are sent as plain integers and are not affected by the decimal formats.
    QCOMPARE(sentValue(body, "seismImp"), QStringLiteral("2"));
    QCOMPARE(sentValue(body, "seismClass"), QStringLiteral("3"));
}

void TestVantrelReport::digestCoversTheSentTexts()
{
    ReportRequestInput in = sampleInput();
    in.latitude = 46.2044;
    in.longitude = -6.1432;
    const QByteArray body = buildReportRequest(in).body;
    const QString sent = sentValue(body, "lat") + '@' + in.email + '@' + sentValue(body, "long");
    QCOMPARE(sent, QStringLiteral("46.2044@anna@example.com@-6.1432"));
    const QString digest = QString::fromLatin1(
        QCryptographicHash::hash(sent.toUtf8(), QCryptographicHash::Sha512).toHex());
    QCOMPARE(bodyObject(buildReportRequest(in)).value("logo").toString(), digest);
    // A SHA-512 digest is 64 bytes, which is 128 hex characters.
    QCOMPARE(digest.size(), 128);
}

void TestVantrelReport::tokenGoesOnlyWhereItMay_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("token");
    QTest::addColumn<bool>("sendable");
    // A request is sendable only with a non-empty token and a base that is https, or http on the
    // loopback address.
    QTest::newRow("https") << "https://zoning.example.com" << "tok-123" << true;
    QTest::newRow("loopback http") << "http://127.0.0.1:8080" << "tok-123" << true;
    QTest::newRow("outside http") << "http://zoning.example.com" << "tok-123" << false;
    QTest::newRow("no token") << "https://zoning.example.com" << "" << false;
}

void TestVantrelReport::tokenGoesOnlyWhereItMay()
{
    QFETCH(QString, base);
    QFETCH(QString, token);
    QFETCH(bool, sendable);
    ReportRequestInput in = sampleInput();
    in.base = QUrl(base);
    in.token = token;
    const ReportRequest request = buildReportRequest(in);
    QCOMPARE(request.sendable, sendable);
    // The address is still built when the request is not sendable.
    QVERIFY(request.address.toString().startsWith(base));
    // The token is never put in the address or the body, only in the header.
    if (!token.isEmpty()) {
        QVERIFY(!request.address.toString().contains(token));
        QVERIFY(!request.body.contains(token.toUtf8()));
    }
}

void TestVantrelReport::printerWithoutPageDoesNothing()
{
    // Without a page, print and preview open no dialog, so the queued accept stays pending (count
    // 1). Setting a null page behaves the same.
    VLPrintHandler printer(nullptr);
    PrintDialogSeam::queueAccept();
    printer.printPreview();
    printer.print();
    printer.setPage(nullptr);
    printer.printPreview();
    QVERIFY(PrintDialogSeam::shown().isEmpty());
    QCOMPARE(PrintDialogSeam::pendingAnswers(), 1);
}

void TestVantrelReport::secondPreviewIsRefused()
{
    VLPrintHandler printer(nullptr);
    auto page = std::make_unique<ScriptedPage>();
    ScriptedPage *scripted = page.get();
    bool busyWhilePrinting = false;
    // The page asks for a preview again while the preview paints it.
    scripted->whilePrinting = [&] {
        busyWhilePrinting = printer.isBusy();
        printer.printPreview();
    };
    printer.setTarget(std::move(page));
    printer.printPreview();
    QCOMPARE(PrintDialogSeam::shown().size(), 1);
    QCOMPARE(PrintDialogSeam::shown().at(0).kind, PrintDialogSeam::Kind::Preview);
    QCOMPARE(scripted->prints, 1);
    QVERIFY(busyWhilePrinting);
    // The page answers from a timer, yet by the time printPreview returns the handler is no longer
    // busy.
    QVERIFY(!printer.isBusy());
    // Once closed, the next preview opens.
    printer.printPreview();
    QCOMPARE(PrintDialogSeam::shown().size(), 2);
}

void TestVantrelReport::failedPrintLeavesTheFailureText_data()
{
    QTest::addColumn<bool>("later");
    QTest::newRow("engine answers later") << true;
    QTest::newRow("engine answers at once") << false;
}

void TestVantrelReport::failedPrintLeavesTheFailureText()
{
    QFETCH(bool, later);
    // Needs the poppler tools to count the pages and render the PDF, and fails rather than skips
    // when they are missing.
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    QVERIFY2(!pdftoppm.isEmpty() && !pdfinfo.isEmpty(), "poppler-utils is not installed");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("failed.pdf"));
    {
        QPrinter target(QPrinter::ScreenResolution);
        target.setOutputFormat(QPrinter::PdfFormat);
        target.setOutputFileName(pdf);
        // At 72 dpi, full page, one PDF point renders as one pixel at -r 72, so the text's place
        // in the failure output maps straight to pixels.
        target.setResolution(72);
        target.setFullPage(true);
        auto page = std::make_unique<ScriptedPage>();
        ScriptedPage *scripted = page.get();
        scripted->success = false;
        scripted->later = later;
        VLPrintHandler printer(nullptr);
        printer.setTarget(std::move(page));
        printer.printDocument(&target);
        // The override cursor is set while printing and removed afterwards, even though the page
        // reports failure.
        QVERIFY(scripted->cursorWhilePrinting);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }
    QProcess info;
    info.start(pdfinfo, {pdf});
    QVERIFY(info.waitForFinished(30000));
    // pdfinfo pads "Pages:" to a fixed column, so this exact text means exactly one page.
    QVERIFY2(info.readAllStandardOutput().contains("Pages:           1"), "not a single page");
    QProcess render;
    render.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                            QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("failed"))});
    QVERIFY(render.waitForFinished(30000));
    QCOMPARE(render.exitCode(), 0);
    const QImage image(dir.filePath(QStringLiteral("failed.png")));
    QVERIFY(!image.isNull());
    // The text starts at x 10 on the baseline y 25 in a 20-pixel font: ink from about y 10,
    // descenders below 25, nothing else on the page.
    const QRect ink = inkBox(image);
    QVERIFY2(ink.left() >= 10 && ink.left() <= 14, qPrintable(QString::number(ink.left())));
    QVERIFY2(ink.top() >= 5 && ink.top() <= 16, qPrintable(QString::number(ink.top())));
    QVERIFY2(ink.bottom() >= 24 && ink.bottom() <= 32, qPrintable(QString::number(ink.bottom())));
    QVERIFY2(ink.width() > 150 && ink.width() < 400, qPrintable(QString::number(ink.width())));
}

void TestVantrelReport::acceptedPrintIsA4WithMargins_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << true;
    QTest::newRow("cancelled") << false;
}

void TestVantrelReport::acceptedPrintIsA4WithMargins()
{
    QFETCH(bool, accept);
    auto page = std::make_unique<ScriptedPage>();
    ScriptedPage *scripted = page.get();
    VLPrintHandler printer(nullptr);
    printer.setTarget(std::move(page));
    // A cancelled dialog must leave the page unprinted and no override cursor behind.
    if (accept)
        PrintDialogSeam::queueAccept();
    else
        PrintDialogSeam::queueCancel();
    printer.print();
    QCOMPARE(PrintDialogSeam::shown().size(), 1);
    QCOMPARE(PrintDialogSeam::shown().at(0).kind, PrintDialogSeam::Kind::Print);
    if (!accept) {
        QCOMPARE(scripted->prints, 0);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        return;
    }
    QCOMPARE(scripted->prints, 1);
    // The printer's own format, as a native printer has it here (without an installed printer
    // Qt keeps its PDF engine; the handler names no output file either way).
    QPrinter native;
    native.setOutputFormat(QPrinter::NativeFormat);
    QCOMPARE(scripted->format, native.outputFormat());
    QVERIFY(scripted->outputFileName.isEmpty());
    // A4 in millimetres with margins of left 20, top 20, right 15, bottom 20, in QMarginsF's left,
    // top, right, bottom order, on a full-page printer.
    QCOMPARE(scripted->layout.pageSize().id(), QPageSize::A4);
    QCOMPARE(scripted->layout.units(), QPageLayout::Millimeter);
    QCOMPARE(scripted->layout.margins(), QMarginsF(20, 20, 15, 20));
    QVERIFY(scripted->fullPage);
}

QTEST_MAIN(TestVantrelReport)
#include "tst_vantrelreport.moc"
