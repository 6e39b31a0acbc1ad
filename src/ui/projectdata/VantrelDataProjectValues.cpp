// Loading the project-data dialog's widgets from the project record and saving them back.
#include "ui/projectdata/VantrelDataProject.h"

#include "ui_VantrelDataProject.h"

#include "foundation/vocabulary/CTranslate.h"
#include "foundation/widgets/StatusLineAndMessageBox.h"
#include "foundation/widgets/StyleSheets.h"
#include "projectdata/DataProject.h"

#include <QLineEdit>
#include <QMessageBox>

namespace {

const QString bold = QStringLiteral("bold");
const QString normal = QStringLiteral("normal");
const QString red = QStringLiteral("rgb(255, 0, 0)");
// A stored snow region equal to this text marks the site as not subject to snow. loadClimaticData
// then shows the other snow heading and hides that page part.
const QString unsubjectedSnowRegion = QStringLiteral("0");
// Psi2 is stored as a fraction and shown as a percentage: 0.35 is shown as 35, and 35 is saved as
// 0.35.
constexpr double percent = 100.0;
// The Swiss ground items are stored after the French ones: Swiss index 2 is saved as 11.
constexpr int swissGroundOffset = 9;

// A disabled field, which cannot be scrolled, shows its value from the start: the cursor a new
// text leaves at its end would show only the end of a long value. An editable field keeps it
// there, where the user goes on typing.
void showValue(QLineEdit *field, const QString &value)
{
    field->setText(value);
    if (!field->isEnabled())
        field->setCursorPosition(0);
}

// A stored identity value cannot be edited here; a missing one is asked for in bold with a red
// asterisk.
void markIdentity(QLineEdit *field, QLabel *label, QLabel *asterisk, const QString &value)
{
    const bool known = !value.isEmpty();
    field->setEnabled(!known);
    showValue(field, value);
    label->setStyleSheet(labelStyleSheet(10, known ? normal : bold));
    asterisk->setStyleSheet(labelStyleSheet(12, bold, known ? QString() : red));
}

// The identity value typed into an editable field; empty when there is none to write.
QString typedIdentity(const QLineEdit *field)
{
    return field->isEnabled() ? field->text() : QString();
}

// An index of -1, as left by refill, means the user has made no choice.
bool hasChoice(const QComboBox *box)
{
    return box->currentIndex() >= 0;
}

} // namespace

// loadSite refills the country lists before loadClimaticData selects the stored values in them.
// The flags are cleared after the loads, so a freshly loaded dialog counts as unmodified.
void VantrelDataProject::loadFromDataProject()
{
    loadIdentity();
    loadSite();
    loadClimaticData();
    m_parametersModified = false;
    m_heightModified = false;
}

void VantrelDataProject::loadIdentity()
{
    const Ui_VantrelDataProjectClass &f = *m_ui;
    showValue(f.edName, m_project->getProjectName());
    showValue(f.edClient, m_project->getProjectClient());
    // The asterisk labels pair up as author 23, mail 25 and company 24.
    markIdentity(f.edAuthor, f.lbAuthor, f.lbAsterix23, m_project->getCustomerUser());
    markIdentity(f.edClientMail, f.lbAuthorEmail, f.lbAsterix25, m_project->getCustomerMail());
    markIdentity(f.edClientCompany, f.lbAuthorCompany, f.lbAsterix24, m_project->getCustomerCompany());
    f.deDate->setDate(m_project->getProjectDate());
    f.teComments->setPlainText(m_project->getProjectComments());
    // The location text is reset here, and showMessage may replace it after the load.
    f.teLocalisation->setHtml(catalogue()->zoningLocationNeeded);
    f.pbLinkName->setProperty("link", m_project->getProjectNameLink());
    f.pbLinkClient->setProperty("link", m_project->getProjectClientLink());
    f.pbLinkData->setProperty("link", m_project->getProjectCommentsLink());
    f.pbLinkElevation->setProperty("link", m_project->getAltitudeLink());
    refreshButonLink();
}

void VantrelDataProject::loadSite()
{
    const Ui_VantrelDataProjectClass &f = *m_ui;
    // Fifteen significant digits show a coordinate such as 45.123456789 in full, instead of the
    // six-digit default, "45.1235".
    f.lbProjectLocation->setText(catalogue()->latitudeLongitude.arg(
        QString::number(m_project->getGpsLatitude(), 'g', 15), QString::number(m_project->getGpsLongitude(), 'g', 15)));
    // The int cast truncates the altitude, so 512.7 shows as 512.
    f.sbProjectElevation->setValue(int(m_project->getAltitude()));
    showValue(f.edAddress, m_project->getProjectAddress());
    showValue(f.edZipCode, m_project->getProjectZipCode());
    showValue(f.edCity, m_project->getProjectCity());
    showValue(f.edCanton, m_project->getProjectCanton());
    showValue(f.edDepartment, m_project->getProjectDepartment());
    // If no item matches the stored name, the current item stays as it was, so changeCountry gets
    // the text that is actually shown.
    f.cbCountry->setCurrentText(m_project->countryName());
    changeCountry(f.cbCountry->currentText());
}

void VantrelDataProject::loadClimaticData()
{
    const Ui_VantrelDataProjectClass &f = *m_ui;
    const DataProject &p = *m_project;
    // The duration is selected by its text. For example, 50 selects "50", and a value missing from
    // the list leaves the selection as it was.
    f.cbProjectDuration->setCurrentText(QString::number(p.getProjectDuration()));
    const bool unsubjected = p.getSnowRegion() == unsubjectedSnowRegion;
    f.lbSnow->setText(unsubjected ? catalogue()->snowNotSubjected : catalogue()->snow);
    f.tab2_ClimaticC2L3->setVisible(!unsubjected);
    f.cbSRegion->setCurrentText(p.getSnowRegion());
    f.cbSExposition->setCurrentText(p.snowExpositionText());
    f.sbSThermique->setValue(p.getSnowCt());
    // The wind region must be selected before loadReferencePressure, which reads its text.
    f.cbWRegion->setCurrentText(p.getWindRegion());
    loadReferencePressure();
    f.cbWGround->setCurrentText(p.groundCategoryText());
    f.cbWObstacle->setCurrentText(p.obstacleTypeText());
    // The obstacle is selected first, so that its index decides which wind rows show.
    changeObstacle(f.cbWObstacle->currentIndex());
    f.sbWRelativeElevation->setValue(p.getWindLocalAltitude());
    f.sbWObstacleHeight->setValue(p.getWindOrographyH());
    f.sbWObstacleLength->setValue(p.getWindOrographyLu());
    f.sbWObstaclePosition->setValue(p.getWindOrographyX());
    f.sbWAltitude->setValue(p.getWindBuildingHmax());
    // Stored values are one-based. Zone 3 selects index 2, and a stored 0 gives -1, which means no
    // choice.
    f.cbSeism_Zone->setCurrentIndex(p.getSeismZone() - 1);
    f.cbSeism_Importance->setCurrentIndex(p.getSeismImportance() - 1);
    f.cbSeism_Class->setCurrentIndex(p.getSeismSoilClass() - 1);
    f.sbSeism_q->setValue(p.getSeismQHorizontal());
    f.sbSnowSk->setValue(p.getSnowUserS());
    f.sbSnowSAd->setValue(p.getSnowUserSa());
    f.sbSnowPsi2->setValue(p.getSnowUserPsi2() * percent);
    f.sbWPressure->setValue(p.getWindUserP());
    f.sbSeism_Acc_H->setValue(p.getSeismUserAccHorizontal());
    f.sbSeism_Acc_V->setValue(p.getSeismUserAccVertical());
    // Both coefficient boxes show the stored horizontal q. saveNumbers writes back one of them,
    // depending on the country.
    f.sbSeism_Coef_Q_H->setValue(p.getSeismQHorizontal());
    f.sbSeism_Coef_Q_V->setValue(p.getSeismQHorizontal());
}

// The return value reports only the identity changes from saveIdentity. The warning is shown
// before the save when both the parameters and the height changed. The flags are passed to the
// save and then cleared.
bool VantrelDataProject::saveToDataProject()
{
    const Ui_VantrelDataProjectClass &f = *m_ui;
    const bool changed = saveIdentity();
    m_project->setProjectDate(f.deDate->date());
    m_project->setProjectComments(f.teComments->toPlainText());
    saveLinks();
    m_project->setAltitude(f.sbProjectElevation->value());
    saveClimaticLists();
    saveNumbers();
    if (m_parametersModified && m_heightModified)
        askMessageBox(QMessageBox::Warning, catalogue()->buildingDefinitionChangedTitle,
                      catalogue()->pressureHeightChangedReset, QMessageBox::Ok, QMessageBox::Ok, nullptr);
    m_project->saveToProjectAttributes(DataProject::SaveFromDialog, m_heightModified, m_parametersModified);
    m_parametersModified = false;
    m_heightModified = false;
    return changed;
}

bool VantrelDataProject::saveIdentity()
{
    const Ui_VantrelDataProjectClass &f = *m_ui;
    // The project client's setter result is not counted in the return value.
    bool changed = m_project->setProjectName(f.edName->text());
    m_project->setProjectClient(f.edClient->text());
    const QString user = typedIdentity(f.edAuthor);
    if (!user.isEmpty())
        changed = m_project->setCustomerUser(user) || changed;
    const QString mail = typedIdentity(f.edClientMail);
    if (!mail.isEmpty())
        changed = m_project->setCustomerMail(mail) || changed;
    const QString company = typedIdentity(f.edClientCompany);
    if (!company.isEmpty())
        changed = m_project->setCustomerCompany(company) || changed;
    return changed;
}

// Each link flag is read from its button's "link" property. A set flag also copies the dialog's
// value to the host.
void VantrelDataProject::saveLinks()
{
    const Ui_VantrelDataProjectClass &f = *m_ui;
    const bool name = f.pbLinkName->property("link").toBool();
    const bool client = f.pbLinkClient->property("link").toBool();
    const bool comments = f.pbLinkData->property("link").toBool();
    const bool altitude = f.pbLinkElevation->property("link").toBool();
    m_project->setProjectNameLink(name);
    m_project->setProjectClientLink(client);
    m_project->setProjectCommentsLink(comments);
    m_project->setAltitudeLink(altitude);
    if (name)
        m_project->setHostProjectName(f.edName->text());
    if (client)
        m_project->setHostClient(f.edClient->text());
    if (comments)
        m_project->setHostComments(f.teComments->toPlainText());
    if (altitude)
        m_project->setHostAltitude(f.sbProjectElevation->value());
}

// A list without a current item shows no value, so it writes none: the stored value stays.
void VantrelDataProject::saveClimaticLists()
{
    const Ui_VantrelDataProjectClass &f = *m_ui;
    DataProject &p = *m_project;
    const bool swiss = p.getProjectCountry() == DataProject::Switzerland;
    if (hasChoice(f.cbProjectDuration))
        p.setProjectDuration(f.cbProjectDuration->currentText().toInt());
    if (hasChoice(f.cbSRegion))
        p.setSnowRegion(f.cbSRegion->currentText());
    if (hasChoice(f.cbSExposition))
        p.setSnowCeText(f.cbSExposition->currentText());
    // The thermal coefficient and the Swiss reference pressure come from spin boxes, which always
    // hold a value, so they are written without a check.
    p.setSnowCt(f.sbSThermique->value());
    if (hasChoice(f.cbWRegion))
        p.setWindRegion(f.cbWRegion->currentText());
    p.setWindUserQp0(f.sbqp0->value());
    if (hasChoice(f.cbWGround))
        p.setWindGroundCategory(f.cbWGround->currentIndex() + (swiss ? swissGroundOffset : 0));
    if (hasChoice(f.cbWObstacle))
        p.setWindObstacleType(f.cbWObstacle->currentIndex());
    if (hasChoice(f.cbSeism_Zone))
        p.setSeismZone(f.cbSeism_Zone->currentIndex() + 1);
    if (hasChoice(f.cbSeism_Importance))
        p.setSeismImportance(f.cbSeism_Importance->currentIndex() + 1);
    if (hasChoice(f.cbSeism_Class))
        p.setSeismSoilClass(f.cbSeism_Class->currentIndex() + 1);
}

void VantrelDataProject::saveNumbers()
{
    const Ui_VantrelDataProjectClass &f = *m_ui;
    DataProject &p = *m_project;
    p.setWindLocalAltitude(f.sbWRelativeElevation->value());
    p.setWindOrographyH(f.sbWObstacleHeight->value());
    p.setWindOrographyLu(f.sbWObstacleLength->value());
    p.setWindOrographyX(f.sbWObstaclePosition->value());
    p.setWindBuildingHmax(f.sbWAltitude->value());
    const bool otherCountry = p.getProjectCountry() == DataProject::OtherCountry;
    // Other countries take q from the world page's horizontal coefficient box, and France and
    // Switzerland take it from the climatic page's q box.
    p.setSeismQHorizontal(otherCountry ? f.sbSeism_Coef_Q_H->value() : f.sbSeism_q->value());
    p.setSnowUserS(f.sbSnowSk->value());
    p.setSnowUserSa(f.sbSnowSAd->value());
    p.setSnowUserPsi2(f.sbSnowPsi2->value() / percent);
    p.setWindUserP(f.sbWPressure->value());
    p.setSeismUserAccHorizontal(f.sbSeism_Acc_H->value());
    p.setSeismUserAccVertical(f.sbSeism_Acc_V->value());
}
