// Words of the settings files: their structure, their base names, the keys of the
// user settings file, the plug-in's host user attributes and the analysis options.
#pragma once

#include <QString>
#include <QVector>

// Structure of the settings files (root "Vantrel", "AppSettings", one "Key" per setting with its
// name in "Name") and the XML declaration that heads every XML file the program writes.
extern const QString settingsRootElement; // "Vantrel"
extern const QString settingsSectionElement; // "AppSettings"
extern const QString settingsKeyElement; // "Key"
extern const QString settingsNameAttribute; // "Name"
extern const QString xmlDeclarationTarget; // "xml"
extern const QString xmlDeclarationData; // "version="1.0" encoding="iso-8859-1""

// Base names of the settings files; the user copy is the base name + userFileSuffix,
// the template the resource ":/Settings/" + base name.
extern const QString userSettingsBaseName; // "VantrelS"
extern const QString analysisDefaultsBaseName; // "VantrelA"
extern const QString materialLibraryBaseName; // "MaterialE"
extern const QString materialLinkBaseName; // "LinkSE"
extern const QString userFileSuffix; // "User.xml"
extern const QString userSettingsFileName; // "VantrelSUser.xml"
extern const QString analysisDefaultsFileName; // "VantrelAUser.xml"
extern const QString materialLibraryFileName; // "MaterialEUser.xml"
extern const QString materialLinkFileName; // "LinkSEUser.xml"
extern const QString settingsResourcePrefix; // ":/Settings/"

// Keys of the user settings file.
extern const QString keyLeft; // "Left"
extern const QString keyTop; // "Top"
extern const QString keyLang; // "Lang"
extern const QString keySy; // "Sy"
extern const QString keyType; // "Type"
extern const QString keyLinkMat; // "LinkMat"
extern const QString keyDefaultMat; // "DefaultMat"
extern const QString keyProject; // "Project"
extern const QString key3D; // "3D"
extern const QString keyStudy; // "Study"
extern const QString keyScene; // "Scene"
extern const QString keyAttribScene; // "AttribScene"
extern const QString keyLog; // "Log"
extern const QString keyAdvanced; // "Advanced"
extern const QString keyLastSection; // "LastSection"

// Section names of the main window, stored under keyLastSection.
extern const QString sectionBeam; // "Beam"
extern const QString sectionTruss; // "Truss"
extern const QString sectionWall; // "Wall"
extern const QString sectionEtecto2D; // "Etecto2D"
extern const QString sectionEtecto3D; // "Etecto3D"
extern const QString sectionConnect; // "Connect"
extern const QString sectionNivalo; // "Nivalo"

// Names of the plug-in's host user attributes; the three prefixes take a digit behind them.
extern const QString userAttributeScene; // "Vantrel_Scene"
extern const QString userAttributeConnect; // "Vantrel_Connect"
extern const QString userAttribute3DId; // "Vantrel_3D_ID"
extern const QString userAttributeExportId; // "Vantrel_Export_ID"
extern const QString userAttributePHPrefix; // "Vantrel_PH"
extern const QString userAttributePVPrefix; // "Vantrel_PV"
extern const QString userAttributePTPrefix; // "Vantrel_PT"

// Analysis options: the key in the analysis-option defaults file.
extern const QString optionKeyLoadCase; // "LoadCase"
extern const QString optionKeySnow; // "Snow"
extern const QString optionKeySnowR; // "SnowR"
extern const QString optionKeyExploitH; // "ExploitH"
extern const QString optionKeyGenerateComb; // "GenerateComb"
extern const QString optionKeyHandWandS; // "HandWandS"
extern const QString optionKeyLimiteQAcc; // "LimiteQAcc"
extern const QString optionKeyNbQAcc; // "NbQAcc"
extern const QString optionKeyEluFire; // "EluFire"
extern const QString optionKeyEluSism; // "EluSism"
extern const QString optionKeyElsCr; // "ElsCr"
extern const QString optionKeyExportBrut; // "ExportBrut"
extern const QString optionKeyDeletePF; // "DeletePF"
extern const QString optionKeyMinPF; // "MinPF"
extern const QString optionKeyCanonique; // "Canonique"
extern const QString optionKeyMaxSpace; // "MaxSpace"
extern const QString optionKeyCheckVolume; // "CheckVolume"
extern const QString optionKeyMinVol; // "MinVol"
extern const QString optionKeyRelax; // "Relax"
extern const QString optionKeyDeadLoad; // "DeadLoad"
extern const QString optionKeySurface; // "Surface"
extern const QString optionKeyEnvelop; // "Envelop"
extern const QString optionKeyAutoSupport; // "AutoSupport"
extern const QString optionKeyNotRegular; // "Not_Regular"
extern const QString optionKeyWarningUser; // "Warning_User"
extern const QString optionKeyManageRoof; // "Manage_Roof"

// Analysis options: the host project attribute that keeps the current project's value.
extern const QString projectAttributeEskolInit; // "ESKOL_INIT"
extern const QString projectAttributeEskolSnow; // "ESKOL_SNOW"
extern const QString projectAttributeEskolSnowr; // "ESKOL_SNOWR"
extern const QString projectAttributeEskolExploith; // "ESKOL_EXPLOITH"
extern const QString projectAttributeEskolGeneratecomb; // "ESKOL_GENERATECOMB"
extern const QString projectAttributeEskolHandwands; // "ESKOL_HANDWANDS"
extern const QString projectAttributeEskolLimiteqacc; // "ESKOL_LIMITEQACC"
extern const QString projectAttributeEskolNbqacc; // "ESKOL_NBQACC"
extern const QString projectAttributeEskolElufire; // "ESKOL_ELUFIRE"
extern const QString projectAttributeEskolElusism; // "ESKOL_ELUSISM"
extern const QString projectAttributeEskolElscr; // "ESKOL_ELSCR"
extern const QString projectAttributeEskolExportbrut; // "ESKOL_EXPORTBRUT"
extern const QString projectAttributeEskolDeletepf; // "ESKOL_DELETEPF"
extern const QString projectAttributeEskolMinpf; // "ESKOL_MINPF"
extern const QString projectAttributeEskolCanonique; // "ESKOL_CANONIQUE"
extern const QString projectAttributeEskolMaxspace; // "ESKOL_MAXSPACE"
extern const QString projectAttributeEskolCheckvolume; // "ESKOL_CHECKVOLUME"
extern const QString projectAttributeEskolMinvol; // "ESKOL_MINVOL"
extern const QString projectAttributeEskolRelax; // "ESKOL_RELAX"
extern const QString projectAttributeEskolDeadload; // "ESKOL_DEADLOAD"
extern const QString projectAttributeEskolSurface; // "ESKOL_SURFACE"
extern const QString projectAttributeEskolEnvelop; // "ESKOL_ENVELOP"
extern const QString projectAttributeEskolAutosupport; // "ESKOL_AUTOSUPPORT"
extern const QString projectAttributeEskolNoregular; // "ESKOL_NOREGULAR"
extern const QString projectAttributeEskolWarningUser; // "ESKOL_WARNING_USER"
extern const QString projectAttributeEskolMobFloor; // "ESKOL_MOB_FLOOR"
extern const QString projectAttributeEskolPath; // "ESKOL_PATH"

// Parts-connection file and the legacy per-project data file.
extern const QString partsConnectorFileName; // "PartsConnector.xml"
extern const QString partsElement; // "Parts"
extern const QString connectorsElement; // "Connectors"
extern const QString legacyKeyCurrentEskolProject; // "CurrentEskolProject"
extern const QString legacyDataFileSuffix; // "_Vantrel.xml"

// Parts-connection rules kept in the host project: the keys, the two methods (and the
// understood "_UNLINK") and the words of the lists.
extern const QString partsKeyMethodLink; // "METHOD_LINK"
extern const QString partsKeyPartList; // "PART_LIST"
extern const QString partsKeyConnectionLink; // "CONNECTION_LINK"
extern const QString partsMethodAuto; // "_AUTO"
extern const QString partsMethodLink; // "_LINK"
extern const QString partsMethodUnlink; // "_UNLINK"
extern const QString partsListAll; // "ALL"
extern const QString partsListNone; // "NONE"
extern const QString partsListInit; // "INIT"

enum class AnalysisOptionType { Text, Bool, Int };

// One analysis option: its key in the defaults file, its project attribute and its value type.
struct AnalysisOptionKey {
    QString fileKey;
    QString projectAttribute;
    AnalysisOptionType type;
};

// Every analysis option, in the order in which the defaults file is written.
const QVector<AnalysisOptionKey> &analysisOptionKeys();
