// The report dialog with the web engine, against the loopback server: the request it posts with
// the login's token, its opening after the first load, the tool bar after following a link,
// closing, the PDF it writes and opens, and the token kept out of every message.
#include "foundation/services/ServiceAddress.h"
#include "foundation/vocabulary/RegistryPaths.h"
#include "foundation/widgets/FileDialogSeam.h"
#include "foundation/widgets/MessageBoxSeam.h"
#include "projectdata/DataProject.h"
#include "support/ArtifactPath.h"
#include "support/HostFileDialogs.h"
#include "support/LoopbackHttpServer.h"
#include "support/ProjectSandbox.h"
#include "ui/projectdata/ReportRequest.h"
#include "ui/projectdata/VantrelReport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <cmath>

namespace {

// A distinctive token, so searches of the messages, tooltips and labels cannot match it by chance.
const QByteArray token = "tk-report-5e1f";
const QByteArray reportPath = "/vantrel/report";
// The report page links to /more under the id "more". Tests click that link through JavaScript to
// leave the report.
const QByteArray reportPage = "<html><body><h1>Zoning report</h1><p>Snow C2, wind 2.</p>"
                              "<a id=\"more\" href=\"/more\">More</a></body></html>";
const QByteArray linkedPage = "<html><body><h1>More about the zones</h1></body></html>";

// Every message of the debug output, from the start of the test on.
QStringList &messages()
{
    // Filled by keepMessage from initTestCase on; cleanupTestCase searches all of it for the
    // token.
    static QStringList all;
    return all;
}

void keepMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    messages() << message;
}

// The main window as the login answer sees it.
class LoginReceiver : public QWidget
{
    Q_OBJECT

public:
    // Counts login answers, up for OK and down for KO, so initTestCase can wait for exactly one
    // successful login.
    int logins = 0;

public slots:
    void nivaloAuthentificationOK(int) { ++logins; }
    void nivaloAuthentificationKO(int) { --logins; }
};

// The desktop's handler of file addresses.
class FileOpener : public QObject
{
    Q_OBJECT

public:
    // Receives file addresses through the QDesktopServices handler for "file", so opening the PDF
    // is recorded instead of launching a viewer.
    QList<QUrl> opened;

public slots:
    void openFile(const QUrl &url) { opened << url; }
};

// The relative luminance of a colour, as the contrast of two colours is measured.
double luminance(QRgb colour)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        // Channel values at or below 0.03928 are scaled linearly and the rest by the 2.4 power.
        // White gives luminance 1 and black 0, so their contrast is (1 + 0.05) / (0 + 0.05) = 21.
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) + 0.0722 * channel(qBlue(colour));
}

// The contrast between the picture and the bar it is drawn on: that of the pixel that differs
// most from the bar's colour (the one at the image's corner).
double pictureContrast(const QImage &image)
{
    // Takes pixel (0, 0) as the bar's colour. most starts at 1.0, the ratio of two equal colours,
    // so an image of one colour gives 1.
    const double bar = luminance(image.pixel(0, 0));
    double most = 1.0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double ink = luminance(image.pixel(x, y));
            most = qMax(most, (qMax(ink, bar) + 0.05) / (qMin(ink, bar) + 0.05));
        }
    }
    return most;
}

// How a button's picture stands out from the bar it sits on, as the bar shows it: the contrast of
// the pixel that differs most from the bar's own colour (taken in the bar's left margin), and
// whether that pixel is lighter than the bar.
struct BarContrast
{
    double ratio = 1.0;
    bool lighter = false;
};

BarContrast contrastOnBar(QWidget *bar, const QWidget *barButton)
{
    const QImage image = bar->grab().toImage();
    // The background is taken at x 1, mid-height, on the bar's left margin, outside every button.
    // Intersecting with the image keeps the button's rectangle inside the grab.
    const double background = luminance(image.pixel(1, image.height() / 2));
    const QRect area = barButton->geometry() & image.rect();
    BarContrast most;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const double ink = luminance(image.pixel(x, y));
            const double ratio = (qMax(ink, background) + 0.05) / (qMin(ink, background) + 0.05);
            // Only a strictly greater ratio replaces the current one, so a button the colour of
            // the bar keeps ratio 1 and lighter false.
            if (ratio > most.ratio)
                most = {ratio, ink > background};
        }
    }
    return most;
}

QString contrastText(const char *name, const char *state, const BarContrast &contrast)
{
    // Gives, for example, "pbPdf enabled: contrast 3.20, darker than the bar".
    return QStringLiteral("%1 %2: contrast %3, %4 than the bar")
        .arg(QLatin1String(name), QLatin1String(state))
        .arg(contrast.ratio, 0, 'f', 2)
        .arg(contrast.lighter ? QStringLiteral("lighter") : QStringLiteral("darker"));
}

// The runs of columns that hold the accent colour of a picture, gaps of a few pixels within
// one picture's strokes allowed.
int pictureRuns(const QImage &image)
{
    constexpr int allowedGap = 6;
    int runs = 0;
    // Starting at -8 makes an accent in column 0 open a run, since 0 - (-8) = 8 exceeds 7.
    int lastColumn = -allowedGap - 2;
    for (int x = 0; x < image.width(); ++x) {
        bool accent = false;
        for (int y = 0; y < image.height() && !accent; ++y) {
            const QRgb pixel = image.pixel(x, y);
            // A column counts as accent when any pixel's blue exceeds its red by more than 60.
            accent = qBlue(pixel) > qRed(pixel) + 60;
        }
        if (!accent)
            continue;
        // Columns up to 7 apart stay in one run: accent at 10 and 17 is one run, at 10 and 18 two.
        if (x - lastColumn > allowedGap + 1)
            ++runs;
        lastColumn = x;
    }
    return runs;
}

} // namespace

class TestVantrelReportWebEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void reportLoadsWithTheToken();
    void emptyTokenSendsNothing();
    void waitCursorComesBackOnEveryWayOut();
    void pdfIsWrittenAndOpened();
    void pdfUnderAHost();
    void barPicturesShowOnceAndStandOut();
    void barPicturesAreLightAndDimmedWhileDisabled();

private:
    QPointer<VantrelReport> openReport();
    QPushButton *button(const char *name) const { return m_report->findChild<QPushButton *>(name); }
    // The report requests the server read (the engine also asks for the site's icon).
    int reportRequests() const
    {
        int count = 0;
        for (const RecordedHttpRequest &request : m_server.requests())
            count += request.path == reportPath ? 1 : 0;
        return count;
    }
    // Searches from the newest request. With no report request it returns a default-constructed
    // record.
    RecordedHttpRequest lastReport() const
    {
        for (int i = m_server.requests().size() - 1; i >= 0; --i)
            if (m_server.requests().at(i).path == reportPath)
                return m_server.requests().at(i);
        return RecordedHttpRequest();
    }

    // The sandbox keeps the project and registry values; the record logs in once and is shared by
    // every test.
    std::unique_ptr<ProjectSandbox> m_sandbox;
    LoopbackHttpServer m_server;
    std::unique_ptr<DataProject> m_record;
    LoginReceiver m_creator;
    // A QPointer, so it becomes null when the dialog deletes itself on closing.
    QPointer<VantrelReport> m_report;
};

void TestVantrelReportWebEngine::initTestCase()
{
    // Installed first, so every later message reaches the token check in cleanupTestCase.
    qInstallMessageHandler(keepMessage);
    QStandardPaths::setTestModeEnabled(true);
    MessageBoxSeam::setScripted(true);
    m_sandbox = std::make_unique<ProjectSandbox>();
    QVERIFY(m_sandbox->isValid());
    QVERIFY(m_server.listen());
    // Points the service address in the registry at the loopback server, so the record and the
    // dialog talk to it.
    WindowsSandbox::setRegistryValue(registryKeySettings, registryValueNivaloService,
                                     m_server.baseAddress().toString());
    WindowsSandbox::setRegistryValue(registryKeySylvorStart, QStringLiteral("Kunden_Mail"), "anna@example.com");
    WindowsSandbox::setRegistryValue(registryKeySylvorStart, QStringLiteral("Kunden_User"), "Anna Berg");
    WindowsSandbox::setRegistryValue(registryKeySylvorStart, QStringLiteral("Kunden_Company"), "Charpentes Berg");
    SimProject &host = m_sandbox->project();
    host.latitude = 45.19;
    host.longitude = 5.72;
    host.projectName = QStringLiteral("House");
    host.clientNumber = QStringLiteral("C-77");
    // This service call gets no answer at all.
    m_server.answer("POST", "/api_vantrel", HttpAnswer::silence());
    m_server.answer("POST", "/vantrel/login",
                    HttpAnswer::json(R"({"Result":"ok","Type":5,"token":")" + token + "\"}"));
    // The report answer is given only to requests that carry the login's bearer header.
    m_server.answer("POST", reportPath,
                    HttpAnswer::reply(200, reportPage, "text/html").onlyWithHeader("authorization", "Bearer " + token));
    m_server.answer("GET", "/more", HttpAnswer::reply(200, linkedPage, "text/html"));
    m_record = m_sandbox->record(true);
    m_creator.resize(400, 300);
    // Logs in through the server and waits for the one OK answer. Every test after this uses the
    // token it received.
    QVERIFY(m_record->sendLoginRequest(&m_creator));
    QTRY_COMPARE(m_creator.logins, 1);
    QCOMPARE(m_record->getToken(), QString::fromLatin1(token));
}

void TestVantrelReportWebEngine::cleanupTestCase()
{
    // The report and the record are deleted while the handler still keeps messages, so teardown
    // output is searched too.
    delete m_report;
    m_record.reset();
    qInstallMessageHandler(nullptr);
    const QString printed = messages().join(QLatin1Char('\n'));
    // Prints every kept message when the token appears in any of them.
    QVERIFY2(!printed.contains(QString::fromLatin1(token)), qPrintable(printed));
}

QPointer<VantrelReport> TestVantrelReportWebEngine::openReport()
{
    // The dialog is parented to m_creator. The test expects it to stay hidden until its first page
    // has loaded.
    QPointer<VantrelReport> report =
        new VantrelReport(&m_creator, m_record.get(), QStringLiteral("fr"), QRect(0, 0, 900, 700));
    report->loadNivaloReport();
    return report;
}

void TestVantrelReportWebEngine::reportLoadsWithTheToken()
{
    // Marks where this test's requests begin among all those the server has recorded.
    const int before = m_server.requests().size();
    m_report = openReport();
    QVERIFY(!m_report->isVisible());
    QVERIFY(m_report->findChild<QCheckBox *>("cbFire")->isHidden());
    QVERIFY(!m_report->findChild<QWebEngineView *>()->settings()->testAttribute(QWebEngineSettings::PluginsEnabled));
    QVERIFY(m_server.waitForRequests(before + 1));
    const RecordedHttpRequest request = m_server.requests().at(before);
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.path, reportPath);
    QCOMPARE(request.header("content-type"), QByteArray("application/json"));
    QCOMPARE(request.header("authorization"), "Bearer " + token);
    // The dialog sends, byte for byte, what buildReportRequest makes from the record with the
    // default choices.
    QCOMPARE(request.body, buildReportRequest(readReportRequestInput(m_record.get(), ReportChoices(), "fr")).body);
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    QCOMPARE(body.value("idMail").toString(), QStringLiteral("anna@example.com"));
    QCOMPARE(body.value("idClient").toString(), QStringLiteral("C-77"));
    QCOMPARE(body.value("filters").toArray(), (QJsonArray{"snow", "wind", "globalMaps"}));
    QCOMPARE(body.value("mode").toString(), QStringLiteral("synthetic"));

    // Open once the first page has loaded, on the report: reload, no back.
    QTRY_VERIFY_WITH_TIMEOUT(m_report->isVisible(), 20000);
    QCOMPARE(m_report->windowModality(), Qt::WindowModal);
    QVERIFY(m_report->isMaximized());
    QLabel *project = m_report->findChild<QLabel *>("lbProject");
    QVERIFY(project->text().endsWith(QStringLiteral("House")));
    // White project text marks a load that succeeded; red marks a failed one, as below.
    QVERIFY(project->styleSheet().contains(QStringLiteral("rgb(255, 255, 255)")));
    QVERIFY(button("pbReload")->isEnabled());
    QVERIFY(!button("pbBack")->isEnabled());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QVERIFY(m_report->grab().save(artifactPath(QStringLiteral("vantrelreport.png"))));
    // No tooltip and no label text may contain the token.
    for (const QWidget *widget : m_report->findChildren<QWidget *>()) {
        const auto *label = qobject_cast<const QLabel *>(widget);
        QVERIFY(!widget->toolTip().contains(QString::fromLatin1(token)));
        QVERIFY(!label || !label->text().contains(QString::fromLatin1(token)));
    }

    // On the report, Reload posts it again.
    QWebEngineView *view = m_report->findChild<QWebEngineView *>();
    // Each wait below waits for the next load to finish, so it must follow the click that starts
    // that load.
    QSignalSpy loads(view, &QWebEngineView::loadFinished);
    const int posted = reportRequests();
    QTest::mouseClick(button("pbReload"), Qt::LeftButton);
    QVERIFY(loads.wait(20000));
    QCOMPARE(reportRequests(), posted + 1);
    QCOMPARE(lastReport().header("authorization"), "Bearer " + token);

    // Following the link: back, no reload.
    view->page()->runJavaScript(QStringLiteral("document.getElementById('more').click();"));
    QVERIFY(loads.wait(20000));
    QCOMPARE(view->url().path(), QStringLiteral("/more"));
    QVERIFY(button("pbBack")->isEnabled());
    QVERIFY(!button("pbReload")->isEnabled());
    // Reload does nothing away from the report; Back posts the report again.
    const int requests = reportRequests();
    // Reload is forced on here, so the check shows that the click itself is ignored away from the
    // report. The 200 ms wait leaves time for any wrong request to arrive.
    button("pbReload")->setEnabled(true);
    QTest::mouseClick(button("pbReload"), Qt::LeftButton);
    QTest::qWait(200);
    QCOMPARE(reportRequests(), requests);
    QTest::mouseClick(button("pbBack"), Qt::LeftButton);
    QVERIFY(loads.wait(20000));
    QCOMPARE(reportRequests(), requests + 1);
    QCOMPARE(lastReport().method, QByteArray("POST"));
    QVERIFY(button("pbReload")->isEnabled());
    QVERIFY(!button("pbBack")->isEnabled());

    // A choice asks again with it; a load that fails turns the label red.
    m_report->findChild<QRadioButton *>("rbLevelDetail1")->click();
    QVERIFY(loads.wait(20000));
    QCOMPARE(QJsonDocument::fromJson(lastReport().body).object().value("mode").toString(),
             QStringLiteral("full"));
    // With the server closed, the next load fails. The dialog stays open, and the load reports
    // false.
    m_server.close();
    m_report->findChild<QCheckBox *>("cbSeism")->click();
    QVERIFY(loads.wait(20000));
    QCOMPARE(loads.last().at(0).toBool(), false);
    QVERIFY(project->styleSheet().contains(QStringLiteral("rgb(255, 0, 0)")));
    QVERIFY(m_report->isVisible());

    // Closing deletes it.
    QTest::mouseClick(button("pbClose"), Qt::LeftButton);
    QTRY_VERIFY(m_report.isNull());
    // The server listens again for the later tests. Its address is written again in case the new
    // one differs.
    QVERIFY(m_server.listen());
    WindowsSandbox::setRegistryValue(registryKeySettings, registryValueNivaloService,
                                     m_server.baseAddress().toString());
}

void TestVantrelReportWebEngine::emptyTokenSendsNothing()
{
    // A fresh record that has not logged in, so its token is empty. The dialog deletes itself
    // without posting any report.
    auto record = m_sandbox->record(true);
    QVERIFY(record->getToken().isEmpty());
    const int before = m_server.requests().size();
    QPointer<VantrelReport> report =
        new VantrelReport(&m_creator, record.get(), QStringLiteral("fr"), QRect(0, 0, 900, 700));
    report->loadNivaloReport();
    QTRY_VERIFY(report.isNull());
    for (const RecordedHttpRequest &request : m_server.requests().mid(before))
        QVERIFY(!request.path.startsWith(reportPath));
}

void TestVantrelReportWebEngine::waitCursorComesBackOnEveryWayOut()
{
    const HttpAnswer page = HttpAnswer::reply(200, reportPage, "text/html").onlyWithHeader("authorization",
                                                                                         "Bearer " + token);
    // Clears any cursor left behind and restores the normal answer even when a check fails, so
    // later tests start clean.
    const auto restore = qScopeGuard([&] {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        m_server.answer("POST", reportPath, page);
    });
    // Pages that do not come: another choice is made while the first loads.
    m_server.answer("POST", reportPath, HttpAnswer::silence());
    const int before = reportRequests();
    m_report = openReport();
    QTRY_COMPARE_WITH_TIMEOUT(reportRequests(), before + 1, 20000);
    // The wait cursor stays up while a page is still loading.
    QVERIFY(QApplication::overrideCursor());
    m_report->findChild<QCheckBox *>("cbSeism")->click();
    QTRY_COMPARE_WITH_TIMEOUT(reportRequests(), before + 2, 20000);
    // The page of the choice after that comes: the host's cursor is back.
    m_server.answer("POST", reportPath, page);
    m_report->findChild<QCheckBox *>("cbMap")->click();
    // Waits for all three conditions at once: the dialog shown, three requests made and the label
    // white after the last one.
    QTRY_VERIFY_WITH_TIMEOUT(m_report->isVisible() && reportRequests() == before + 3
                                 && m_report->findChild<QLabel *>("lbProject")->styleSheet().contains(
                                     QStringLiteral("rgb(255, 255, 255)")),
                             20000);
    QTRY_COMPARE(QApplication::overrideCursor(), nullptr);

    // Closed while a page loads.
    m_server.answer("POST", reportPath, HttpAnswer::silence());
    m_report->findChild<QCheckBox *>("cbWind")->click();
    QTRY_COMPARE_WITH_TIMEOUT(reportRequests(), before + 4, 20000);
    QVERIFY(QApplication::overrideCursor());
    QTest::mouseClick(button("pbClose"), Qt::LeftButton);
    QTRY_VERIFY(m_report.isNull());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void TestVantrelReportWebEngine::pdfIsWrittenAndOpened()
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    QVERIFY2(!pdftoppm.isEmpty() && !pdfinfo.isEmpty(), "poppler-utils is not installed");
    m_report = openReport();
    QTRY_VERIFY_WITH_TIMEOUT(m_report->isVisible(), 20000);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    FileOpener opener;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opener, "openFile");
    // The seam gives the file dialog its answer, the PDF's path.
    FileDialogSeam::queueFileName(pdf);
    QTest::mouseClick(button("pbPdf"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(opener.opened.size(), 1, 20000);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(opener.opened.at(0), QUrl::fromLocalFile(pdf));
    QCOMPARE(FileDialogSeam::asked().size(), 1);
    QVERIFY(FileDialogSeam::asked().at(0).caption.endsWith(QStringLiteral(" pdf")));
    QCOMPARE(QApplication::overrideCursor(), nullptr);

    QProcess info;
    info.start(pdfinfo, {pdf});
    QVERIFY(info.waitForFinished(30000));
    const QByteArray details = info.readAllStandardOutput();
    // pdfinfo names the page size, so "(A4)" shows an A4 page.
    QVERIFY2(details.contains("(A4)"), details.constData());
    QProcess render;
    // Renders only page 1, at 50 dpi, into page.png.
    render.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-f"), QStringLiteral("1"),
                            QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-png"),
                            QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("page"))});
    QVERIFY(render.waitForFinished(30000));
    QCOMPARE(render.exitCode(), 0);
    const QImage page(dir.filePath(QStringLiteral("page.png")));
    QVERIFY(!page.isNull());
    int dark = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            dark += qGray(page.pixel(x, y)) < 128 ? 1 : 0;
    // More than 50 dark pixels shows the page holds printed text and is not blank.
    QVERIFY2(dark > 50, qPrintable(QString::number(dark)));
    QVERIFY(page.save(artifactPath(QStringLiteral("vantrelreport-pdf.png"))));
    m_report->close();
    QTRY_VERIFY(m_report.isNull());
}

// Under a host that answers the modal widgets itself (a check run), the PDF's file name is asked in
// Qt's own file dialog, and the PDF goes where the host says.
void TestVantrelReportWebEngine::pdfUnderAHost()
{
    m_report = openReport();
    QTRY_VERIFY_WITH_TIMEOUT(m_report->isVisible(), 20000);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    FileOpener opener;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opener, "openFile");
    // Counted first, to show afterwards that the scripted seam was not asked this time.
    const int scriptedBefore = FileDialogSeam::asked().size();
    {
        // The host lives only in this scope, which ends after the PDF has been opened.
        HostFileDialogs host;
        host.choose(pdf);
        QTest::mouseClick(button("pbPdf"), Qt::LeftButton);
        QCOMPARE(host.titles().size(), 1);
        QVERIFY2(host.titles().at(0).endsWith(QStringLiteral(" pdf")), qPrintable(host.titles().at(0)));
        QVERIFY2(host.unanswered().isEmpty(), qPrintable(host.unanswered().join(QLatin1Char('\n'))));
        QTRY_COMPARE_WITH_TIMEOUT(opener.opened.size(), 1, 20000);
    }
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(opener.opened.at(0), QUrl::fromLocalFile(pdf));
    QCOMPARE(FileDialogSeam::asked().size(), scriptedBefore);
    m_report->close();
    QTRY_VERIFY(m_report.isNull());
}

// The bar's PDF, print and user pictures stand out from the dark bar while enabled, and the
// pictures of "Writing" and "Filters" show once each beside their texts.
void TestVantrelReportWebEngine::barPicturesShowOnceAndStandOut()
{
    m_report = openReport();
    QTRY_VERIFY_WITH_TIMEOUT(m_report->isVisible(), 20000);
    // Each enabled bar picture must reach a contrast of at least 3 against the colour at its
    // image's corner.
    for (const char *name : {"pbPdf", "pbPrint", "pbUser"}) {
        QPushButton *barButton = button(name);
        QVERIFY(barButton->isEnabled());
        const double contrast = pictureContrast(barButton->grab().toImage());
        QVERIFY2(contrast >= 3.0, qPrintable(QStringLiteral("%1: contrast %2").arg(QLatin1String(name)).arg(contrast)));
    }
    // A single run of accent columns means the picture is drawn once.
    for (const char *name : {"lbWriting", "lbFilters"}) {
        const QImage image = m_report->findChild<QLabel *>(name)->grab().toImage();
        QCOMPARE(pictureRuns(image), 1);
    }
    QVERIFY(m_report->findChild<QWidget *>("w0top")->grab().save(artifactPath(QStringLiteral("vantrelreport-bar.png"))));
    m_report->close();
    QTRY_VERIFY(m_report.isNull());
}

// On the dark bar an enabled picture is light, and changes but stays light under the mouse; a
// disabled one is clearly dimmer than it is while enabled, yet still seen: on the report (Back
// disabled) and after following a link (Reload disabled).
void TestVantrelReportWebEngine::barPicturesAreLightAndDimmedWhileDisabled()
{
    // An enabled picture must be lighter than the bar by at least this ratio, both plain and under
    // the mouse.
    constexpr double lightContrast = 4.5;
    m_report = openReport();
    QTRY_VERIFY_WITH_TIMEOUT(m_report->isVisible(), 20000);
    QWidget *bar = m_report->findChild<QWidget *>("w0top");
    QVERIFY(bar);
    // Each check is empty when the picture is as it should be, else what is wrong.
    QHash<QString, double> enabledContrast;
    // Records the enabled ratio by name. A later disabledFault for the same button compares
    // against it, so each button must be checked enabled first.
    const auto enabledFault = [&](const char *name) -> QString {
        QPushButton *barButton = button(name);
        if (!barButton->isEnabled())
            return QStringLiteral("%1 is disabled").arg(QLatin1String(name));
        // The pointer away from the bar's buttons, on its left margin, and then on the button.
        QTest::mouseMove(bar, QPoint(1, bar->height() / 2));
        // Waits until the pointer has left the button, so the plain grab shows no hover state.
        if (!QTest::qWaitFor([barButton] { return !barButton->underMouse(); }))
            return QStringLiteral("%1 stays under the mouse").arg(QLatin1String(name));
        const QImage plain = bar->grab().toImage().copy(barButton->geometry());
        const BarContrast normal = contrastOnBar(bar, barButton);
        QTest::mouseMove(barButton, barButton->rect().center());
        if (!QTest::qWaitFor([barButton] { return barButton->underMouse(); }))
            return QStringLiteral("the mouse does not reach %1").arg(QLatin1String(name));
        const QImage pointed = bar->grab().toImage().copy(barButton->geometry());
        const BarContrast hovered = contrastOnBar(bar, barButton);
        // Moves the pointer back to the margin, so the next button starts from the same state.
        QTest::mouseMove(bar, QPoint(1, bar->height() / 2));
        enabledContrast.insert(QLatin1String(name), normal.ratio);
        if (!normal.lighter || normal.ratio < lightContrast)
            return contrastText(name, "enabled", normal);
        // A hover state that draws nothing different is itself a fault.
        if (pointed == plain)
            return QStringLiteral("%1 looks the same under the mouse").arg(QLatin1String(name));
        if (!hovered.lighter || hovered.ratio < lightContrast)
            return contrastText(name, "under the mouse", hovered);
        return QString();
    };
    const auto disabledFault = [&](const char *name) -> QString {
        QPushButton *barButton = button(name);
        if (barButton->isEnabled())
            return QStringLiteral("%1 is enabled").arg(QLatin1String(name));
        const BarContrast disabled = contrastOnBar(bar, barButton);
        const double enabled = enabledContrast.value(QLatin1String(name));
        // Disabled must be at most half the enabled ratio and at least 1.5: an enabled 9.0 allows
        // 1.5 to 4.5. For a name never checked enabled, value() gives 0, so any disabled ratio
        // fails.
        if (disabled.ratio > enabled / 2 || disabled.ratio < 1.5)
            return contrastText(name, "disabled", disabled) + QStringLiteral(" (enabled: %1)").arg(enabled, 0, 'f', 2);
        return QString();
    };

    // Back is disabled on the report, so it is first checked enabled after following the link.
    for (const char *name : {"pbReload", "pbPdf", "pbPrint", "pbUser"}) {
        const QString fault = enabledFault(name);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
    QVERIFY(bar->grab().save(artifactPath(QStringLiteral("vantrelreport-bar-report.png"))));

    QWebEngineView *view = m_report->findChild<QWebEngineView *>();
    QSignalSpy loads(view, &QWebEngineView::loadFinished);
    view->page()->runJavaScript(QStringLiteral("document.getElementById('more').click();"));
    QVERIFY(loads.wait(20000));
    QCOMPARE(view->url().path(), QStringLiteral("/more"));
    QString fault = enabledFault("pbBack");
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // Uses Reload's ratio recorded in the first loop.
    fault = disabledFault("pbReload");
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QVERIFY(bar->grab().save(artifactPath(QStringLiteral("vantrelreport-bar-link.png"))));

    QTest::mouseClick(button("pbBack"), Qt::LeftButton);
    QVERIFY(loads.wait(20000));
    // Uses Back's ratio recorded on the linked page.
    fault = disabledFault("pbBack");
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    m_report->close();
    QTRY_VERIFY(m_report.isNull());
}

int main(int argc, char *argv[])
{
    // Set before the QApplication exists, as Qt WebEngine requires, so this test needs its own
    // main instead of QTEST_MAIN.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    TestVantrelReportWebEngine test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_vantrelreport_webengine.moc"
