// A view of the simulated model: the facets of every visible element drawn in an isometric
// projection, the active elements highlighted.
#pragma once

#include <QWidget>

class SimHost;

class SceneView : public QWidget
{
    Q_OBJECT

public:
    explicit SceneView(SimHost &host, QWidget *parent = nullptr);

    QSize sizeHint() const override { return {640, 480}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    SimHost &m_host;
};
