// An analysis-program session in a temporary root: the simulated program served in process and
// registered as installed, a simulated host whose open model lies below the root, the plug-in's
// configuration and project data, a status view and queued message-box answers. The temporary
// location (and so the program's private temporary folder) lies below the root too.
#pragma once

#include "eskolsim/SimEskolInProcess.h"
#include "support/MessageBoxAnswers.h"
#include "support/SceneBuilder.h"
#include "support/WindowsSandbox.h"

#include <QByteArray>
#include <QString>
#include <QTextEdit>

#include <memory>
#include <optional>

class Configuration;
class DataProject;
class EskolBoxProject;

class SessionSandbox
{
public:
    // The program is registered with that version; an empty version installs none.
    explicit SessionSandbox(const QString &eskolVersion = QStringLiteral("6.3.1.0"));
    ~SessionSandbox();
    SessionSandbox(const SessionSandbox &) = delete;
    SessionSandbox &operator=(const SessionSandbox &) = delete;

    QString path(const QString &relative) const { return m_windows.path(relative); }
    SimEskolInProcess &program() { return *m_program; }
    SceneBuilder &scene() { return m_scene; }
    SimProject &hostProject() const { return m_scene.host().project(); }
    Configuration *configuration() const { return m_configuration; }
    MessageBoxAnswers &boxes() { return m_boxes; }
    QTextEdit &view() { return m_view; }

    // The project data, made on first use (after the scene is complete); web requests go to a
    // loopback address where nothing answers.
    DataProject &data(bool webEnabled = false);
    // The analysis project file: "Projects/Calcul statique/House.eskol6".
    QString projectFile() const;
    // The project file exists, so that the program is asked to open it.
    void writeProjectFile() const;
    // A session over the scene and the project data, with the view as its status view.
    std::unique_ptr<EskolBoxProject> session(QObject *window = nullptr);

private:
    WindowsSandbox m_windows;
    QByteArray m_previousTemp;
    std::optional<SimEskolInProcess> m_program{std::in_place};
    SceneBuilder m_scene;
    Configuration *m_configuration = nullptr;
    std::unique_ptr<DataProject> m_data;
    MessageBoxAnswers m_boxes;
    QTextEdit m_view;
};
