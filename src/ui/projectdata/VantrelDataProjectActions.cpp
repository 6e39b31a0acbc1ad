// The project-data dialog's actions: the host's own project data, the linked fields, the
// report, the zoning-export settings and the service's home page.
#include "ui/projectdata/VantrelDataProject.h"

#include "ui_VantrelDataProject.h"

#include "foundation/vocabulary/WebAddresses.h"
#include "foundation/widgets/NestedEvents.h"
#include "projectdata/DataProject.h"
#include "syapi3d/SyAPI3D.h"
#include "ui/UiLogging.h"
#include "ui/projectdata/ReportFactory.h"
#include "ui/projectdata/ReportRequest.h"
#include "ui/projectdata/VantrelExportNivalo.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

constexpr int loginRequestType = 5;

bool privacyExportOn()
{
    return reportPrivacySetting() == QLatin1String("TRUE");
}

} // namespace

void VantrelDataProject::sylvorDataProjectClick()
{
    saveToDataProject();
    if (ISyAPI3DControllerFactory *factory = m_project->getHostFactory())
        factory->getUtilityController()->showProjectDataDialog();
    m_project->reload(this, false);
}

void VantrelDataProject::sylvorLinkClick()
{
    if (QObject *button = sender())
        button->setProperty("link", !button->property("link").toBool());
    refreshButonLink();
}

void VantrelDataProject::printDataProjectClick()
{
    if (!m_project->hasValidLocation() || !m_project->hasCompleteIdentity())
        return;
    m_ui->pbDataProjectPrint->setEnabled(false);
    saveToDataProject();
    m_project->sendLoginRequest(this);
}

void VantrelDataProject::nivaloAuthentificationOK(int aTypeOfRequest)
{
    if (aTypeOfRequest != loginRequestType)
        return;
    // A child of this dialog: it goes, at the latest, with it.
    ReportFactory::openReport(this, m_project, m_language);
    m_ui->pbDataProjectPrint->setEnabled(true);
}

void VantrelDataProject::nivaloAuthentificationKO(int aTypeOfRequest)
{
    Q_UNUSED(aTypeOfRequest)
    qCDebug(lcUi) << "nivaloAuthentificationKO()";
    m_ui->pbDataProjectPrint->setEnabled(true);
}

void VantrelDataProject::settingsNivaloExportResult()
{
    const bool before = privacyExportOn();
    VantrelExportNivalo exportDialog(this, m_project, m_language);
    NestedEvents::exec(exportDialog);
    // The privacy switch is part of the zoning request.
    if (privacyExportOn() != before)
        m_project->reload(this, false);
}

void VantrelDataProject::webNivaloClick()
{
    QDesktopServices::openUrl(QUrl::fromUserInput(nivaloPublicAddress));
}
