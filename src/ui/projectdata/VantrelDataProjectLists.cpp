// The country-dependent lists of the project-data dialog, the climatic page of the country, the
// range of the Swiss reference dynamic pressure and the wind rows of the obstacle type.
#include "ui/projectdata/VantrelDataProject.h"

#include "ui_VantrelDataProject.h"

#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/ZoneLists.h"
#include "projectdata/DataProject.h"

namespace {

// The order of these eight items is stored: saveClimaticLists writes the current index as the
// ground category, so French index 0 to 7 is stored as 0 to 7.
QStringList frenchTerrainItems(const CTranslate &t)
{
    return {t.terrainSea,      t.terrainLakes,     t.terrainOpenField, t.terrainCountryside,
            t.terrainIndustrial, t.terrainDenseGrove, t.terrainUrban,    t.terrainForests};
}

// saveClimaticLists adds swissGroundOffset to the index of these four items, so the Swiss list is
// stored as 9 to 12, apart from the French values.
QStringList swissTerrainItems(const CTranslate &t)
{
    return {t.terrainLakeShore, t.terrainGreatPlain, t.terrainLocalities, t.terrainLargeUrban};
}

// The zone is stored one-based: index 0 to 4 is saved as 1 to 5, and loadClimaticData subtracts
// one to select it again.
QStringList seismicZoneItems(const CTranslate &t)
{
    return {t.seismicVeryLow, t.seismicLow, t.seismicModerate, t.seismicMedium, t.seismicStrong};
}

// The importance is stored as index plus one, like the seismic zone, so the order of the items is
// the stored value.
QStringList importanceItems(const CTranslate &t)
{
    return {t.importanceNoLongActivity, t.importanceIndividual, t.importanceCollective, t.importanceProtection};
}

QStringList swissImportanceItems(const CTranslate &t)
{
    return {t.importanceSwissResidential, t.importanceSwissPublic, t.importanceSwissProtection};
}

// The index of -1 leaves the list with no choice, and hasChoice then keeps saveClimaticLists from
// overwriting the stored value with an unchosen item.
void refill(QComboBox *box, const QStringList &items)
{
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(-1);
}

void showRow(bool visible, std::initializer_list<QWidget *> widgets)
{
    for (QWidget *widget : widgets)
        widget->setVisible(visible);
}

} // namespace

// Each list starts with the French items, and changeCountry later replaces them for Switzerland.
// The project duration and soil class lists keep the items they already hold and only lose their
// selection.
void VantrelDataProject::initCombos()
{
    const Ui_VantrelDataProjectClass &f = *m_ui;
    const CTranslate &t = *catalogue();
    refill(f.cbCountry, {t.countryFrance, t.countrySwitzerland, t.countryOthers});
    f.cbProjectDuration->setCurrentIndex(-1);
    refill(f.cbSRegion, frenchSnowRegions);
    refill(f.cbSExposition, {t.siteNormal, t.siteProtected, t.siteExposed});
    refill(f.cbWGround, frenchTerrainItems(t));
    // The index of this list picks the wind rows in changeObstacle: 1 shows the relative elevation
    // row and 2 to 4 show the obstacle dimensions.
    refill(f.cbWObstacle, {t.orographyFlat, t.orographyObstacles, t.orographyHillChain, t.orographyCliff,
                           t.orographyIsolatedHills});
    refill(f.cbSeism_Zone, seismicZoneItems(t));
    refill(f.cbSeism_Importance, importanceItems(t));
    f.cbSeism_Class->setCurrentIndex(-1);
}

// Only the translated Swiss name switches the lists, and France and other countries both get the
// French ones. Each refill clears the selection, so loadClimaticData must set the stored values
// after this call.
void VantrelDataProject::changeCountry(const QString &text)
{
    const Ui_VantrelDataProjectClass &f = *m_ui;
    const CTranslate &t = *catalogue();
    const bool swiss = text == t.countrySwitzerland;
    f.lbImgFunction_fr->setVisible(!swiss);
    f.lbImgFunction_sw->setVisible(swiss);
    refill(f.cbSRegion, swiss ? swissSnowRegions : frenchSnowRegions);
    refill(f.cbWRegion, swiss ? swissWindPressures : frenchWindRegions);
    refill(f.cbWGround, swiss ? swissTerrainItems(t) : frenchTerrainItems(t));
    refill(f.cbSeism_Zone, swiss ? swissSeismicZones : seismicZoneItems(t));
    refill(f.cbSeism_Importance, swiss ? swissImportanceItems(t) : importanceItems(t));
}

// The country comes from the project record, not from the list. Outside Switzerland, a row of -1
// or 0 shows only the obstacle type, 1 adds the relative elevation, and 2 to 4 add the height,
// length and position. In Switzerland only the qp0 row shows.
void VantrelDataProject::changeObstacle(int arow)
{
    const Ui_VantrelDataProjectClass &f = *m_ui;
    const bool swiss = m_project->getProjectCountry() == DataProject::Switzerland;
    showRow(!swiss, {f.lbAsterix10, f.lbWObstacle, f.cbWObstacle});
    showRow(swiss, {f.lbAsterix26, f.lbqp0, f.sbqp0});
    showRow(!swiss && arow == 1, {f.lbAsterix12, f.lbWRelativeElevation, f.sbWRelativeElevation});
    const bool obstacle = !swiss && arow > 1;
    showRow(obstacle, {f.lbAsterix13, f.lbWObstacleHeight, f.sbWObstacleHeight});
    showRow(obstacle, {f.lbAsterix14, f.lbWObstacleLength, f.sbWObstacleLength});
    showRow(obstacle, {f.lbAsterix15, f.lbWObstaclePosition, f.sbWObstaclePosition});
}

// France and Switzerland share one climatic page, other countries get the world page, and any
// other stored country hides both.
void VantrelDataProject::switchClimaticPage()
{
    const int country = m_project->getProjectCountry();
    m_ui->tab2_French->setVisible(country == DataProject::France || country == DataProject::Switzerland);
    m_ui->tab2_World->setVisible(country == DataProject::OtherCountry);
}

// Outside Switzerland the box is set to 0 and its maximum is left as it was.
void VantrelDataProject::loadReferencePressure()
{
    QDoubleSpinBox *box = m_ui->sbqp0;
    if (m_project->getProjectCountry() != DataProject::Switzerland) {
        box->setMinimum(0.0);
        box->setValue(0.0);
        return;
    }
    // A region text "a-b" gives a range. For "1.1-1.3" the box runs from 1.1 to 1.3 and is
    // enabled. For "1.1" the minimum and maximum are both 1.1 and the box is disabled. Text with
    // two dashes uses only its first part.
    const QStringList parts = m_ui->cbWRegion->currentText().split(QLatin1Char('-'));
    const bool range = parts.size() == 2;
    box->setMinimum(parts.first().toDouble());
    box->setMaximum(range ? parts.at(1).toDouble() : parts.first().toDouble());
    // The value is set after the limits, so the spin box clamps a stored qp0 that lies outside the
    // region's range.
    box->setValue(m_project->getWindUserQp0());
    box->setEnabled(range);
}
