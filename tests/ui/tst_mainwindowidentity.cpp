// The window's question for the user name and e-mail address that the zoning requests carry:
// asked once the window is up when the host's start program lacks either, answered in the dialog
// as a user does; Accepted reads the project data again, Rejected goes on without it.
#include "foundation/vocabulary/RegistryPaths.h"
#include "projectdata/DataProject.h"
#include "support/MainWindowFixture.h"
#include "ui/mainwindow/VantrelMainWindow.h"
#include "windows/RegistryStore.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Acts on the application's modal dialog once it is up, as often as one comes up.
class DialogAnswerer : public QObject
{
public:
    explicit DialogAnswerer(std::function<void(QDialog *)> act) : m_act(std::move(act))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                ++asked;
                parents << dialog->parentWidget();
                m_act(dialog);
            }
        });
        m_timer.start(10);
    }

    int asked = 0;
    QList<QWidget *> parents;

private:
    std::function<void(QDialog *)> m_act;
    QTimer m_timer;
};

QString startValue(const QString &name)
{
    return RegistryStore(registryKeySylvorStart).stringValue(name);
}

} // namespace

class TestMainWindowIdentity : public QObject
{
    Q_OBJECT

private slots:
    void init() { QStandardPaths::setTestModeEnabled(true); }

    // Asked with the window as parent when the user name or the e-mail address is missing.
    void askedWhenMissing_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("mail");
        QTest::addColumn<bool>("asked");
        QTest::newRow("nothing known") << "" << "" << true;
        QTest::newRow("no e-mail") << "Anna Berg" << "" << true;
        QTest::newRow("no user name") << "" << "anna@example.com" << true;
        QTest::newRow("both known") << "Anna Berg" << "anna@example.com" << false;
    }
    void askedWhenMissing()
    {
        QFETCH(QString, user);
        QFETCH(QString, mail);
        QFETCH(bool, asked);
        MainWindowFixture::Options options;
        options.customerUser = user;
        options.customerMail = mail;
        MainWindowFixture f(options);
        DialogAnswerer answerer([](QDialog *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
        f.show();
        QCOMPARE(answerer.asked, asked ? 1 : 0);
        if (asked)
            QCOMPARE(answerer.parents.first(), static_cast<QWidget *>(f.window.get()));
        QCOMPARE(startValue(QStringLiteral("Kunden_User")), user);
        QCOMPARE(startValue(QStringLiteral("Kunden_Mail")), mail);
    }

    // The identity entered and OK pressed: stored, and the project data read again (the host's
    // project changed while the dialog was open); closed without it: nothing stored or read.
    void answered_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("OK") << true;
        QTest::newRow("Escape") << false;
    }
    void answered()
    {
        QFETCH(bool, confirm);
        MainWindowFixture::Options options;
        options.customerUser.clear();
        options.customerMail.clear();
        MainWindowFixture f(options);
        f.scene.host().project().projectGuid = QStringLiteral("{guid-before}");
        DialogAnswerer answerer([&](QDialog *dialog) {
            f.scene.host().project().projectGuid = QStringLiteral("{guid-after}");
            if (!confirm) {
                QTest::keyClick(dialog, Qt::Key_Escape);
                return;
            }
            QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("leUsername")), QStringLiteral("Bert Kunz"));
            QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("leEmail")),
                             QStringLiteral("Bert.Kunz@Vorlen.com"));
            auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("pbOK"));
            QVERIFY(ok->isEnabled());
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        f.show();
        QCOMPARE(answerer.asked, 1);
        QVERIFY(f.window->projectData());
        QCOMPARE(startValue(QStringLiteral("Kunden_User")), confirm ? QStringLiteral("Bert Kunz") : QString());
        QCOMPARE(startValue(QStringLiteral("Kunden_Mail")), confirm ? QStringLiteral("bert.kunz@vorlen.com") : QString());
        QCOMPARE(f.window->projectData()->getHostGuid(),
                 confirm ? QStringLiteral("{guid-after}") : QStringLiteral("{guid-before}"));
    }
};

QTEST_MAIN(TestMainWindowIdentity)
#include "tst_mainwindowidentity.moc"
