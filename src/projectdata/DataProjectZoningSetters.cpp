// The setters of the site and stored values that the zoning client's tests set directly.

#include "projectdata/DataProject.h"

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

void DataProject::setGpsPosition(double latitude, double longitude)
{
    m_gpsLatitude = latitude;
    m_gpsLongitude = longitude;
}
