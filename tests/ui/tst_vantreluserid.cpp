// The user-identification dialog over a customer identity in a registry sandbox: the checks
// of what is typed, how stored values are shown, what OK writes and answers, the display
// scaling, the form's translations and an offscreen picture in English and Italian.

#include "support/TsFile.h"
#include "foundation/services/LogWriter.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/RegistryPaths.h"
#include "foundation/widgets/ApplicationFonts.h"
#include "geometry/DisplayScale.h"
#include "projectdata/VLClient.h"
#include "support/SceneBuilder.h"
#include "support/TestLanguage.h"
#include "support/WindowsSandbox.h"
#include "ui/projectdata/VantrelUserId.h"
#include "windows/DisplayDpi.h"
#include "windows/RegistryStore.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QXmlStreamReader>

#include <memory>

namespace {

// Resource images that marks() compares against a validity label's pixmap: the first where the
// value passes its check, the second where it fails.
const QString checkedMark = QStringLiteral(":/StyleSheet/menuChecked");
const QString uncheckedMark = QStringLiteral(":/StyleSheet/menuUncheckedHover");
// The two values the dialog writes (read when used: the names are built while another
// library loads).
QString user() { return registryValueCustomerUser; }
QString mail() { return registryValueCustomerMail; }

// An identity in a sandbox: the start program's key seeded per case (a null text: no value),
// no customer-number file, and the dialog over it, shown.
struct IdentityFixture
{
    // Members are destroyed in reverse order, so the dialog goes first, then the client it points
    // to, and the sandbox last, after everything that used its registry values.
    WindowsSandbox sandbox;
    SceneBuilder scene;
    // This is handed to the dialog as a raw pointer. Declaring it before the dialog makes the
    // dialog die first, so it never outlives the client.
    std::unique_ptr<VLClient> client;
    std::unique_ptr<VantrelUserId> dialog;

    // Registry values and the client number are seeded before the client and dialog are built,
    // because the tests read the shown state straight after construction without any further step.
    IdentityFixture(const QString &storedUser, const QString &storedMail,
                    const QString &company = QStringLiteral("Atelier Bois"),
                    const QString &clientNumber = QStringLiteral("40512"))
    {
        set(registryValueDefaultExeDir, sandbox.path(QStringLiteral("Sylvor/Exe")));
        set(registryValueCustomerCompany, company);
        // A null text leaves the value absent, while an empty text stores an empty value.
        // shownStates covers both as separate rows ("nothing stored" and "empty values stored").
        if (!storedUser.isNull())
            set(user(), storedUser);
        if (!storedMail.isNull())
            set(mail(), storedMail);
        // The client number goes on the scene's project before the VLClient is made from the
        // scene's factory; companyRow expects it in brackets after the company.
        scene.host().project().clientNumber = clientNumber;
        client = std::make_unique<VLClient>(scene.factory());
        dialog = std::make_unique<VantrelUserId>(nullptr, client.get());
        // The dialog is shown so that tests can check focus and visibility and grab its picture.
        dialog->show();
    }
    static void set(const QString &name, const QString &value)
    {
        WindowsSandbox::setRegistryValue(registryKeySylvorStart, name, value);
    }
    // The raw value, or "<none>" when absent.
    static QString stored(const QString &name)
    {
        const RegistryStore start(registryKeySylvorStart);
        return start.contains(name) ? start.stringValue(name) : QStringLiteral("<none>");
    }
    template <class T> T *child(const char *name) const
    {
        // findChild searches the whole widget tree by object name. qFatal stops the run at once
        // with the missing name instead of handing back a null pointer.
        T *found = dialog->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no %s", name);
        return found;
    }
    QLineEdit *userField() const { return child<QLineEdit>("leUsername"); }
    QLineEdit *mailField() const { return child<QLineEdit>("leEmail"); }
    QPushButton *ok() const { return child<QPushButton>("pbOK"); }
    // This is true only when the label holds a pixmap whose image equals the resource image. A
    // label with no pixmap never matches either mark.
    bool marks(const char *label, const QString &image) const
    {
        const QPixmap shown = child<QLabel>(label)->pixmap(Qt::ReturnByValue);
        return !shown.isNull() && shown.toImage() == QPixmap(image).toImage();
    }
};

// Every translatable text of the form as a dialog shows it.
QMap<QString, QString> formTexts(const VantrelUserId &dialog)
{
    // Keys are the window title, the labels' object names and "pbOK toolTip"; values are the shown
    // texts. translations() uses the values as source texts of the .ts file and the keys to pair
    // English with translated texts.
    QMap<QString, QString> texts;
    texts.insert(QStringLiteral("windowTitle"), dialog.windowTitle());
    for (const char *label : {"lbfileDescription", "lblaws", "lbinfo1", "lbinfo2", "lbinfo4"})
        texts.insert(QLatin1String(label), dialog.findChild<QLabel *>(QLatin1String(label))->text());
    texts.insert(QStringLiteral("pbOK toolTip"), dialog.findChild<QPushButton *>(QStringLiteral("pbOK"))->toolTip());
    return texts;
}

// The directory comes from VANTREL_ARTIFACT_DIR, or the system temp folder when that is unset, and
// is created when missing, so renders() can save its pictures there.
QString artifactPath(const QString &fileName)
{
    const QString dir = qEnvironmentVariable("VANTREL_ARTIFACT_DIR", QDir::tempPath());
    QDir().mkpath(dir);
    return QDir(dir).filePath(fileName);
}

} // namespace

class TestVantrelUserId : public QObject
{
    Q_OBJECT

private slots:
    // Standard paths are switched to test mode, fonts are loaded for the rendered pictures, and
    // the display is pinned to 96 dpi. That is scale 1, the baseline every size and picture check
    // assumes.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        loadApplicationFonts();
        DisplayDpi::setOverride(96);
        displayScaleFactor(1.0, true);
    }
    // The dpi override is cleared so that it does not leak beyond this test class.
    void cleanupTestCase() { DisplayDpi::clearOverride(); }

    // The rows pin the rules. A name needs at least four characters, blanks counted, so "An n" and
    // four blanks pass while "Ann" and " Al" fail. An e-mail's last part needs two to four
    // letters, capitals are accepted, and a blank anywhere fails.
    void validation_data()
    {
        QTest::addColumn<QString>("typedUser");
        QTest::addColumn<QString>("typedMail");
        QTest::addColumn<bool>("userValid");
        QTest::addColumn<bool>("mailValid");
        const QString good = QStringLiteral("anne@atelier.fr");
        QTest::newRow("name of 3") << "Ann" << good << false << true;
        QTest::newRow("name of 4") << "Anne" << good << true << true;
        QTest::newRow("name of 3 and a blank") << "An n" << good << true << true;
        QTest::newRow("name of blanks") << "    " << good << true << true;
        QTest::newRow("name of 2 between blanks") << " Al" << good << false << true;
        QTest::newRow("last part of 1 letter") << "Anne" << "anne@atelier.f" << true << false;
        QTest::newRow("last part of 2 letters") << "Anne" << "anne@atelier.ch" << true << true;
        QTest::newRow("last part of 4 letters") << "Anne" << "anne@atelier.info" << true << true;
        QTest::newRow("last part of 5 letters") << "Anne" << "anne@atelier.email" << true << false;
        QTest::newRow("several dots in the domain") << "Anne" << "a.b@mail.atelier-bois.co.uk" << true << true;
        QTest::newRow("capitals") << "Anne" << "Anne.MARTIN@Atelier.FR" << true << true;
        QTest::newRow("leading blank") << "Anne" << " anne@atelier.fr" << true << false;
        QTest::newRow("trailing blank") << "Anne" << "anne@atelier.fr " << true << false;
        QTest::newRow("no domain") << "Anne" << "anne@" << true << false;
        QTest::newRow("two addresses") << "Anne" << "anne@atelier.fr bob@atelier.fr" << true << false;
    }
    // Each row starts from an empty registry, so OK starts disabled. Tooltips stay empty for a
    // valid field and show the catalogue's failure text otherwise. lbValidity1 shows the checked
    // mark in every row whatever is typed.
    void validation()
    {
        QFETCH(QString, typedUser);
        QFETCH(QString, typedMail);
        QFETCH(bool, userValid);
        QFETCH(bool, mailValid);
        IdentityFixture f{QString(), QString()};
        QVERIFY(!f.ok()->isEnabled());
        QTest::keyClicks(f.userField(), typedUser);
        QTest::keyClicks(f.mailField(), typedMail);
        // The name field keeps exactly what was typed, blanks included, so a name of four blanks
        // counts as four characters.
        QCOMPARE(f.userField()->text(), typedUser);
        QCOMPARE(f.ok()->isEnabled(), userValid && mailValid);
        const CTranslate *catalogue = CTranslate::instance();
        QCOMPARE(f.userField()->toolTip(), userValid ? QString() : catalogue->userNameTooShort);
        QCOMPARE(f.mailField()->toolTip(), mailValid ? QString() : catalogue->emailWrongFormat);
        QVERIFY(f.marks("lbValidity2", userValid ? checkedMark : uncheckedMark));
        QVERIFY(f.marks("lbValidity3", mailValid ? checkedMark : uncheckedMark));
        QVERIFY(f.marks("lbValidity1", checkedMark));
    }

    // Typing the fourth character enables OK; deleting it disables OK again.
    void okFollowsTheTyping()
    {
        IdentityFixture f{QString(), QString()};
        // The e-mail is typed first and is valid, so only the name's length decides whether OK is
        // enabled.
        QTest::keyClicks(f.mailField(), QStringLiteral("anne@atelier.fr"));
        QTest::keyClicks(f.userField(), QStringLiteral("Ann"));
        QVERIFY(!f.ok()->isEnabled());
        QTest::keyClicks(f.userField(), QStringLiteral("e"));
        QVERIFY(f.ok()->isEnabled());
        QTest::keyClick(f.userField(), Qt::Key_Backspace);
        QVERIFY(!f.ok()->isEnabled());
    }

    // focus is the object name of the focused widget, empty when none. A field is not editable
    // when its stored value passes the check: "Anne Martin" is locked, while "Bob", with three
    // characters, stays open for correction.
    void shownStates_data()
    {
        QTest::addColumn<QString>("storedUser"); // null: no value
        QTest::addColumn<QString>("storedMail");
        QTest::addColumn<bool>("userEditable");
        QTest::addColumn<bool>("mailEditable");
        QTest::addColumn<QString>("focus");
        QTest::newRow("nothing stored") << QString() << QString() << true << true << "leUsername";
        QTest::newRow("empty values stored") << "" << "" << true << true << "leUsername";
        QTest::newRow("valid name stored") << "Anne Martin" << QString() << false << true << "leEmail";
        QTest::newRow("both stored") << "Anne Martin" << "anne@atelier.fr" << false << false << "";
        QTest::newRow("name too short stored") << "Bob" << QString() << true << true << "leUsername";
        QTest::newRow("malformed e-mail stored") << "Anne Martin" << "anne@atelier" << false << true << "leEmail";
        QTest::newRow("both invalid stored") << "Bo" << "anne.atelier.fr" << true << true << "leUsername";
    }
    // Every row uses the fixture's default company and client number, so the company row is the
    // same throughout and only the fields change.
    void shownStates()
    {
        QFETCH(QString, storedUser);
        QFETCH(QString, storedMail);
        QFETCH(bool, userEditable);
        QFETCH(bool, mailEditable);
        QFETCH(QString, focus);
        IdentityFixture f{storedUser, storedMail};
        const CTranslate *catalogue = CTranslate::instance();
        auto *society = f.child<QLabel>("lbsociety");
        // "Atelier Bois" with "40512" is shown upper-cased with the number in brackets: "ATELIER
        // BOIS [40512]".
        QCOMPARE(society->text(), QStringLiteral("ATELIER BOIS [40512]"));
        QCOMPARE(society->toolTip(), catalogue->dataFromSylvorConfiguration);
        QCOMPARE(f.userField()->text(), storedUser);
        QCOMPARE(f.mailField()->text(), storedMail);
        for (QLineEdit *field : {f.userField(), f.mailField()}) {
            const bool editable = field == f.userField() ? userEditable : mailEditable;
            QCOMPARE(field->isEnabled(), editable);
            // A locked field has its own cursor set, a forbidden cursor, and no tooltip. An
            // editable field sets no cursor of its own.
            QCOMPARE(field->testAttribute(Qt::WA_SetCursor), !editable);
            if (!editable) {
                QCOMPARE(field->cursor().shape(), Qt::ForbiddenCursor);
                QCOMPARE(field->toolTip(), QString());
            }
        }
        // focusWidget can be null. The "both stored" row expects no focused widget, which is
        // compared as an empty name.
        const QWidget *focused = f.dialog->focusWidget();
        QCOMPARE(focused ? focused->objectName() : QString(), focus);
        // OK is enabled straight away only when both stored values passed and both fields are
        // locked.
        QCOMPARE(f.ok()->isEnabled(), !userEditable && !mailEditable);
    }

    // The installation's company and client number, each shown only where the installation has it.
    void companyRow_data()
    {
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("clientNumber");
        QTest::addColumn<QString>("shown");
        // Each part is left out when empty, with no stray blank or brackets: no client number
        // gives "ATELIER BOIS", and neither part gives an empty label.
        QTest::newRow("both") << "Atelier Bois" << "40512" << "ATELIER BOIS [40512]";
        QTest::newRow("no client number") << "Atelier Bois" << "" << "ATELIER BOIS";
        QTest::newRow("no company") << "" << "40512" << "[40512]";
        QTest::newRow("neither") << "" << "" << "";
    }
    void companyRow()
    {
        QFETCH(QString, company);
        QFETCH(QString, clientNumber);
        QFETCH(QString, shown);
        IdentityFixture f{QString(), QString(), company, clientNumber};
        QCOMPARE(f.child<QLabel>("lbsociety")->text(), shown);
    }

    // A disabled save button draws no picture, so that it cannot be taken for an active one; an
    // enabled one draws its picture.
    void disabledSaveShowsNoPicture()
    {
        IdentityFixture f{QString(), QString()};
        // The button's grab is reduced to its number of distinct pixel colours. One colour means a
        // flat fill with no picture drawn.
        const auto coloursOf = [](QWidget *widget) {
            const QImage picture = widget->grab().toImage();
            QSet<QRgb> colours;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    colours.insert(picture.pixel(x, y));
            return colours.size();
        };
        QVERIFY(!f.ok()->isEnabled());
        QCOMPARE(coloursOf(f.ok()), 1);
        QTest::keyClicks(f.userField(), QStringLiteral("Anne"));
        QTest::keyClicks(f.mailField(), QStringLiteral("anne@atelier.fr"));
        QVERIFY(f.ok()->isEnabled());
        QVERIFY(coloursOf(f.ok()) > 1);
    }

    // A stored value that fails the check can be corrected and is written like a typed one.
    void invalidStoredValueIsCorrected_data()
    {
        QTest::addColumn<QString>("storedUser");
        QTest::addColumn<QString>("storedMail");
        QTest::addColumn<QString>("invalidField");
        QTest::addColumn<QString>("typedUser");
        QTest::addColumn<QString>("typedMail");
        QTest::addColumn<QString>("writtenUser");
        QTest::addColumn<QString>("writtenMail");
        QTest::newRow("name too short") << "Bob" << QString() << "leUsername" << "by" << "Bob@Atelier.fr"
                                        << "Bobby" << "bob@atelier.fr";
        QTest::newRow("malformed e-mail") << "Anne Martin" << "anne@atelier" << "leEmail" << "" << ".FR"
                                          << "Anne Martin" << "anne@atelier.fr";
    }
    void invalidStoredValueIsCorrected()
    {
        QFETCH(QString, storedUser);
        QFETCH(QString, storedMail);
        QFETCH(QString, invalidField);
        QFETCH(QString, typedUser);
        QFETCH(QString, typedMail);
        QFETCH(QString, writtenUser);
        QFETCH(QString, writtenMail);
        IdentityFixture f{storedUser, storedMail};
        QVERIFY(!f.ok()->isEnabled());
        // invalidField selects which field must carry the failure tooltip before any correction is
        // typed.
        const bool userInvalid = invalidField == QLatin1String("leUsername");
        QCOMPARE((userInvalid ? f.userField() : f.mailField())->toolTip(),
                 userInvalid ? CTranslate::instance()->userNameTooShort : CTranslate::instance()->emailWrongFormat);
        // The user goes to the end of the shown value and completes it.
        for (QLineEdit *field : {f.userField(), f.mailField()})
            QTest::keyClick(field, Qt::Key_End);
        QTest::keyClicks(f.userField(), typedUser);
        QTest::keyClicks(f.mailField(), typedMail);
        QVERIFY(f.ok()->isEnabled());
        // The spy is attached before the click so that it records the single finished signal and
        // its Accepted result.
        QSignalSpy finished(f.dialog.get(), &QDialog::finished);
        QTest::mouseClick(f.ok(), Qt::LeftButton);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Accepted));
        QCOMPARE(IdentityFixture::stored(user()), writtenUser);
        QCOMPARE(IdentityFixture::stored(mail()), writtenMail);
    }

    // how chooses the way of finishing: clicking OK, pressing Escape in the e-mail field, or
    // closing the window. answer is the result code expected from finished.
    void confirming_data()
    {
        QTest::addColumn<QString>("storedUser");
        QTest::addColumn<QString>("storedMail");
        QTest::addColumn<QString>("typedUser");
        QTest::addColumn<QString>("typedMail");
        QTest::addColumn<QString>("how"); // ok, escape, close
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("writtenUser");
        QTest::addColumn<QString>("writtenMail");
        const QString none = QStringLiteral("<none>");
        QTest::newRow("both typed") << QString() << QString() << "  Anne  " << "Anne.Martin@Atelier.FR" << "ok"
                                    << int(QDialog::Accepted) << "Anne" << "anne.martin@atelier.fr";
        // The stored name, with its blanks, is not written again.
        QTest::newRow("only the e-mail typed") << "  Anne   Martin " << QString() << "" << "A@B.ch" << "ok"
                                               << int(QDialog::Accepted) << "  Anne   Martin " << "a@b.ch";
        // With both values already stored, clicking OK still finishes the dialog, but with
        // Rejected, and both stored values stay untouched, blanks included.
        QTest::newRow("both stored") << " Anne Martin" << " anne@atelier.fr " << "" << "" << "ok"
                                     << int(QDialog::Rejected) << " Anne Martin" << " anne@atelier.fr ";
        QTest::newRow("escape") << QString() << QString() << "Anne" << "anne@atelier.fr" << "escape"
                                << int(QDialog::Rejected) << none << none;
        QTest::newRow("close button") << QString() << QString() << "Anne" << "anne@atelier.fr" << "close"
                                      << int(QDialog::Rejected) << none << none;
    }
    void confirming()
    {
        QFETCH(QString, storedUser);
        QFETCH(QString, storedMail);
        QFETCH(QString, typedUser);
        QFETCH(QString, typedMail);
        QFETCH(QString, how);
        QFETCH(int, answer);
        QFETCH(QString, writtenUser);
        QFETCH(QString, writtenMail);
        IdentityFixture f{storedUser, storedMail};
        QTest::keyClicks(f.userField(), typedUser);
        QTest::keyClicks(f.mailField(), typedMail);
        QSignalSpy finished(f.dialog.get(), &QDialog::finished);
        // QDialog treats Escape as a reject. close() must report that the window closed.
        if (how == QLatin1String("ok"))
            QTest::mouseClick(f.ok(), Qt::LeftButton);
        else if (how == QLatin1String("escape"))
            QTest::keyClick(f.mailField(), Qt::Key_Escape);
        else
            QVERIFY(f.dialog->close());
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), answer);
        // Each way of finishing must also hide the dialog.
        QVERIFY(!f.dialog->isVisible());
        QCOMPARE(IdentityFixture::stored(user()), writtenUser);
        QCOMPARE(IdentityFixture::stored(mail()), writtenMail);
    }

    // Sizes scale by dpi/96, rounded. At 144 dpi the factor is 1.5: 500×368 becomes 750×552, the
    // notice grows from 140 to 210, and OK from 31 to 46.5, rounded to 47. At 120 dpi the factor
    // is 1.25: 625×460, 175, and 38.75 rounded to 39.
    void scalesToTheDisplay_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QSize>("dialogSize");
        QTest::addColumn<int>("noticeHeight");
        QTest::addColumn<QSize>("okSize");
        QTest::newRow("96 dpi") << 96 << QSize(500, 368) << 140 << QSize(31, 31);
        QTest::newRow("144 dpi") << 144 << QSize(750, 552) << 210 << QSize(47, 47);
        QTest::newRow("120 dpi") << 120 << QSize(625, 460) << 175 << QSize(39, 39);
    }
    // Minimum and maximum are compared alike because the dialog, the notice and OK all have fixed
    // sizes.
    void scalesToTheDisplay()
    {
        QFETCH(int, dpi);
        QFETCH(QSize, dialogSize);
        QFETCH(int, noticeHeight);
        QFETCH(QSize, okSize);
        DisplayDpi::setOverride(dpi);
        displayScaleFactor(1.0, true);
        IdentityFixture f{QString(), QString()};
        // Going back to 96 dpi before the checks shows the sizes were fixed when the dialog was
        // built. It also leaves the following tests at the baseline.
        DisplayDpi::setOverride(96);
        displayScaleFactor(1.0, true);
        QCOMPARE(f.dialog->minimumSize(), dialogSize);
        QCOMPARE(f.dialog->maximumSize(), dialogSize);
        auto *notice = f.child<QWidget>("w2_Bottom");
        QCOMPARE(notice->minimumHeight(), noticeHeight);
        QCOMPARE(notice->maximumHeight(), noticeHeight);
        QCOMPARE(f.ok()->minimumSize(), okSize);
        QCOMPARE(f.ok()->maximumSize(), okSize);
    }

    // Building and destroying the dialog leave their lines in the log even with tracing off.
    void traceLines()
    {
        // The log goes to a temporary folder that QTemporaryDir removes when it goes out of scope.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString log = folder.filePath(QStringLiteral("log.txt"));
        configureLog(true, false, log);
        // The unnamed fixture is built and destroyed within this one statement, giving exactly one
        // construction line and one destruction line.
        IdentityFixture{QString(), QString()};
        // Logging is switched off before the file is read, so nothing more is appended while it is
        // checked.
        configureLog(false, false, QString());
        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Empty parts are skipped so that a final newline does not count as a third line.
        const QStringList lines = QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.at(0).contains(QLatin1String(" : NEW (Vantrel User Identification - IHM) - 0x")), qPrintable(lines.at(0)));
        QVERIFY2(lines.at(1).contains(QLatin1String(" : DELETE (Vantrel User Identification - IHM) - 0x")), qPrintable(lines.at(1)));
        // The text after " - 0x" must match, so both lines name the same object.
        QCOMPARE(lines.at(0).section(QLatin1String(" - 0x"), 1), lines.at(1).section(QLatin1String(" - 0x"), 1));
    }

    // The notice: three paragraphs, the marked parts bold.
    void noticeInThreeParagraphs()
    {
        IdentityFixture f{QString(), QString()};
        auto *notice = f.child<QLabel>("lblaws");
        QCOMPARE(notice->textFormat(), Qt::RichText);
        QTextDocument document;
        document.setHtml(notice->text());
        QCOMPARE(document.blockCount(), 3);
        QStringList bold;
        // Each text fragment of weight DemiBold or heavier is collected in reading order. This
        // checks both which phrases are bold and in what order they come.
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().fontWeight() >= QFont::DemiBold)
                    bold << it.fragment().text();
        QCOMPARE(bold, (QStringList{"Important", "nivalo website", "GPS positioning", "a nivalo access account",
                                    "email address", "username",
                                    "Please enter this information to benefit from this service:"}));
        QVERIFY(document.begin().text().startsWith(QLatin1String("Important: vantrel communicates with the nivalo website")));
    }

    // Rows run for French, German and Italian. The English texts the dialog shows without a
    // language installed are the sources.
    void translations_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"fr", "de", "it"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    // Each language's file holds every text of the form, none unfinished, and the dialog shows them.
    void translations()
    {
        QFETCH(QString, language);
        // Only the "VantrelUserIdClass" context of the language's .ts file in the source tree is
        // read.
        const TsFile ts = readTs(QStringLiteral(VANTREL_SOURCE_DIR "/src/resources/translations/projectdata/"
                                                "VantrelUserId_%1.ts").arg(language), QStringLiteral("VantrelUserIdClass"));
        QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
        QCOMPARE(ts.unfinished, 0);
        // The English texts come from a temporary dialog built before any language is installed.
        const QMap<QString, QString> english = formTexts(*IdentityFixture{QString(), QString()}.dialog);
        QStringList sources = english.values();
        QStringList held = ts.translations.keys();
        // Both lists are sorted so that the comparison ignores order. The .ts file must hold
        // exactly the form's texts, no more and no fewer.
        sources.sort();
        held.sort();
        QCOMPARE(held, sources);

        TestLanguage installed(language);
        QVERIFY(installed.isLoaded());
        // A dialog built after the language is loaded must show, for each key, the translation of
        // that key's English text.
        IdentityFixture f{QString(), QString()};
        const QMap<QString, QString> shown = formTexts(*f.dialog);
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            QVERIFY2(!ts.translations.value(it.value()).isEmpty(), qPrintable(it.key()));
            QCOMPARE(shown.value(it.key()), ts.translations.value(it.value()));
        }
        // lbinfo1 must actually change, which catches a translation left identical to the English.
        QVERIFY(shown.value(QStringLiteral("lbinfo1")) != english.value(QStringLiteral("lbinfo1")));
        // "Al" is too short. The failure tooltip must come from the catalogue in the installed
        // language, not the English sentence.
        QTest::keyClicks(f.userField(), QStringLiteral("Al"));
        QCOMPARE(f.userField()->toolTip(), CTranslate::instance()->userNameTooShort);
        QVERIFY(f.userField()->toolTip() != QLatin1String("Your username must be at least 4 characters long "
                                                          "(no special characters allowed)"));
    }

    // The company label is expected in each language. The Italian text contains an accented
    // letter.
    void renders_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("companyLabel");
        QTest::newRow("en") << "en" << "Company :";
        QTest::newRow("it") << "it" << QStringLiteral("Società :");
    }
    void renders()
    {
        QFETCH(QString, language);
        QFETCH(QString, companyLabel);
        TestLanguage installed(language);
        // A locked stored name and the malformed e-mail "anne@atelier" put one valid and one
        // failing field into the picture.
        IdentityFixture f{QStringLiteral("Anne Martin"), QString()};
        QTest::keyClicks(f.mailField(), QStringLiteral("anne@atelier"));
        QCOMPARE(f.child<QLabel>("lbinfo2")->text(), companyLabel);
        // The picture is taken only once the window has been exposed, so the grab shows the drawn
        // dialog.
        QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
        const QImage image = f.dialog->grab().toImage();
        // 500×368 is the 96 dpi size checked in scalesToTheDisplay.
        QCOMPARE(image.size(), QSize(500, 368));
        // The accent colour of the dialog shows at its border, the body's background inside it.
        QCOMPARE(image.pixelColor(0, 0), QColor(0, 106, 149));
        QCOMPARE(image.pixelColor(250, 360), QColor(212, 208, 200));
        // The picture is saved to the artifact directory for inspection, and the test fails if it
        // cannot be written.
        const QString file = artifactPath(QStringLiteral("VantrelUserId_%1.png").arg(language));
        QVERIFY2(image.save(file), qPrintable(file));
    }
};

// QTEST_MAIN creates the application object and runs the private slots of TestVantrelUserId, with
// initTestCase first and cleanupTestCase last.
QTEST_MAIN(TestVantrelUserId)
#include "tst_vantreluserid.moc"
