/*
 * For each zone row of the export dialog, sets the project record to the candidate value whose row
 * text measures widest in the given font metrics. A Choice is a closure that calls one DataProject
 * setter. takeWidest applies every candidate of a row in turn, reads that row's text back through
 * zoneValueTexts, and applies the winner again at the end. The record is changed in place, row
 * after row. Each row keeps the winner measured when that row was tried.
 */
#include "support/WidestZoneValues.h"

#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/ZoneLists.h"
#include "projectdata/DataProject.h"

#include <QFontMetrics>

#include <functional>

namespace {

using Choice = std::function<void(DataProject &)>;

// The row's text in the order of the dialog's rows (DataProject::zoneValueTexts).
enum Row {
    SnowRegion = 0,
    SnowExposition = 1,
    SnowCt = 2,
    WindRegion = 3,
    WindQp0 = 4,
    GroundCategory = 5,
    ObstacleType = 6,
    LocalAltitude = 7,
    ObstacleHeight = 8,
    ObstacleLength = 9,
    ObstaclePosition = 10,
    BuildingHeight = 11,
    SeismZone = 12,
    SeismImportance = 13,
    SoilClass = 14,
    SeismQ = 15,
};

// Of the choices, the one whose text in the row is the widest stays taken.
void takeWidest(DataProject &record, const QFontMetrics &metrics, int row, const QVector<Choice> &choices)
{
    // Starting below any width makes the first candidate win even when its text measures 0 px, so
    // taken is set whenever choices is not empty.
    int widest = -1;
    const Choice *taken = nullptr;
    for (const Choice &choice : choices) {
        choice(record);
        const int width = metrics.horizontalAdvance(record.zoneValueTexts().at(row));
        if (width > widest) {
            widest = width;
            taken = &choice;
        }
    }
    // The loop leaves the record at the last candidate, not the widest, so the winner must be
    // applied again. With no choices the record stays as it was. Only a strictly wider text
    // replaces the taken one, so ties keep the earlier candidate: widths 30, 42, 42 take the
    // second.
    if (taken)
        (*taken)(record);
}

// Gives one choice per value from first to last inclusive, so integers(1, 5, ...) gives five. Each
// closure holds its own copy of the setter and the value.
QVector<Choice> integers(int first, int last, void (DataProject::*setter)(int))
{
    QVector<Choice> choices;
    for (int value = first; value <= last; ++value)
        choices << [setter, value](DataProject &record) { (record.*setter)(value); };
    return choices;
}

QVector<Choice> numbers(const QVector<double> &values, void (DataProject::*setter)(double))
{
    QVector<Choice> choices;
    for (const double value : values)
        choices << [setter, value](DataProject &record) { (record.*setter)(value); };
    return choices;
}

QVector<Choice> texts(const QStringList &values, void (DataProject::*setter)(QString))
{
    QVector<Choice> choices;
    for (const QString &value : values)
        choices << [setter, value](DataProject &record) { (record.*setter)(value); };
    return choices;
}

} // namespace

void takeWidestZoneValues(DataProject &record, const QFontMetrics &metrics)
{
    const CTranslate *t = CTranslate::instance();
    takeWidest(record, metrics, SnowRegion, texts(frenchSnowRegions + swissSnowRegions, &DataProject::setSnowRegion));
    QVector<Choice> expositions;
    // The exposition is set through its translated site text, so each of the three candidates is
    // measured exactly as the dialog would show it.
    for (const QString &site : {t->siteNormal, t->siteProtected, t->siteExposed})
        expositions << [site](DataProject &r) { r.setSnowCeText(site); };
    takeWidest(record, metrics, SnowExposition, expositions);
    takeWidest(record, metrics, SnowCt, numbers({0.8, 0.9, 1.0}, &DataProject::setSnowCt));
    takeWidest(record, metrics, WindRegion, texts(frenchWindRegions + swissWindRegions, &DataProject::setWindRegion));
    takeWidest(record, metrics, WindQp0, numbers({4.8, 5.0}, &DataProject::setWindUserQp0));
    // The French categories 0 to 7 and the Swiss ones 9 to 12.
    takeWidest(record, metrics, GroundCategory, integers(0, 12, &DataProject::setWindGroundCategory));
    takeWidest(record, metrics, ObstacleType, integers(0, 5, &DataProject::setWindObstacleType));
    takeWidest(record, metrics, LocalAltitude, numbers({-99.0, 99.0}, &DataProject::setWindLocalAltitude));
    // The same two values are tried for the obstacle's height, length and position. Each of these
    // rows keeps whichever of them measures wider in it.
    const QVector<double> orography = {2480.0, 2500.0};
    takeWidest(record, metrics, ObstacleHeight, numbers(orography, &DataProject::setWindOrographyH));
    takeWidest(record, metrics, ObstacleLength, numbers(orography, &DataProject::setWindOrographyLu));
    takeWidest(record, metrics, ObstaclePosition, numbers(orography, &DataProject::setWindOrographyX));
    takeWidest(record, metrics, BuildingHeight, numbers({98.0, 99.0}, &DataProject::setWindBuildingHmax));
    takeWidest(record, metrics, SeismZone, integers(1, 5, &DataProject::setSeismZone));
    takeWidest(record, metrics, SeismImportance, integers(1, 4, &DataProject::setSeismImportance));
    takeWidest(record, metrics, SoilClass, integers(1, 5, &DataProject::setSeismSoilClass));
    takeWidest(record, metrics, SeismQ, numbers({4.5, 5.0}, &DataProject::setSeismQHorizontal));
}
