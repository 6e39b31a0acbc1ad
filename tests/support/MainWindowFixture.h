// A main window on the simulated host for the window's tests: the registry, the host profile and
// the model's folder in a temporary root, the analysis program (at a given version, or none)
// served in process, scripted message boxes, and the configuration the entry point would make.
#pragma once

#include "eskolsim/SimEskolInProcess.h"
#include "support/MessageBoxAnswers.h"
#include "support/SceneBuilder.h"
#include "support/WindowsSandbox.h"

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <functional>
#include <memory>
#include <optional>

class LoopbackHttpServer;
class QMenu;
class QPushButton;
class QWidget;
class VantrelMainWindow;

namespace Ui {
class VantrelMainWindowClass;
}

class MainWindowFixture
{
public:
    struct Options {
        QString eskolVersion = QStringLiteral("6.3.1.0"); // empty: not installed
        QString pluginVersion;                            // version resource of the module, none when empty
        QString hostLanguage = QStringLiteral("fr_FR");
        QString customerCountry;
        // The user name and e-mail address of the host's start program; the window asks for
        // them when either is empty (the company stays unknown, so no zoning request is sent).
        QString customerUser = QStringLiteral("Anna Berg");
        QString customerMail = QStringLiteral("anna@example.com");
        QWidget *parent = nullptr;
        bool createWindow = true;
    };

    MainWindowFixture();
    explicit MainWindowFixture(const Options &options);
    ~MainWindowFixture();
    MainWindowFixture(const MainWindowFixture &) = delete;
    MainWindowFixture &operator=(const MainWindowFixture &) = delete;

    void createWindow(QWidget *parent = nullptr);
    Ui::VantrelMainWindowClass *ui() const;
    // Shows the window and lets the queued start run.
    void show();
    // An analysis project where the window looks for the model's one, holding studies of these
    // names (their type is the name up to its first "_"); empty by default.
    void writeAnalysisProject(const QStringList &studies = {}) const;
    QString analysisProjectFile() const;
    QString settingsFile() const;
    QString pluginFolder() const;
    // The zoning service the window asks, by the registry's setting.
    static void setZoningAddress(const QString &address);
    // The zoning service on loopback, answering nothing: the window's requests stay pending.
    static void useSilentZoningService(LoopbackHttpServer &zoning);
    // The analysis program's per-user folder, where its working copies are.
    void useProgramWorkingFolder() const;
    // Opens the study menu of the key; `inMenu` runs while it is open, then it closes.
    void openStudyMenu(const QString &key, const std::function<void(QMenu *)> &inMenu);
    // Triggers the menu's actions of that object name.
    static void trigger(QMenu *menu, const QString &name);
    // The user points at a study's button, right-clicks it and chooses the entry of its menu.
    void chooseInButtonMenu(QPushButton *button, const QString &entry);

    WindowsSandbox sandbox;
    std::optional<SimEskolInProcess> program{std::in_place};
    SceneBuilder scene;
    MessageBoxAnswers boxes;
    QTranslator translator;
    std::unique_ptr<VantrelMainWindow> window;
};
