// The main window of the host program: the scene drawn, and the list of its elements (id,
// name, kind, material, group) whose selection is the simulated host's active elements.
#pragma once

#include "syapi3d/SyAPI3D.h"

#include <QMainWindow>

class QTableWidget;
class SimHost;
class SceneView;

class SimHostWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit SimHostWindow(SimHost &host, QWidget *parent = nullptr);

    void setSceneName(const QString &name);

signals:
    // The user asked to start the plug-in (again).
    void startPluginRequested();

private:
    void fillTable();
    void showActiveElements();
    void takeSelection();
    void updateStatus();

    SimHost &m_host;
    SceneView *m_view;
    QTableWidget *m_table;
    bool m_syncing = false;
    bool m_refillQueued = false;
};
