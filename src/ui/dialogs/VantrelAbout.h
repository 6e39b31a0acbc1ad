#pragma once

#include "foundation/widgets/QDialogApi.h"

#include <QString>

#include <memory>

class QShowEvent;
class Ui_VantrelAboutClass;
class VLLib_SoftwareManager;

// The plug-in's About dialog: the version of the plug-in module (also the button that installs
// an available update), its description, copyright and company from the module's version
// resource, and the links to the maker's site, the support address and the download page.
class VantrelAbout : public QDialogApi
{
    Q_OBJECT

public:
    // manager: borrowed, may be null (no update is offered then).
    VantrelAbout(QWidget *parent, const QString &dllPath, VLLib_SoftwareManager *manager);
    ~VantrelAbout() override;

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void mailButtonClick();
    void webButtonClick();
    void webVantrelButtonClick();
    void downloadInstall();

private:
    void scaleToDisplay();
    void showVersionInformation(const QString &dllPath);
    void applyStyleSheets();
    // The version texts' rows as high as their wrapped texts need, each caption with its text.
    void levelCaptionsWithTexts();

    std::unique_ptr<Ui_VantrelAboutClass> m_ui;
    VLLib_SoftwareManager *m_manager;
};
