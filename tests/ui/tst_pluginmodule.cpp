// The plug-in module as the host loads it: its description, one window however often it is
// started, the translation kept over a restart in the same language, and the language following
// the host's.

#include "support/SceneBuilder.h"
#include "foundation/vocabulary/RegistryPaths.h"
#include "support/WindowsSandbox.h"

#include <QApplication>
#include <QDir>
#include <QLibrary>
#include <QWidget>
#include <QTest>

namespace {

using TextFunction = const char16_t *(*)();
using NumberFunction = int (*)();
using InitFunction = bool (*)(ISyAPI3DControllerFactory *);
using BoolFunction = bool (*)();

// Counts the application's language changes (each install or removal of a translator).
class LanguageChanges : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (object == qApp && event->type() == QEvent::LanguageChange)
            ++count;
        return false;
    }
};

int mainWindowCount()
{
    int count = 0;
    for (const QWidget *widget : QApplication::topLevelWidgets())
        count += widget->inherits("VantrelMainWindow") ? 1 : 0;
    return count;
}

// A text of the plug-in's message catalogue, as the installed translators give it.
QString catalogueText()
{
    return QCoreApplication::translate("CTranslate", "%1%3Load in progress...%4%2");
}

} // namespace

class TestPluginModule : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void description();
    void startsOneWindowAndKeepsTheTranslation();
    void languageFollowsTheHost_data();
    void languageFollowsTheHost();

private:
    void startHost(SceneBuilder &scene, WindowsSandbox &sandbox, const QString &language);
    QLibrary module;
    InitFunction init = nullptr;
    BoolFunction close = nullptr;
    BoolFunction isActive = nullptr;
};

void TestPluginModule::initTestCase()
{
    module.setFileName(QStringLiteral(VANTREL_BINARY_DIR "/Vantrel.so"));
    QVERIFY2(module.load(), qPrintable(module.errorString()));
    init = reinterpret_cast<InitFunction>(module.resolve("plugin_x64_init"));
    close = reinterpret_cast<BoolFunction>(module.resolve("plugin_x64_close"));
    isActive = reinterpret_cast<BoolFunction>(module.resolve("plugin_is_active"));
    QVERIFY(init && close && isActive);
}

void TestPluginModule::startHost(SceneBuilder &scene, WindowsSandbox &sandbox, const QString &language)
{
    SimProject &project = scene.host().project();
    project.installationDirectory = sandbox.path(QStringLiteral("Profile/"));
    project.pluginDirectory = sandbox.path(QStringLiteral("Profile/API.x64/Vantrel/"));
    project.currentFilePath = sandbox.path(QStringLiteral("Projects/House.3d"));
    project.language = language;
    QDir().mkpath(sandbox.path(QStringLiteral("Projects")));
    // A known user, so that the window does not ask who it is.
    WindowsSandbox::setRegistryValue(registryKeySylvorStart, QStringLiteral("Kunden_User"), QStringLiteral("Anna Berg"));
    WindowsSandbox::setRegistryValue(registryKeySylvorStart, QStringLiteral("Kunden_Mail"),
                                     QStringLiteral("anna@example.com"));
}

void TestPluginModule::description()
{
    const auto text = [this](const char *name) {
        const auto function = reinterpret_cast<TextFunction>(module.resolve(name));
        return function ? QString::fromUtf16(function()) : QString();
    };
    const auto number = [this](const char *name) {
        const auto function = reinterpret_cast<NumberFunction>(module.resolve(name));
        return function ? function() : -1;
    };
    QCOMPARE(text("get_plugin_name"), QStringLiteral("Vantrel"));
    QCOMPARE(number("get_min_version_major"), 30);
    QCOMPARE(number("get_min_version_minor"), 4);
    QVERIFY(!text("get_contact_name").isEmpty());
    QVERIFY(text("get_contact_email").contains(QLatin1Char('@')));
    // Nothing of the plug-in's own code is visible but the entry points and the client class.
    QVERIFY(!module.resolve("_ZN17VantrelMainWindow10finishStudyEP7QWidgetRK7QStringS4_"));
    QVERIFY(module.resolve("_ZN8IE6BoxMX9InitESKOLEl"));
    QVERIFY(!isActive());
    QVERIFY(!close());
}

void TestPluginModule::startsOneWindowAndKeepsTheTranslation()
{
    WindowsSandbox sandbox;
    SceneBuilder scene;
    startHost(scene, sandbox, QStringLiteral("de_DE"));
    LanguageChanges changes;
    qApp->installEventFilter(&changes);

    QVERIFY(!init(scene.factory()));
    QVERIFY(!init(scene.factory()));
    QCoreApplication::processEvents();
    QCOMPARE(mainWindowCount(), 1);
    QVERIFY(isActive());
    const int afterFirstStart = changes.count;
    QVERIFY(afterFirstStart > 0);

    QVERIFY(close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!isActive());
    QCOMPARE(mainWindowCount(), 0);

    // The same language again: the translator stays as it is.
    QVERIFY(!init(scene.factory()));
    QCoreApplication::processEvents();
    QCOMPARE(mainWindowCount(), 1);
    QCOMPARE(changes.count, afterFirstStart);
    QVERIFY(close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qApp->removeEventFilter(&changes);
}

void TestPluginModule::languageFollowsTheHost_data()
{
    QTest::addColumn<QString>("hostLanguage");
    QTest::addColumn<QString>("text");
    QTest::newRow("German host") << "de_DE" << "%1%3Wird geladen...%4%2";
    QTest::newRow("English host") << "en_GB" << "%1%3Load in progress...%4%2";
}

void TestPluginModule::languageFollowsTheHost()
{
    QFETCH(QString, hostLanguage);
    QFETCH(QString, text);
    WindowsSandbox sandbox;
    SceneBuilder scene;
    startHost(scene, sandbox, hostLanguage);
    // The user's settings say French; "Sy" (on by default) makes the host's language win.
    QVERIFY(!init(scene.factory()));
    QCoreApplication::processEvents();
    QCOMPARE(catalogueText(), text);
    QVERIFY(close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QTEST_MAIN(TestPluginModule)
#include "tst_pluginmodule.moc"
