#pragma once

#include "foundation/widgets/QDialogApi.h"
#include "model/Material.h"

#include <QString>

#include <memory>

class Configuration;
class DataProject;
class ISyAPI3DControllerFactory;
class QComboBox;
class QShowEvent;
class QTableWidgetItem;
class Ui_VantrelParameterClass;

// The settings dialog: the plug-in's own settings (Configuration), the analysis options of the
// open project (DataProject, saved to the project and, as the user's defaults, to
// "VantrelAUser.xml"), the analysis program's init file of load-case sets, and the links from
// host material names to analysis grades ("LinkSEUser.xml"). Nothing changes until Save.
class VantrelParametre : public QDialogApi
{
    Q_OBJECT

public:
    // library: the session's material library, borrowed (its entries are changed in place when
    // the links are saved); project: borrowed.
    VantrelParametre(QWidget *parent, QString logPath, const MaterialList &library, DataProject *project);
    ~VantrelParametre() override;

    bool materialLinksSaved() const { return m_materialLinksSaved; }

protected:
    void showEvent(QShowEvent *event) override;
    void fitted() override;

private slots:
    void parametrageButtonOKClick();
    void retourParamMatGen();
    void changeIndexTab(int indexTab);
    void clickDoLog(bool checked);
    void SceneAttribValueChanged(int aValue);
    void clickClearShortMember(bool checked);
    void clickCanoniqueVertex(bool checked);
    void clickClearSmallVolumeMember(bool checked);
    void clickExportenvelop(bool checked);
    void clickNbAccompLoad(bool checked);
    void clickAdvancedLinearCombination(bool checked);
    void changeMat(int row);
    void parametrageMateriauClick();
    void clickCombinationType(bool checked);
    void clickInitEskolFile();

private:
    void connectSignals();
    void setupParametreTabs();
    void loadSettingsIntoWidgets();
    void loadConfigurationValues();
    void loadEskolTectoOptions();
    void loadCombinationSource();
    void loadEurocodeOptions();
    void showInitFile();
    void saveSettings(bool asDefault);
    void saveConfigurationValues();
    void saveProjectOptions();
    void placeBesideParent();
    void scaleToDisplay();
    void applyStyleSheets();
    // The tabs share the body's width.
    void applyTabWidths();

    // The Materials tab (VantrelParametreMaterials.cpp).
    void loadMaterials();
    QString linkText(const Material &row) const;
    std::unique_ptr<QComboBox> createMaterialCombo(int row, const Material &material);
    QList<QTableWidgetItem *> materialRowItems(const Material &row) const;
    void fillMaterialTable(const MaterialList &rows);
    void saveMaterialLinks();

    std::unique_ptr<Ui_VantrelParameterClass> m_ui;
    ISyAPI3DControllerFactory *m_factory = nullptr;
    Configuration *m_configuration = nullptr;
    DataProject *m_project;
    bool m_materialLinksSaved = false;
    bool m_materialsChanged = false;
    // Sized to its texts and to the screen at the first show.
    QString m_logPath;
    QString m_initFile;
    int m_tabCount = 6;
    // The library's entries (borrowed) and those the link save adds (owned).
    MaterialRefs m_library;
    MaterialList m_addedEntries;
    MaterialList m_materialMap;
    // "By default (C24)" as the table was filled.
    QString m_defaultText;
};
