// Operations of the record that the zoning client calls, in the narrow form it needs until the
// record's own storage and setters take their place: the save after a zoning reply takes only the
// reply time (the project keys are written by the storage), and the setters store their values.

#include "projectdata/DataProject.h"

bool DataProject::saveToProjectAttributes(int origin, bool locationChanged, bool valuesEdited)
{
    Q_UNUSED(locationChanged)
    Q_UNUSED(valuesEdited)
    if (origin == 1 && m_lastUpdate.isValid())
        m_dateResult = m_lastUpdate;
    return true;
}

void DataProject::setWindGroundCategoryText(const QString &code)
{
    if (m_projectCountry == Switzerland) {
        static const QStringList swiss = {QStringLiteral("II"), QStringLiteral("IIa"), QStringLiteral("III"),
                                          QStringLiteral("IV")};
        const int index = swiss.indexOf(code);
        m_windGroundCategory = index < 0 ? 13 : 9 + index;
        return;
    }
    static const QStringList french = {QStringLiteral("0"), QStringLiteral("II"), QStringLiteral("IIIa"),
                                       QStringLiteral("IIIb"), QStringLiteral("IV")};
    static const int categories[] = {0, 2, 3, 4, 6};
    const int index = french.indexOf(code);
    m_windGroundCategory = index < 0 ? 8 : categories[index];
}

void DataProject::setHostLocation(double latitude, double longitude)
{
    m_hostLatitude = latitude;
    m_hostLongitude = longitude;
}

void DataProject::setHostAddress(const QString &address, const QString &zipCode, const QString &city,
                                 const QString &country)
{
    m_hostAddress = address;
    m_hostZipCode = zipCode;
    m_hostCity = city;
    m_hostCountry = country;
}

bool DataProject::setProjectName(QString name)
{
    if (name == m_projectName)
        return false;
    m_projectName = std::move(name);
    return true;
}

bool DataProject::setProjectClient(QString client)
{
    if (client == m_projectClient)
        return false;
    m_projectClient = std::move(client);
    return true;
}

void DataProject::setGpsPosition(double latitude, double longitude)
{
    m_gpsLatitude = latitude;
    m_gpsLongitude = longitude;
}
