// The project-data dialog: the identity of the project and of its author, the site, the project
// duration and the Eurocode snow, wind and seismic data that the project record keeps in the
// host project. The record's values fill the widgets at every show (and again when a zoning
// answer arrives); Save writes them back and lets the record ask the zoning service again
// when a building parameter changed. Closing the dialog otherwise changes nothing.
#pragma once

#include "foundation/widgets/QDialogApi.h"

#include <QString>

class DataProject;
class QComboBox;
class QShowEvent;
class Ui_VantrelDataProjectClass;

class VantrelDataProject : public QDialogApi
{
    Q_OBJECT

public:
    // The record is read and written, not owned, and must outlive the dialog.
    VantrelDataProject(QWidget *parent, DataProject *project, QString language);
    ~VantrelDataProject() override;

    QString language() const { return m_language; }

protected:
    void showEvent(QShowEvent *event) override;
    void fitted() override;

private slots:
    void dataProjectSaveClick();
    // The record connects the answers of its zoning requests to these two by name, and the
    // answers of its login request to the next two.
    void refreshProjectData(int aTypeOfRequest);
    void refreshProjectErrorCity(int anError);
    void nivaloAuthentificationOK(int aTypeOfRequest);
    void nivaloAuthentificationKO(int aTypeOfRequest);
    void sylvorDataProjectClick();
    void sylvorLinkClick();
    void refreshButonLink();
    void printDataProjectClick();
    void settingsNivaloExportResult();
    void webNivaloClick();
    void changeObstacle(int arow);
    void changeCountry(const QString &text);
    void parameterBuildingChange(const QString &aValue);
    void parameterBuildingChange(double aValue);
    void parameterBuildingChange(int aValue);

private:
    void scaleToDisplay();
    void applyStyleSheets();
    // The tabs share the body's width.
    void applyTabWidths();
    void connectSignals();
    void loadFromDataProject();
    void loadIdentity();
    void loadSite();
    void loadClimaticData();
    void loadReferencePressure();
    // True when the project name or a customer field changed.
    bool saveToDataProject();
    bool saveIdentity();
    void saveLinks();
    void saveClimaticLists();
    void saveNumbers();
    void initCombos();
    void switchClimaticPage();
    void redraw();
    // Identity and site complete, and no error stored.
    bool isComplete() const;
    void showFootnotes();
    void showMessage();
    void focusMissingIdentity();
    void showZoneHeadings();

    Ui_VantrelDataProjectClass *m_ui;
    DataProject *m_project;
    QString m_language;
    bool m_hostDataFirst = false;
    bool m_parametersModified = false;
    bool m_heightModified = false;
    // Sized to its texts and to the screen at the first show.
};
