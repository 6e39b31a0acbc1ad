/*
 * Writes the general-hypothesis study's properties as typed key/value entries under one
 * InternalDimensions element. The public entry wraps that element in a Properties writer, writes
 * the project's identity, then picks one country list: France, Switzerland when the Swiss list is
 * known, or the user-value list for anything else. Each list ends with the shared behaviour and
 * GPS entries. Loads held in kN/m² are scaled to N/m² as they are written.
 */
#include "eskol/GeneralHypothesisProperties.h"

#include "model/PropertyWriters.h"
#include "projectdata/DataProject.h"

#include <QDate>

const QString generalHypothesisStudyName = QStringLiteral("GHSnowWindSeism_1");
const QString defaultLocationResource = QStringLiteral(":/Settings/Default_Localisation");

namespace {

// The design life written when none is stored.
constexpr int kDefaultDuration = 50;
// The program takes loads and pressures in N/m², the project data holds kN/m².
constexpr double kNewtonsPerKiloNewton = 1000.0;
// Orography height and length at or below this magnitude are left out of the file; e.g. an H of
// 0.000001 writes nothing while 0.5 is written.
constexpr double kWrittenMagnitude = 1e-5;

// Written as the snow region, wind region and seismic zone of the user-value list.
const QString kUser = QStringLiteral("User");

// Writes the properties of one element of the study's InternalDimensions.
class Properties
{
public:
    // Holds references to the document and the element, so a Properties must not outlive either;
    // each call appends one property to the same element.
    Properties(XmlDocument &document, XmlElement &parent) : m_document(document), m_parent(parent) {}

    void text(const QString &key, const QString &value) { writeStringProp(m_document, m_parent, key, value); }
    void integer(const QString &key, int value) { writeIntProp(m_document, m_parent, key, value); }
    void number(const QString &key, double value) { writeDoubleProp(m_document, m_parent, key, value); }
    // A coordinate as text, with up to 15 significant digits.
    void coordinate(const QString &key, double value) { text(key, QString::number(value, 'g', 15)); }

private:
    XmlDocument &m_document;
    XmlElement &m_parent;
};

// Written for every country. For a Swiss project the zip code and city are appended to the
// address, e.g. "Main St 2" with zip 1200 and city Town becomes "Main St 2, 1200 Town"; other
// countries keep the stored address.
void writeIdentity(Properties &out, DataProject &data)
{
    out.text(QStringLiteral("Project_Name"), data.getProjectName());
    out.text(QStringLiteral("Project_Client"), data.getProjectClient());
    out.text(QStringLiteral("Project_Author"), data.getCustomerUser());
    out.text(QStringLiteral("Project_Date"), data.getProjectDate().toString(QStringLiteral("dd/MM/yyyy")));
    out.text(QStringLiteral("Project_Comments"), data.getProjectComments());
    QString address = data.getProjectAddress();
    if (data.getProjectCountry() == DataProject::Switzerland)
        address += QStringLiteral(", ") + data.getProjectZipCode() + QLatin1Char(' ') + data.getProjectCity();
    out.text(QStringLiteral("Project_Address"), address);
}

// A stored duration of 0 counts as none, so 50 is written; any other value, e.g. 100, passes
// through.
int writtenDuration(const DataProject &data)
{
    return data.getProjectDuration() == 0 ? kDefaultDuration : data.getProjectDuration();
}

// The shared tail of all three country lists; the coordinates go out as text through
// Properties::coordinate, not as typed numbers.
void writeBehaviourAndPosition(Properties &out, const DataProject &data)
{
    out.number(QStringLiteral("Seism_q_Horizontal"), data.getSeismQHorizontal());
    out.number(QStringLiteral("Seism_q_Vertical"), data.getSeismQHorizontal());
    out.coordinate(QStringLiteral("GPS_Latitude"), data.getGpsLatitude());
    out.coordinate(QStringLiteral("GPS_Longitude"), data.getGpsLongitude());
}

// The orography values that go with the obstacle type (EC1_OT1 .. EC1_OT6).
void writeObstacle(Properties &out, const DataProject &data)
{
    // The stored obstacle type counts from 0, so adding 1 aligns it with the cases. A stored 0
    // writes the local altitude, 1 to 3 the orography H, Lu and X, and 4 the orography
    // coefficient. 5 or any other value writes nothing extra.
    switch (data.getWindObstacleType() + 1) {
    case 1:
        out.number(QStringLiteral("Wind_LocalAltitude"), data.getWindLocalAltitude());
        break;
    case 2:
    case 3:
    case 4:
        if (qAbs(data.getWindOrographyH()) > kWrittenMagnitude)
            out.number(QStringLiteral("Wind_Orography_H"), data.getWindOrographyH());
        if (qAbs(data.getWindOrographyLu()) > kWrittenMagnitude)
            out.number(QStringLiteral("Wind_Orography_Lu"), data.getWindOrographyLu());
        out.number(QStringLiteral("Wind_Orography_X"), data.getWindOrographyX());
        break;
    case 5:
        out.number(QStringLiteral("Wind_OrographyCoef"), data.getWindOrographyCoef());
        break;
    default:
        break;
    }
}

// The French list carries city, canton and department as separate entries, plus the obstacle type
// with its orography values; the seismic zone goes out as its number in text.
void writeFrance(Properties &out, const DataProject &data)
{
    out.text(QStringLiteral("Project_Country"), data.countryCode());
    out.integer(QStringLiteral("Project_Duration"), writtenDuration(data));
    out.text(QStringLiteral("Project_City"), data.getProjectCity());
    out.text(QStringLiteral("Project_Canton"), data.getProjectCanton());
    out.text(QStringLiteral("Project_Department"), data.getProjectDepartment());
    out.number(QStringLiteral("Altitude"), data.getAltitude());
    out.text(QStringLiteral("Snow_Region"), data.getSnowRegion());
    out.text(QStringLiteral("Snow_Ce"), data.snowSiteCode());
    out.number(QStringLiteral("Snow_Ct"), data.getSnowCt());
    out.text(QStringLiteral("Wind_Region"), data.getWindRegion());
    out.text(QStringLiteral("Wind_GroundCategory"), data.groundCategoryCode());
    out.text(QStringLiteral("Wind_ObstacleType"), data.obstacleTypeCode());
    writeObstacle(out, data);
    out.number(QStringLiteral("Wind_Building_Hmax"), data.getWindBuildingHmax());
    out.text(QStringLiteral("Seism_Zone"), QString::number(data.getSeismZone()));
    out.text(QStringLiteral("Seism_Importance"), data.seismicClassCode());
    out.text(QStringLiteral("Seism_SoilClass"), data.soilClassCode());
    writeBehaviourAndPosition(out, data);
}

// Unlike France, the Swiss list uses the SIA codes for wind region and seismic zone and adds the
// user reference wind pressure. It has no obstacle or place entries.
void writeSwitzerland(Properties &out, const DataProject &data)
{
    out.text(QStringLiteral("Project_Country"), data.countryCode());
    out.integer(QStringLiteral("Project_Duration"), writtenDuration(data));
    out.number(QStringLiteral("Altitude"), data.getAltitude());
    out.text(QStringLiteral("Snow_Region"), data.getSnowRegion());
    out.text(QStringLiteral("Snow_Ce"), data.snowSiteCode());
    out.number(QStringLiteral("Snow_Ct"), data.getSnowCt());
    out.text(QStringLiteral("Wind_Region"), data.windRegionSiaCode());
    out.number(QStringLiteral("Wind_User_qp0"), data.getWindUserQp0() * kNewtonsPerKiloNewton);
    out.text(QStringLiteral("Wind_GroundCategory"), data.groundCategoryCode());
    out.number(QStringLiteral("Wind_Building_Hmax"), data.getWindBuildingHmax());
    out.text(QStringLiteral("Seism_Zone"), data.seismZoneSiaCode());
    out.text(QStringLiteral("Seism_Importance"), data.seismicClassCode());
    out.text(QStringLiteral("Seism_SoilClass"), data.soilClassCode());
    writeBehaviourAndPosition(out, data);
}

// Used for every country without its own list, and for Switzerland when swissListKnown is false.
// It names no country, gives the snow, wind and seismic values directly, and writes no duration.
void writeUserValues(Properties &out, const DataProject &data)
{
    out.text(QStringLiteral("Project_Country"), QStringLiteral("T_NOCOUNTRY"));
    out.text(QStringLiteral("Snow_Region"), kUser);
    // Snow loads and wind pressure are scaled from kN/m² to N/m², e.g. 0.85 becomes 850; psi2 and
    // the accelerations are written unscaled.
    out.number(QStringLiteral("Snow_User_S"), data.getSnowUserS() * kNewtonsPerKiloNewton);
    out.number(QStringLiteral("Snow_User_Sa"), data.getSnowUserSa() * kNewtonsPerKiloNewton);
    out.number(QStringLiteral("Snow_User_Psi2"), data.getSnowUserPsi2());
    out.text(QStringLiteral("Wind_Region"), kUser);
    out.number(QStringLiteral("Wind_User_P"), data.getWindUserP() * kNewtonsPerKiloNewton);
    out.text(QStringLiteral("Seism_Zone"), kUser);
    out.number(QStringLiteral("Seism_User_Acc_Horizontal"), data.getSeismUserAccHorizontal());
    out.number(QStringLiteral("Seism_User_Acc_Vertical"), data.getSeismUserAccVertical());
    writeBehaviourAndPosition(out, data);
}

} // namespace

// France is chosen whatever swissListKnown says; the identity always precedes the country list, so
// its keys come first under the element.
void writeGeneralHypothesisProperties(XmlDocument &document, XmlElement &dimensions,
                                      DataProject &data, bool swissListKnown)
{
    Properties out(document, dimensions);
    writeIdentity(out, data);
    const int country = data.getProjectCountry();
    if (country == DataProject::France)
        writeFrance(out, data);
    else if (country == DataProject::Switzerland && swissListKnown)
        writeSwitzerland(out, data);
    else
        writeUserValues(out, data);
}
