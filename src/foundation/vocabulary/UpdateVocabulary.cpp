/*
 * Defines the texts of the update request XML: its element and attribute names, the names of its
 * entries, and the two file names built from the product name. Whatever reads or writes that file
 * must use exactly these texts, because XML names are compared as written.
 */
#include "foundation/vocabulary/UpdateVocabulary.h"

// Structure: root "Vorlen", "AppUpdate", one "Key" per entry with its name in "Name".
const QString updateRootElement = QStringLiteral("Vorlen");
const QString updateAppElement = QStringLiteral("AppUpdate");
const QString updateKeyElement = QStringLiteral("Key");
const QString updateNameAttribute = QStringLiteral("Name");
const QString updateStyleAttribute = QStringLiteral("Style");
const QString updateColorAttribute = QStringLiteral("Color");
const QString updateActiveAttribute = QStringLiteral("Active");
const QString updateXmlAttribAttribute = QStringLiteral("XmlAttrib");

// Entry names.
const QString updateEntryName = QStringLiteral("Name");
const QString updateEntryApplication = QStringLiteral("Application");
const QString updateEntryApi3DVersion = QStringLiteral("Api_3D_Version");
const QString updateEntryApi3DBuild = QStringLiteral("Api_3D_Build");
const QString updateEntryAppTiersVersion = QStringLiteral("App_Tiers_Version");
const QString updateEntryAppTiersMessage = QStringLiteral("App_Tiers_Message");
const QString updateEntryCheck = QStringLiteral("Check");
const QString updateEntrySetup = QStringLiteral("Setup");
const QString updateEntryPath = QStringLiteral("Path");
const QString updateEntryTitle = QStringLiteral("Title");
const QString updateEntryLang = QStringLiteral("Lang");
const QString updateEntryFont = QStringLiteral("Font");
// These two entry names are lower case, unlike the rest; since XML names are case sensitive,
// changing their case would stop them matching the file.
const QString updateEntryBackground = QStringLiteral("background");
const QString updateEntryTheme = QStringLiteral("theme");
const QString updateEntryPicture = QStringLiteral("Picture");
const QString updateEntryIcon = QStringLiteral("Icon");
const QString updateEntryQuitN = QStringLiteral("Quit_N");
const QString updateEntryQuitH = QStringLiteral("Quit_H");
const QString updateEntryUpdateN = QStringLiteral("Update_N");
const QString updateEntryUpdateH = QStringLiteral("Update_H");

// The update description file and the setup program.
const QString updateCheckFile = productName + QStringLiteral("_Update.xml");
const QString updateSetupFile = productName + QStringLiteral("_Setup.exe");
