/*
 * Tests the status-line and message-box helpers through a scripted seam. Each test first queues
 * answers on MessageBoxAnswers, then calls showStatusMessage, askMessageBox or
 * askDismissibleQuestion. It then checks the question the seam recorded (icon, title, text,
 * buttons, default, captions, answer, action) and the line written to the log. init points the log
 * at a fresh file in a temporary directory, and cleanup switches logging off and removes any
 * installed test language, so each test starts with an empty log and default captions. The last
 * two tests reset the seam themselves, for the offscreen platform and for a host that answers
 * boxes on its own.
 */
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/InterfaceLanguage.h"
#include "foundation/services/LogWriter.h"
#include "foundation/widgets/StatusLineAndMessageBox.h"
#include "support/MessageBoxAnswers.h"
#include "support/TestLanguage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

namespace {

using Action = MessageBoxSeam::Action;

// The character format of the first occurrence of a word in the view.
QTextCharFormat formatOf(const QTextEdit &view, const QString &word)
{
    // A word that is not in the document gives a default format instead of reading from a null
    // cursor, so the comparisons on it fail rather than misbehave.
    QTextCursor cursor = view.document()->find(word);
    return cursor.isNull() ? QTextCharFormat() : cursor.charFormat();
}

// Reads the log as UTF-8 and splits it into non-empty lines. A file that cannot be opened gives an
// empty list, which the one-line size checks then catch.
QStringList logLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The user's next answer to a box: a click on the button, or Escape, Enter or the close button.
void answer(MessageBoxAnswers &answers, Action action, int clickBit)
{
    // Each action queues exactly one answer, and the tests compare the recorded action with the
    // one given here. clickBit is used only for Click; the other rows pass 0.
    switch (action) {
    case Action::Click:
        answers.click(clickBit);
        break;
    case Action::Escape:
        answers.escape();
        break;
    case Action::Enter:
        answers.enter();
        break;
    case Action::Close:
        answers.close();
        break;
    }
}

} // namespace

// Registers Action with the meta-type system so it can be a QTest data column read by QFETCH.
Q_DECLARE_METATYPE(MessageBoxSeam::Action)

class TestMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void statusPlaceholders_data();
    void statusPlaceholders();
    void statusLeavesFewPlaceholdersAlone_data();
    void statusLeavesFewPlaceholdersAlone();
    void statusWithoutViewAsks_data();
    void statusWithoutViewAsks();
    void captionsFollowTheLanguage_data();
    void captionsFollowTheLanguage();
    void escapeDefaultAndClicks_data();
    void escapeDefaultAndClicks();
    void unansweredBoxTakesEscape();
    void dismissibleQuestion_data();
    void dismissibleQuestion();
    void headlessPlatformNeverWaits();
    void hostAnswersTheBoxes();

private:
    // One temporary directory serves every test of this object, so init must remove the previous
    // test's log from it.
    QTemporaryDir dir;
    QString logPath;
    // Installed only by captionsFollowTheLanguage; cleanup removes it so later tests see the
    // default captions.
    TestLanguage m_language;
};

void TestMessageBox::init()
{
    QVERIFY(dir.isValid());
    logPath = dir.filePath(QStringLiteral("status_Log.txt"));
    // Removing the old log first is what makes the exact one-line counts in the tests hold.
    QFile::remove(logPath);
    // Logging is pointed at this path before each test; cleanup repeats the call with the first
    // flag false.
    configureLog(true, false, logPath);
}

void TestMessageBox::cleanup()
{
    configureLog(false, false, logPath);
    m_language.remove();
}

void TestMessageBox::statusPlaceholders_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QColor>("colour");

    // Kind 6 alone expects the second colour; kinds 1, 5 and the unknown 42 share the first.
    QTest::newRow("information") << 1 << QColor(0x00, 0x6A, 0x95);
    QTest::newRow("warning") << 5 << QColor(0x00, 0x6A, 0x95);
    QTest::newRow("error") << 6 << QColor(0x80, 0x00, 0x00);
    QTest::newRow("any other kind") << 42 << QColor(0x00, 0x6A, 0x95);
}

void TestMessageBox::statusPlaceholders()
{
    QFETCH(int, kind);
    QFETCH(QColor, colour);

    QTextEdit view;
    view.setProperty("Tutora", true);
    // Four placeholders: %1..%2 marks bold text and %3..%4 coloured text, and all four vanish from
    // the plain text checked below.
    showStatusMessage(QStringLiteral("%1Bold%2 plain %3Coloured%4 tail"), &view, kind);

    QCOMPARE(view.toPlainText(), QStringLiteral("Bold plain Coloured tail"));
    QCOMPARE(formatOf(view, QStringLiteral("Bold")).fontWeight(), int(QFont::Bold));
    QVERIFY(formatOf(view, QStringLiteral("plain")).fontWeight() != int(QFont::Bold));
    QCOMPARE(formatOf(view, QStringLiteral("Coloured")).foreground().color(), colour);
    QVERIFY(formatOf(view, QStringLiteral("tail")).foreground().color() != colour);
    // showStatusMessage is expected to clear the view's Tutora property to false and leave the
    // view read-only.
    QCOMPARE(view.property("Tutora"), QVariant(false));
    QVERIFY(view.isReadOnly());

    const QStringList lines = logLines(logPath);
    // Exactly one log line, ending with " : " and the message stripped of its placeholders.
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().endsWith(QLatin1String(" : Bold plain Coloured tail")), qPrintable(lines.first()));
}

void TestMessageBox::statusLeavesFewPlaceholdersAlone_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");

    // Messages that must be shown verbatim: only two placeholders, kind 0, or a stray percent sign
    // between %1 and %2.
    QTest::newRow("two placeholders") << 1 << "%1Only bold%2 here";
    QTest::newRow("plain kind") << 0 << "%1a%2 %3b%4";
    QTest::newRow("three percent signs") << 6 << "%1 50% done%2";
}

void TestMessageBox::statusLeavesFewPlaceholdersAlone()
{
    QFETCH(int, kind);
    QFETCH(QString, message);

    QTextEdit view;
    showStatusMessage(message, &view, kind);
    // The whole text is compared, so any placeholder that was not replaced must still be there.
    QCOMPARE(view.toPlainText(), message);
}

void TestMessageBox::statusWithoutViewAsks_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("icon");

    // Without a view the message goes to a box: kinds 0 and 1 expect the Information icon, kinds 5
    // and 6 the Warning icon.
    QTest::newRow("plain") << 0 << int(QMessageBox::Information);
    QTest::newRow("information") << 1 << int(QMessageBox::Information);
    QTest::newRow("warning") << 5 << int(QMessageBox::Warning);
    QTest::newRow("error") << 6 << int(QMessageBox::Warning);
}

void TestMessageBox::statusWithoutViewAsks()
{
    QFETCH(int, kind);
    QFETCH(int, icon);

    MessageBoxAnswers answers;
    // The OK click is queued before the call, so the box is answered from the queue instead of
    // waiting.
    answers.click(QMessageBox::Ok);
    const QString message = QStringLiteral("%1Export%2 stopped %3now%4");
    showStatusMessage(message, nullptr, kind);

    QCOMPARE(answers.asked().size(), 1);
    const MessageBoxSeam::Question question = answers.last();
    QCOMPARE(question.icon, icon);
    QCOMPARE(question.title, QStringLiteral("vantrel"));
    // Unlike the view, the box gets the message with its placeholders untouched, and the log line
    // keeps them too.
    QCOMPARE(question.text, message);
    QCOMPARE(question.buttons, int(QMessageBox::Ok));
    QCOMPARE(question.defaultButton, int(QMessageBox::Ok));
    QCOMPARE(question.answer, int(QMessageBox::Ok));

    const QStringList lines = logLines(logPath);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().endsWith(QLatin1String(" : ") + message), qPrintable(lines.first()));
}

void TestMessageBox::captionsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("captions");

    QTest::newRow("English") << "en"
                             << QStringList{"OK", "Save", "Cancel", "Yes", "No", "Yes to All", "No to All"};
    QTest::newRow("French") << "fr"
                            << QStringList{"OK", "Enregistrer", "Annuler", "Oui", "Non", "Oui pour tous",
                                           "Non pour tous"};
    QTest::newRow("German") << "de"
                            << QStringList{"OK", "Speichern", "Abbrechen", "Ja", "Nein", "Ja für alle",
                                           "Nein für alle"};
}

void TestMessageBox::captionsFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, captions);

    // The language must be installed before the box is asked, since the recorded captions are
    // checked against it.
    m_language.install(language);
    const QList<int> bits = {QMessageBox::Ok, QMessageBox::Save, QMessageBox::Cancel, QMessageBox::Yes,
                             QMessageBox::No, QMessageBox::YesToAll, QMessageBox::NoToAll};
    int all = 0;
    // all ends as the union of the seven button bits, so the first box offers every button.
    for (int bit : bits)
        all |= bit;

    MessageBoxAnswers answers;
    // Two answers queued in order: the first box takes YesToAll, the second Save.
    answers.click(QMessageBox::YesToAll).click(QMessageBox::Save);
    QCOMPARE(askMessageBox(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("q"), all, 0),
             int(QMessageBox::YesToAll));
    const MessageBoxSeam::Question full = answers.last();
    QCOMPARE(full.buttons, all);
    // Captions are looked up by button bit; bits and captions line up index by index.
    for (int i = 0; i < bits.size(); ++i)
        QCOMPARE(full.captions.value(bits.at(i)), captions.at(i));

    // A mask offers only its own buttons.
    QCOMPARE(askMessageBox(QMessageBox::Warning, QStringLiteral("t"), QStringLiteral("q"),
                           QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Save),
             int(QMessageBox::Save));
    const MessageBoxSeam::Question partial = answers.last();
    // Only the two masked buttons get captions, and Cancel's caption is the language's own.
    QCOMPARE(partial.captions.keys(), (QList<int>{QMessageBox::Save, QMessageBox::Cancel}));
    QCOMPARE(partial.captions.value(QMessageBox::Cancel), captions.at(2));
    QCOMPARE(partial.icon, int(QMessageBox::Warning));
}

void TestMessageBox::escapeDefaultAndClicks_data()
{
    // Columns: mask offered, default given, user action, bit clicked (0 unless a click), default
    // the box recorded, and expected answer.
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("clickBit");
    QTest::addColumn<int>("recordedDefault");
    QTest::addColumn<int>("expected");

    const int yes = QMessageBox::Yes, no = QMessageBox::No, ok = QMessageBox::Ok, save = QMessageBox::Save,
              cancel = QMessageBox::Cancel, noToAll = QMessageBox::NoToAll, yesToAll = QMessageBox::YesToAll;
    QTest::newRow("yes/no escape gives no") << (yes | no) << no << Action::Escape << 0 << no << no;
    QTest::newRow("yes/no enter gives default no") << (yes | no) << no << Action::Enter << 0 << no << no;
    QTest::newRow("yes/no enter gives default yes") << (yes | no) << yes << Action::Enter << 0 << yes << yes;
    QTest::newRow("yes/no click yes") << (yes | no) << no << Action::Click << yes << no << yes;
    QTest::newRow("ok alone escape gives ok") << ok << ok << Action::Escape << 0 << ok << ok;
    // When Cancel is offered it is the Escape answer, ahead of No.
    QTest::newRow("cancel is the escape") << (yes | no | cancel) << yes << Action::Escape << 0 << yes << cancel;
    QTest::newRow("close acts as escape") << (save | cancel) << save << Action::Close << 0 << save << cancel;
    // With No and NoToAll both offered and no Cancel, Escape has no single button to pick. The
    // expected answer is Cancel, though Cancel is not offered.
    QTest::newRow("two no roles: escape does nothing") << (yes | no | noToAll) << yes << Action::Escape << 0 << yes
                                                       << cancel;
    QTest::newRow("yes to all clicked") << (yes | no | yesToAll | noToAll) << no << Action::Click << yesToAll << no
                                        << yesToAll;
    // A default outside the mask is not kept: the recorded default is 0.
    QTest::newRow("default not offered") << (yes | no) << ok << Action::Click << no << 0 << no;
    // Clicking a button the box does not offer yields Cancel.
    QTest::newRow("button not offered") << (yes | no) << no << Action::Click << ok << no << cancel;
}

void TestMessageBox::escapeDefaultAndClicks()
{
    QFETCH(int, buttons);
    QFETCH(int, defaultButton);
    QFETCH(Action, action);
    QFETCH(int, clickBit);
    QFETCH(int, recordedDefault);
    QFETCH(int, expected);

    MessageBoxAnswers answers;
    answer(answers, action, clickBit);
    QCOMPARE(askMessageBox(QMessageBox::Question, QStringLiteral("Title"), QStringLiteral("Text"), buttons,
                           defaultButton),
             expected);
    // The queued answer must be used up, and exactly one box asked.
    QCOMPARE(answers.pending(), 0);
    QCOMPARE(answers.asked().size(), 1);
    QCOMPARE(answers.last().defaultButton, recordedDefault);
    QCOMPARE(answers.last().answer, expected);
    QCOMPARE(answers.last().action, action);
}

void TestMessageBox::unansweredBoxTakesEscape()
{
    MessageBoxAnswers answers;
    // Nothing is queued, so the box is taken as escaped. With Yes/No the escape answer is No, even
    // though Yes is the default.
    QCOMPARE(askMessageBox(QMessageBox::Question, QString(), QStringLiteral("Overwrite?"),
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes),
             int(QMessageBox::No));
    QCOMPARE(answers.last().action, Action::Escape);
    QCOMPARE(answers.last().text, QStringLiteral("Overwrite?"));
}

void TestMessageBox::dismissibleQuestion_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("clickBit");
    QTest::addColumn<int>("expected");

    const int yes = QMessageBox::Yes, no = QMessageBox::No, cancel = QMessageBox::Cancel, ok = QMessageBox::Ok;
    // Unlike askMessageBox, Escape or closing here gives Cancel even for Yes/No or OK alone, a
    // button the box did not offer.
    QTest::newRow("yes/no escape answers neither") << (yes | no) << Action::Escape << 0 << cancel;
    QTest::newRow("yes/no window closed answers neither") << (yes | no) << Action::Close << 0 << cancel;
    QTest::newRow("yes/no enter gives the default") << (yes | no) << Action::Enter << 0 << yes;
    QTest::newRow("yes/no click no") << (yes | no) << Action::Click << no << no;
    QTest::newRow("yes/no click yes") << (yes | no) << Action::Click << yes << yes;
    QTest::newRow("ok alone escape answers neither") << ok << Action::Escape << 0 << cancel;
}

// Escape and the close button go through the box itself, as a user's would.
void TestMessageBox::dismissibleQuestion()
{
    QFETCH(int, buttons);
    QFETCH(Action, action);
    QFETCH(int, clickBit);
    QFETCH(int, expected);

    MessageBoxAnswers answers;
    answer(answers, action, clickBit);
    // Yes is the default when it is offered. Otherwise the whole mask is passed, which for the
    // OK-only row is OK itself; for Yes|No, Enter therefore answers Yes.
    const int defaultButton = buttons & QMessageBox::Yes ? int(QMessageBox::Yes) : buttons;
    QCOMPARE(askDismissibleQuestion(QMessageBox::Warning, QStringLiteral("Title"), QStringLiteral("Overwrite?"),
                                    buttons, defaultButton),
             expected);
    QCOMPARE(answers.pending(), 0);
    QCOMPARE(answers.asked().size(), 1);
    // The box offers what it was asked to offer, nothing more.
    QCOMPARE(answers.last().buttons, buttons);
    QCOMPARE(answers.last().defaultButton, defaultButton);
    QCOMPARE(answers.last().answer, expected);
    QCOMPARE(answers.last().action, action);
}

void TestMessageBox::headlessPlatformNeverWaits()
{
    // Clears answers and questions left by earlier tests.
    MessageBoxSeam::reset();
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    // On the offscreen platform the seam is scripted even with no answers queued, so the box
    // returns OK without blocking and is still recorded.
    QVERIFY(MessageBoxSeam::isScripted());
    QCOMPARE(askMessageBox(QMessageBox::Information, QString(), QStringLiteral("Done"), QMessageBox::Ok,
                           QMessageBox::Ok),
             int(QMessageBox::Ok));
    QCOMPARE(MessageBoxSeam::asked().size(), 1);
    // Reset again so this recorded question does not leak into the next test.
    MessageBoxSeam::reset();
}

// A host that answers the application's modal widgets gets the box as it is: the host's answer
// is the box's, and the seam's queue is left alone; a test's own answers still come first.
void TestMessageBox::hostAnswersTheBoxes()
{
    MessageBoxSeam::reset();
    // With this application property set, a real box is shown, and the timer below plays the host.
    qApp->setProperty(MessageBoxSeam::hostAnswersProperty, true);
    QStringList seen;
    QTimer host;
    // Every 10 ms the host looks for a modal message box, notes its text and clicks its Yes
    // button.
    connect(&host, &QTimer::timeout, this, [&seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen << box->text();
        for (QAbstractButton *button : box->buttons()) {
            // Buttons are matched by the seam's bit, not by caption, so the check holds in any
            // language.
            if (MessageBoxSeam::buttonBit(button) == QMessageBox::Yes)
                button->click();
        }
    });
    host.start(10);
    const QMessageBox::StandardButtons yesNo = QMessageBox::Yes | QMessageBox::No;
    // The host's Yes wins over the default No.
    QCOMPARE(askMessageBox(QMessageBox::Question, QString(), QStringLiteral("Go on?"), yesNo, QMessageBox::No),
             int(QMessageBox::Yes));
    QCOMPARE(seen, QStringList{QStringLiteral("Go on?")});
    // A box the host answered is not added to the seam's recorded list.
    QVERIFY(MessageBoxSeam::asked().isEmpty());
    // The host is stopped so that only the queued answer can reply to the second box.
    host.stop();
    {
        // Should the box wait all the same, it is closed without a button after a while.
        QTimer rescue;
        rescue.setSingleShot(true);
        connect(&rescue, &QTimer::timeout, this, [] {
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
        // Closing any modal widget after two seconds keeps the test from hanging if the queued
        // answer is not used.
        rescue.start(2000);
        MessageBoxAnswers answers;
        answers.click(QMessageBox::No);
        QCOMPARE(askMessageBox(QMessageBox::Question, QString(), QStringLiteral("Again?"), yesNo, QMessageBox::Yes),
                 int(QMessageBox::No));
        QCOMPARE(answers.pending(), 0);
    }
    // Clearing the property returns later tests to the scripted path.
    qApp->setProperty(MessageBoxSeam::hostAnswersProperty, QVariant());
    MessageBoxSeam::reset();
}

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
