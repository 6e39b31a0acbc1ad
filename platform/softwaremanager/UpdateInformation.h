// The update record that the software-manager library and its callers share by address: its
// layout is the library's, so the fields keep this order and these types.
#pragma once

#include <QString>

#include <cstring>

// A version as the library keeps it: the code, the printed text and the four numbers. Raw
// state: code 0, empty text, every number 0.
struct UpdateVersion
{
    qint32 code = 0;
    QString text;
    qint32 major = 0;
    qint32 minor = 0;
    qint32 patch = 0;
    qint32 build = 0;
};

struct UpdateInformation
{
    QString libraryText1;
    qint32 libraryNumber2 = 0;
    QString libraryText3;
    qint32 libraryNumbers4To7[4] = {0, 0, 0, 0};
    // The host API's version and build (request keys "Api_3D_Version", "Api_3D_Build").
    qint32 apiVersion = 0;
    qint32 apiBuild = 0;
    // The analysis program the plug-in works with ("App_Tiers_Version", its "XmlAttrib" and
    // "App_Tiers_Message").
    UpdateVersion thirdPartyVersion;
    QString thirdPartyAttribute = QStringLiteral("minEskolBuild2");
    QString thirdPartyMessage;
    // The update description file, the setup program and the path the library reports
    // ("Check", "Setup", "Path").
    QString check;
    QString setup;
    QString path;
    // The latest version available.
    UpdateVersion latestVersion;
    UpdateVersion libraryVersion17;
    qint32 libraryNumbers18To20[3] = {0, 0, 0};
    QString libraryText21;
    qint32 libraryNumbers22To25[4] = {0, 0, 0, 0};
    // A boolean in a 32-bit slot: only its first byte counts.
    qint32 updateAvailableSlot = 0;

    bool updateAvailable() const
    {
        unsigned char first = 0;
        std::memcpy(&first, &updateAvailableSlot, 1);
        return first != 0;
    }
    void setUpdateAvailable(bool available) { updateAvailableSlot = available ? 1 : 0; }
};
