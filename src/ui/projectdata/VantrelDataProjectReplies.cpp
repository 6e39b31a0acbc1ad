// The project-data dialog redrawn from the project record after a zoning answer: the message
// that asks for the identity or the location, the tab that opens, and the zone headings.
#include "ui/projectdata/VantrelDataProject.h"

#include "ui_VantrelDataProject.h"

#include "foundation/vocabulary/CTranslate.h"
#include "foundation/widgets/StyleSheets.h"
#include "projectdata/DataProject.h"

namespace {

const QString bold = QStringLiteral("bold");
const QString normal = QStringLiteral("normal");
const QString orange = QStringLiteral("rgb(255, 128, 0)");

// The zone maps of the embedded images end with the country's mark.
QString mapSuffix(const QString &country, const QString &switzerland)
{
    // Switzerland is matched by its translated name and the other countries by fixed English
    // names. Any other country, France included, gets "_F". For example, Luxembourg gives "_B",
    // and the wind map becomes "ZoneWind_B".
    if (country == switzerland)
        return QStringLiteral("_S");
    if (country == QLatin1String("Belgium") || country == QLatin1String("Luxembourg"))
        return QStringLiteral("_B");
    if (country == QLatin1String("United Kingdom"))
        return QStringLiteral("_UK");
    return QStringLiteral("_F");
}

// The tooltip shows the resource image as HTML, for example ":/Map/ZoneSnow_S".
QString mapTip(const QString &map)
{
    return QStringLiteral("<html><img src=':/Map/") + map + QStringLiteral("'></html>");
}

// A service text shown as rich text: its markup is shown as text.
QString serviceText(const QString &text)
{
    return text.toHtmlEscaped();
}

} // namespace

// loadFromDataProject refills every widget first. Both message boxes are then hidden so that
// showMessage can show at most one of them again. The export items stay visible, but only a
// premium user can use them, and printing waits until isComplete holds.
void VantrelDataProject::redraw()
{
    const Ui_VantrelDataProjectClass &f = *m_ui;
    loadFromDataProject();
    f.tecompte->hide();
    f.teLocalisation->hide();
    switchClimaticPage();
    showFootnotes();
    const bool premium = m_project->getPremiumcartoUser();
    for (QWidget *exportItem : {static_cast<QWidget *>(f.pbImgExportNivalo), static_cast<QWidget *>(f.lbExportPlan)}) {
        exportItem->setEnabled(premium);
        exportItem->show();
    }
    showMessage();
    showZoneHeadings();
    f.pbDataProjectPrint->setEnabled(isComplete());
}

// The project is complete only with the full identity, a valid location and no error message.
bool VantrelDataProject::isComplete() const
{
    return m_project->hasCompleteIdentity() && m_project->hasValidLocation() && m_project->getErrorMessage().isEmpty();
}

void VantrelDataProject::showFootnotes()
{
    const Ui_VantrelDataProjectClass &f = *m_ui;
    // The footnotes turn orange while the project is incomplete. An empty colour leaves the
    // default colour.
    const QString style = labelStyleSheet(10, bold, isComplete() ? QString() : orange);
    for (QLabel *footnote : {f.lbExplainAsterix, f.lbExplainAsterix2, f.lbExplainAsterix3}) {
        footnote->setText(catalogue()->defaultDataFromPosition);
        footnote->setStyleSheet(style);
    }
}

// One case is chosen, in this order: a created account, a missing identity or a refused request,
// an invalid location, another error, and otherwise the climatic tab. When a request is refused,
// the identity text is replaced by the escaped error, but the focus still moves to the first
// missing field.
void VantrelDataProject::showMessage()
{
    const Ui_VantrelDataProjectClass &f = *m_ui;
    const CTranslate &t = *catalogue();
    const QString error = m_project->getErrorMessage();
    const bool refused = error == t.buildingListedByOtherCompany || error == t.calculationProcessError;
    if (m_project->getCreateUser()) {
        f.tabData->setCurrentWidget(f.tab0_General);
        f.tecompte->setHtml(t.zoningAccountCreated.arg(serviceText(m_project->getCustomerMail())));
        f.tecompte->show();
    } else if (!m_project->hasCompleteIdentity() || refused) {
        f.tabData->setCurrentWidget(f.tab0_General);
        f.tecompte->setHtml(t.zoningIdentityMissing);
        f.tecompte->show();
        focusMissingIdentity();
        if (refused)
            f.tecompte->setHtml(serviceText(error));
    } else if (!m_project->hasValidLocation()) {
        f.teLocalisation->setHtml(t.zoningLocationNeeded);
        f.teLocalisation->setStyleSheet(textEditStyleSheet(10));
        f.tabData->setCurrentWidget(f.tab1_Location);
        f.teLocalisation->show();
    } else if (!error.isEmpty()) {
        // Escaping comes before the replacement, so only the inserted breaks are markup. For
        // example, "Zone unknown. Retry" becomes "Zone unknown.<br>Retry" in bold.
        f.teLocalisation->setHtml(QStringLiteral("<b>") + serviceText(error).replace(QStringLiteral(". "), QStringLiteral(".<br>"))
                                  + QStringLiteral("</b>"));
        f.teLocalisation->setStyleSheet(textEditStyleSheet(11, orange));
        f.tabData->setCurrentWidget(f.tab1_Location);
        f.teLocalisation->show();
    } else {
        f.tabData->setCurrentWidget(f.tab2_Climatic);
    }
}

// The author comes first, then the company. If both are filled, the mail field gets the focus even
// when it holds text, as it does after a refusal.
void VantrelDataProject::focusMissingIdentity()
{
    const Ui_VantrelDataProjectClass &f = *m_ui;
    if (f.edAuthor->text().isEmpty())
        f.edAuthor->setFocus(Qt::OtherFocusReason);
    else if (f.edClientCompany->text().isEmpty())
        f.edClientCompany->setFocus(Qt::OtherFocusReason);
    else
        f.edClientMail->setFocus(Qt::OtherFocusReason);
}

void VantrelDataProject::showZoneHeadings()
{
    const Ui_VantrelDataProjectClass &f = *m_ui;
    const CTranslate &t = *catalogue();
    const QString country = m_project->countryName();
    // The tooltip is chosen by the translated country name, so Switzerland gets the SIA text and
    // every other country gets the Eurocode text.
    const QString tip = country == t.countrySwitzerland ? t.tipSiaZones : t.tipEurocodeZones;
    const QString suffix = mapSuffix(country, t.countrySwitzerland);
    struct Theme {
        QLabel *heading;
        QLabel *tipIcon;
        QLabel *otherHeading;
        QLabel *otherTipIcon;
        bool notReturned;
        QString map;
    };
    // Each theme has a heading and a map icon on two pages. The second pair copies the first
    // pair's style and tooltips, so both pages always show the same state.
    const Theme themes[] = {
        {f.lbSnow, f.lbSnowTip, f.lbSnow_2, f.lbSnowTip_2, m_project->isSnowNotReturned(), QStringLiteral("ZoneSnow")},
        {f.lbWind, f.lbWindTip, f.lbWind_2, f.lbWindTip_2, m_project->isWindNotReturned(), QStringLiteral("ZoneWind")},
        {f.lbSeism, f.lbSeismTip, f.lbSeism_2, f.lbSeismTip_2, m_project->isSeismNotReturned(),
         QStringLiteral("ZoneSeism")},
    };
    for (const Theme &theme : themes) {
        // A theme the service did not return shows an orange heading, the not-returned tooltip,
        // and a map icon with no tooltip.
        theme.heading->setStyleSheet(labelStyleSheet(10, bold, theme.notReturned ? orange : QString()));
        theme.heading->setToolTip(theme.notReturned ? t.dataNotReturnedByNivalo : tip);
        theme.tipIcon->setToolTip(theme.notReturned ? QString() : mapTip(theme.map + suffix));
        theme.otherHeading->setStyleSheet(theme.heading->styleSheet());
        theme.otherHeading->setToolTip(theme.heading->toolTip());
        theme.otherTipIcon->setToolTip(theme.tipIcon->toolTip());
    }
    // The wind ground and obstacle labels follow the wind theme, in normal weight.
    const QString windLabels = labelStyleSheet(10, normal, m_project->isWindNotReturned() ? orange : QString());
    f.lbWGround->setStyleSheet(windLabels);
    f.lbWObstacle->setStyleSheet(windLabels);
}
