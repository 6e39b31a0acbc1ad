// The zoning-export settings: which of the sixteen Eurocode zone values of the project go into
// which of the host project user attributes 1 to 10, under which name, and the two switches of
// the export and of the privacy of the project on the zoning service. The values live in the
// registry for all projects of the user; Save writes them and fills the host attributes.
#pragma once

#include "foundation/widgets/QDialogApi.h"

#include <QSize>
#include <QString>
#include <QVector>

class DataProject;
class ISyAPI3DUtilityController;
class QLabel;
class QLineEdit;
class QPoint;
class Ui_VantrelExportNivaloClass;

class VantrelExportNivalo : public QDialogApi
{
    Q_OBJECT

public:
    VantrelExportNivalo(QWidget *parent, DataProject *project, QString language);
    ~VantrelExportNivalo() override;

    QString language() const { return m_language; }

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void readInformation();
    int getNumeroAttrib(QString anAttrib);
    void writeInformation();
    void exportNivalo(bool isExport);
    void showMenu(QPoint aPosition);
    void changeAttribute();
    void updateAttribute(QLabel *aMaster, QLabel *aSlave, QLineEdit *aSlaveEdit, QLabel *aSlaveValue);

private:
    // The three widgets of one zone row, in the order of zoneExportRows().
    struct RowWidgets {
        QLabel *number;
        QLineEdit *edit;
        QLabel *value;
    };

    void scaleToDisplay();
    void applyStyleSheets();
    void connectSignals();
    QVector<RowWidgets> rowWidgets() const;

    Ui_VantrelExportNivaloClass *m_ui;
    DataProject *m_project;
    QVector<int> m_numbers;
    ISyAPI3DUtilityController *m_utility = nullptr;
    QString m_language;
};
