#pragma once

#include <QWidget>

// The main window as the answers of a reload see it: the two slots the project record connects
// by name, counting the answers.
class ZoningReplyReceiver : public QWidget
{
    Q_OBJECT

public:
    int answers = 0;

public slots:
    void refreshProjectData(int) { ++answers; }
    void refreshProjectErrorCity(int) { ++answers; }
};
