// The functions of the software-manager library, resolved by name, and the files through which
// the stand-in library of this platform is driven and observed.
#pragma once

#include "softwaremanager/UpdateInformation.h"

#include <QString>

class QObject;

// "checkUpdate_V4": (receiver, previous form handle, request file, library folder, kind (2),
// mode, install, option1, option2, option3); the new form handle, null on failure.
using CheckUpdateV4 = void *(*)(QObject *, void *, QString, QString, int, int, bool, bool, bool, bool);
// "readUpdateInformation_V2": (form handle, record to fill); the library's answer.
using ReadUpdateInformationV2 = bool (*)(void *, UpdateInformation *);
// "deleteFormUi": (form handle, form handle); releases forms of the library.
using DeleteFormUi = void (*)(void *, void *);

inline const char *checkUpdateV4Name() { return "checkUpdate_V4"; }
inline const char *readUpdateInformationV2Name() { return "readUpdateInformation_V2"; }
inline const char *deleteFormUiName() { return "deleteFormUi"; }

// The stand-in library downloads and runs nothing. In its own folder it appends one line per
// check to the request record, keeps a copy of the last request file, and plays the update state a test writes there, one key a line:
//   LatestVersion=6.2.0.0      the latest version it reports
//   UpdateAvailable=true       whether an update is available
//   Path=/opt/vantrel          the path it reports (field 15)
//   ThirdPartyVersion=0.0.0.0  the text it puts into the analysis program's version (field 10)
//   XmlLoaded=true             after a check, it calls the receiver's updateXmlIsLoaded(bool)
//   SetupLaunched=true|false   after a check, it calls the receiver's updateSetupIsLoaded(bool)
// The calls back are queued, as the maker's library makes them once its form has read the
// update description.
inline QString standInRequestRecordName() { return QStringLiteral("VLSoftwareManager.requests"); }
inline QString standInUpdateStateName() { return QStringLiteral("VLSoftwareManager.update"); }
inline QString standInLastRequestName() { return QStringLiteral("VLSoftwareManager.request.xml"); }
