// What the status view tells after an action of the user, checked once the action has ended: an
// end-plate joint designed from its study button, whose design stored in the project a newer
// reader can no longer read (six bolt rows with the four pitches of five), then designed again or
// deleted from the study menu. The action says what it met, and only once; a later action, a
// language switch among them, shows nothing of it.

#include "ui_VantrelMainWindow.h"

#include "eskol/EskolBoxProject.h"
#include "eskol/EskolBoxStudy.h"
#include "foundation/services/Configuration.h"
#include "foundation/vocabulary/CTranslate.h"
#include "simhost/SimHost.h"
#include "support/LoopbackHttpServer.h"
#include "support/MainWindowFixture.h"
#include "ui/mainwindow/VantrelMainWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>

namespace {

constexpr SyElementId kBeam = 5;
constexpr SyElementId kColumn = 3;
const QString kKey = QStringLiteral("3_5");

// A catalogue text as the status view shows it: without its emphasis.
QString plainText(const QString &text)
{
    static const QRegularExpression emphasis(QStringLiteral("%[1-4]"));
    return QString(text).remove(emphasis);
}

struct JointWindow : MainWindowFixture
{
    LoopbackHttpServer zoning;
    QStringList statusTexts; // every text the status view showed since the recording began

    JointWindow() : MainWindowFixture(english())
    {
        useSilentZoningService(zoning);
        useProgramWorkingFolder();
        scene.profile(QStringLiteral("HEA 200")).id(kColumn).name("Column").from(0, 0, 0).to(0, 0, 3000)
            .section(200, 190).heightTowards(HostXYZ{1.0, 0.0, 0.0}).add()
            .profile(QStringLiteral("IPE 300")).id(kBeam).name("Beam").from(95, 0, 1500).to(3095, 0, 1500)
            .section(150, 300).add();
        host().defineSection(QStringLiteral("IPE 300"), 150, 300); // the program's haunch of the joint
        createWindow();
        writeAnalysisProject();
        show();
        QObject::connect(ui()->lbApiExplain, &QTextEdit::textChanged, window.get(),
                         [this] { statusTexts << ui()->lbApiExplain->toPlainText(); });
    }
    static Options english()
    {
        Options o;
        o.hostLanguage = QStringLiteral("en_US");
        o.pluginVersion = QStringLiteral("2.8.0.0");
        o.createWindow = false;
        return o;
    }
    SimHost &host() const { return scene.host(); }
    QString status() const { return ui()->lbApiExplain->toPlainText(); }
    QString storedDesign() const { return host().project().data.value(kKey + QStringLiteral("_File")); }

    // The beam and the column picked for the joint's study button; the copy that follows is
    // cancelled.
    void designFromTheButton()
    {
        host().script().pick({kBeam, kColumn});
        host().script().cancelPick();
        for (QAbstractButton *opener : {ui()->wr5_l0_button, ui()->wr5_Steel_l0_button, ui()->wr5_rb4_PoutrePoteau}) {
            if (!opener->isChecked())
                opener->click();
        }
        ui()->wr5_rb4_PoutrePoteau_Plates->click();
    }
    // The design stored for the joint as a reader that took six bolt rows with four pitches
    // left it: the reader of today refuses it.
    void spoilStoredDesign()
    {
        QString stored = storedDesign();
        const QString rows = QStringLiteral("<iProp Name=\"Bolt_Nr\">5</iProp>");
        QVERIFY2(stored.count(rows) == 1 && stored.contains(QLatin1String("Bolt_p14")), qPrintable(stored));
        stored.replace(rows, QStringLiteral("<iProp Name=\"Bolt_Nr\">6</iProp>"));
        host().project().data.insert(kKey + QStringLiteral("_File"), stored);
    }
    // The program's working copy holds the study, so the window lists it.
    void listTheStudy()
    {
        const EskolBoxStudy *kept = window->eskolSession()->studies().last();
        QFile file(program->core().workingCopy());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<EskolProject Name=\"House\"><Project><Study Id=\"" + kept->typeName().toLatin1() + "\" UId=\""
                   + kept->uId().toLatin1() + "\" Name=\"joint\"/></Project></EskolProject>");
        file.close();
        window->reloadStudiesFromProject(QString());
    }
    // The user points at the study's button, right-clicks it and chooses the entry of its menu.
    void chooseInStudyMenu(const QString &entry)
    {
        QWidget *contents = ui()->wr5_steel1_studiesContent;
        window->updateStudiesScrollArea(contents, window->eskolSession()->studies().last()->typeName());
        auto *button = qobject_cast<QPushButton *>(contents->layout()->itemAt(0)->widget());
        QVERIFY(button);
        chooseInButtonMenu(button, entry);
    }
    // How many of the texts the status view showed hold the text.
    int timesShown(const QString &text) const
    {
        return int(std::count_if(statusTexts.cbegin(), statusTexts.cend(),
                                 [&text](const QString &shown) { return shown.contains(text); }));
    }
};

// The reader's own refusal of a document, whatever its values: the part before the values.
QString documentRefusalLead()
{
    return CTranslate::instance()->documentValueRefused.section(QLatin1Char(':'), 0, 0);
}

} // namespace

class TestActionMessages : public QObject
{
    Q_OBJECT

private slots:
    void unreadableStoredDesign_data();
    void unreadableStoredDesign();
    void laterActionShowsNothingEarlier_data();
    void laterActionShowsNothingEarlier();
};

void TestActionMessages::unreadableStoredDesign_data()
{
    QTest::addColumn<QString>("road"); // the study button again, or the study menu's delete
    QTest::newRow("designed again") << "button";
    // The program was opened on its own in between: the study opens the project again on its way.
    QTest::newRow("designed again, the project opened again") << "standalone";
    QTest::newRow("deleted") << "menuStudyDelete";
}

// The design again succeeds and the delete removes the parts: each ends with what it met, the
// design stored in the project that could not be read, said once at its end, and with no refusal
// of a document it did not take.
void TestActionMessages::unreadableStoredDesign()
{
    QFETCH(QString, road);
    JointWindow f;
    f.designFromTheButton();
    const EskolBoxProject *session = f.window->eskolSession();
    QCOMPARE(session->studies().size(), 1);
    const QString label = session->studies().last()->label();
    QVERIFY(!f.storedDesign().isEmpty());
    f.spoilStoredDesign();
    QVERIFY(!QTest::currentTestFailed());
    const CTranslate *texts = CTranslate::instance();

    f.statusTexts.clear();
    QString told;
    const bool design = road != QLatin1String("menuStudyDelete");
    if (road == QLatin1String("standalone")) {
        QVERIFY(f.ui()->actionOpenEskolStandAlone->isEnabled());
        f.ui()->actionOpenEskolStandAlone->trigger();
        QVERIFY(!f.window->eskolSession()->isProjectOpened());
        f.statusTexts.clear();
    }
    if (design) {
        f.boxes.click(QMessageBox::Yes); // the program holds the study: the user replaces it
        f.designFromTheButton();
        QCOMPARE(f.host().script().pendingPicks(), 0);
        told = texts->storedDesignNotSent.arg(kKey);
        // The joint is designed anew and stored so: the program's own design, which reads.
        QVERIFY(!f.storedDesign().isEmpty());
        QVERIFY(!f.storedDesign().contains(QLatin1String("<iProp Name=\"Bolt_Nr\">6</iProp>")));
    } else {
        f.listTheStudy();
        f.statusTexts.clear();
        f.chooseInStudyMenu(road);
        told = texts->storedDesignNotReadOnDelete.arg(kKey);
        QVERIFY(f.storedDesign().isEmpty());
        QCOMPARE(int(f.host().elementIds().size()), 2); // the members alone
    }

    QVERIFY(f.ui()->w1_softwares->isEnabled());
    const QString shown = f.status();
    QVERIFY2(shown.contains(told), qPrintable(shown));
    QVERIFY2(!shown.contains(documentRefusalLead()), qPrintable(shown));
    QVERIFY2(shown.indexOf(plainText(texts->clickOnExport)) > shown.indexOf(told), qPrintable(shown));
    const QString created = texts->studyCreatedInEskol.arg(label);
    if (design)
        QVERIFY2(shown.indexOf(created) >= 0, qPrintable(shown));
    else
        QVERIFY2(!shown.contains(created), qPrintable(shown));
    // Once, when the action ended: never while it ran, nor a second time.
    QVERIFY2(f.timesShown(told) == 1, qPrintable(f.statusTexts.join(QLatin1String("\n--\n"))));
    QVERIFY2(f.statusTexts.constLast().contains(told), qPrintable(f.statusTexts.join(QLatin1String("\n--\n"))));
    QVERIFY2(f.timesShown(documentRefusalLead()) == 0, qPrintable(f.statusTexts.join(QLatin1String("\n--\n"))));
    QVERIFY2(f.boxes.asked().size() == (design ? 1 : 0), qPrintable(f.boxes.askedTexts()));
    // The ready hint once, at the end: the road was not ended half-way.
    QVERIFY2(f.timesShown(plainText(texts->clickOnExport)) == 1, qPrintable(f.statusTexts.join(QLatin1String("\n--\n"))));
}

void TestActionMessages::laterActionShowsNothingEarlier_data()
{
    QTest::addColumn<QString>("earlier"); // what the user did first
    QTest::addColumn<QString>("later");   // what he does next
    QTest::newRow("design, then a section") << "button" << "section";
    QTest::newRow("delete, then a section") << "menuStudyDelete" << "section";
    QTest::newRow("design, then German") << "button" << "German";
    QTest::newRow("delete, then German") << "menuStudyDelete" << "German";
}

// After an action that had something to tell, the next one shows the ready hint alone.
void TestActionMessages::laterActionShowsNothingEarlier()
{
    QFETCH(QString, earlier);
    QFETCH(QString, later);
    JointWindow f;
    f.designFromTheButton();
    f.spoilStoredDesign();
    QVERIFY(!QTest::currentTestFailed());
    if (earlier == QLatin1String("button")) {
        f.boxes.click(QMessageBox::Yes);
        f.designFromTheButton();
    } else {
        f.listTheStudy();
        f.chooseInStudyMenu(earlier);
    }
    const QString hint = plainText(CTranslate::instance()->clickOnExport);
    QVERIFY2(f.status().trimmed() != hint.trimmed(), qPrintable(f.status())); // it had something to tell

    if (later == QLatin1String("section")) {
        f.ui()->wr00_l0_button->click();
    } else {
        QVERIFY(f.ui()->actionGerman->isEnabled());
        f.ui()->actionGerman->trigger();
        QCOMPARE(Configuration::instance()->language(), QStringLiteral("de"));
    }
    QCOMPARE(f.status().trimmed(), plainText(CTranslate::instance()->clickOnExport).trimmed());
    if (later == QLatin1String("German"))
        f.ui()->actionEnglish->trigger();
}

QTEST_MAIN(TestActionMessages)
#include "tst_actionmessages.moc"
