/*
 * Defines the project-data keys, the prefix and suffix that turn a key into a project attribute
 * name, and further keys of the zoning service's reply, all as plain literals that depend on no
 * other constant. Keys are matched by their exact text: pdSnowRegion gives the attribute
 * "VX_Snow_Region" and the follow-the-host switch "VX_Snow_Region_LINK". Letter case inside the
 * keys is not uniform, as "Wind_User_qp0" and "Seism_q_Horizontal" show, so each key must be
 * spelled exactly as defined here.
 */
#include "foundation/vocabulary/ProjectDataKeys.h"

// Project attribute naming: "VX_" + key, and "VX_" + key + "_LINK" for the follow-the-host switch.
const QString projectDataAttributePrefix = QStringLiteral("VX_");
// The suffix goes after the whole attribute name, so for pdGuid the switch is "VX_Guid_LINK".
const QString projectDataLinkSuffix = QStringLiteral("_LINK");

// Project-data keys.
const QString pdProjectName = QStringLiteral("Project_Name");
const QString pdProjectClient = QStringLiteral("Project_Client");
const QString pdProjectAuthor = QStringLiteral("Project_Author");
const QString pdProjectDate = QStringLiteral("Project_Date");
const QString pdProjectComments = QStringLiteral("Project_Comments");
const QString pdProjectDuration = QStringLiteral("Project_Duration");
const QString pdGuid = QStringLiteral("Guid");
const QString pdDateResult = QStringLiteral("Date_Result");
const QString pdProjectAddress = QStringLiteral("Project_Address");
const QString pdProjectStreet = QStringLiteral("Project_Street");
const QString pdProjectZipCode = QStringLiteral("Project_ZipCode");
const QString pdProjectCity = QStringLiteral("Project_City");
const QString pdProjectCanton = QStringLiteral("Project_Canton");
const QString pdProjectDepartment = QStringLiteral("Project_Department");
const QString pdProjectCountry = QStringLiteral("Project_Country");
// pdProjectCountry is the leading part of both pdProjectCountryCode and pdProjectCountryName, so
// selecting keys with startsWith("Project_Country") returns all three. Only an exact comparison
// isolates one of them.
const QString pdProjectCountryCode = QStringLiteral("Project_Country_Code");
const QString pdProjectCountryName = QStringLiteral("Project_Country_Name");
const QString pdGPSLatitude = QStringLiteral("GPS_Latitude");
const QString pdGPSLongitude = QStringLiteral("GPS_Longitude");
const QString pdAltitude = QStringLiteral("Altitude");
const QString pdSnowRegion = QStringLiteral("Snow_Region");
// "Snow_Ce" and "Snow_Ct" end in a lower-case letter, unlike the export value names "Snow_CE" and
// "Snow_CT" in the registry file. A project-data key therefore cannot stand in for a registry
// value name.
const QString pdSnowCe = QStringLiteral("Snow_Ce");
const QString pdSnowCt = QStringLiteral("Snow_Ct");
const QString pdSnowUserS = QStringLiteral("Snow_User_S");
const QString pdSnowUserSa = QStringLiteral("Snow_User_Sa");
const QString pdSnowUserPsi2 = QStringLiteral("Snow_User_Psi2");
const QString pdWindRegion = QStringLiteral("Wind_Region");
const QString pdWindGroundCategory = QStringLiteral("Wind_GroundCategory");
const QString pdWindObstacleType = QStringLiteral("Wind_ObstacleType");
const QString pdWindOrographyCoef = QStringLiteral("Wind_OrographyCoef");
const QString pdWindOrographyH = QStringLiteral("Wind_Orography_H");
const QString pdWindOrographyLu = QStringLiteral("Wind_Orography_Lu");
const QString pdWindOrographyX = QStringLiteral("Wind_Orography_X");
const QString pdWindLocalAltitude = QStringLiteral("Wind_LocalAltitude");
const QString pdWindBuildingHmax = QStringLiteral("Wind_Building_Hmax");
const QString pdWindUserQp0 = QStringLiteral("Wind_User_qp0");
const QString pdWindUserP = QStringLiteral("Wind_User_P");
const QString pdWindWorstGroundCategory = QStringLiteral("Wind_WorstGroundCategory");
const QString pdWindWorstGroundObstacle = QStringLiteral("Wind_WorstGroundObstacle");
const QString pdSeismZone = QStringLiteral("Seism_Zone");
const QString pdSeismImportance = QStringLiteral("Seism_Importance");
const QString pdSeismSoilClass = QStringLiteral("Seism_SoilClass");
const QString pdSeismQHorizontal = QStringLiteral("Seism_q_Horizontal");
const QString pdSeismQVertical = QStringLiteral("Seism_q_Vertical");
const QString pdSeismUserAccHorizontal = QStringLiteral("Seism_User_Acc_Horizontal");
const QString pdSeismUserAccVertical = QStringLiteral("Seism_User_Acc_Vertical");
const QString pdSeismUserAgHorizontal = QStringLiteral("Seism_User_Ag_Horizontal");

// Further keys of the zoning service's reply.
const QString nivaloType = QStringLiteral("Type");
const QString nivaloLastUpdate = QStringLiteral("Last_Update");
const QString nivaloCreateUser = QStringLiteral("Create_User");
const QString nivaloPremiumcartoUser = QStringLiteral("Premiumcarto_User");
const QString nivaloAnalysis3DUser = QStringLiteral("Analysis3D_User");
const QString nivaloErrorMessage = QStringLiteral("Error_Message");
// These three error keys begin with the same "Snow_", "Wind_" and "Seism_" as the project-data
// keys above, so a filter on those prefixes also picks them up.
const QString nivaloSnowError = QStringLiteral("Snow_Error");
const QString nivaloWindError = QStringLiteral("Wind_Error");
const QString nivaloSeismError = QStringLiteral("Seism_Error");
