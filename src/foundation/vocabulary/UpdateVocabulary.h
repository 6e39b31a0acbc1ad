// Words of the update request file read by the maker's software manager.
#pragma once

#include <QString>
#include "foundation/vocabulary/ProductNames.h"

// Structure: root "Vorlen", "AppUpdate", one "Key" per entry with its name in "Name".
extern const QString updateRootElement; // "Vorlen"
extern const QString updateAppElement; // "AppUpdate"
extern const QString updateKeyElement; // "Key"
extern const QString updateNameAttribute; // "Name"
extern const QString updateStyleAttribute; // "Style"
extern const QString updateColorAttribute; // "Color"
extern const QString updateActiveAttribute; // "Active"
extern const QString updateXmlAttribAttribute; // "XmlAttrib"

// Entry names.
extern const QString updateEntryName; // "Name"
extern const QString updateEntryApplication; // "Application"
extern const QString updateEntryApi3DVersion; // "Api_3D_Version"
extern const QString updateEntryApi3DBuild; // "Api_3D_Build"
extern const QString updateEntryAppTiersVersion; // "App_Tiers_Version"
extern const QString updateEntryAppTiersMessage; // "App_Tiers_Message"
extern const QString updateEntryCheck; // "Check"
extern const QString updateEntrySetup; // "Setup"
extern const QString updateEntryPath; // "Path"
extern const QString updateEntryTitle; // "Title"
extern const QString updateEntryLang; // "Lang"
extern const QString updateEntryFont; // "Font"
extern const QString updateEntryBackground; // "background"
extern const QString updateEntryTheme; // "theme"
extern const QString updateEntryPicture; // "Picture"
extern const QString updateEntryIcon; // "Icon"
extern const QString updateEntryQuitN; // "Quit_N"
extern const QString updateEntryQuitH; // "Quit_H"
extern const QString updateEntryUpdateN; // "Update_N"
extern const QString updateEntryUpdateH; // "Update_H"

// The update description file and the setup program.
extern const QString updateCheckFile; // "Vantrel_Update.xml"
extern const QString updateSetupFile; // "Vantrel_Setup.exe"
