/*
 * Defines the settings vocabulary declared in the header as namespace-scope QString constants and
 * builds the lookup table that ties each analysis option to its project attribute and value type.
 * Within this translation unit the constants are constructed in the order they are written. That
 * order is why the four composed file names come after their base names and suffix.
 * analysisOptionKeys() reads these constants when it builds its table on the first call, so that
 * call relies on them already being constructed.
 */
#include "foundation/vocabulary/SettingsKeys.h"

// Structure of the settings files (root "Vantrel", "AppSettings", one "Key" per setting with its
// name in "Name") and the XML declaration that heads every XML file the program writes.
const QString settingsRootElement = QStringLiteral("Vantrel");
const QString settingsSectionElement = QStringLiteral("AppSettings");
const QString settingsKeyElement = QStringLiteral("Key");
const QString settingsNameAttribute = QStringLiteral("Name");
// The target and the data are kept as separate strings. Written as target followed by data, they
// give the declaration <?xml version="1.0" encoding="iso-8859-1"?>.
const QString xmlDeclarationTarget = QStringLiteral("xml");
// Under XML rules, this declaration binds each file to ISO-8859-1. The bytes written must really
// be Latin-1, and characters outside that set cannot appear unescaped.
const QString xmlDeclarationData = QStringLiteral("version=\"1.0\" encoding=\"iso-8859-1\"");

// Base names of the settings files; the user copy is the base name + userFileSuffix,
// the template the resource ":/Settings/" + base name.
const QString userSettingsBaseName = QStringLiteral("VantrelS");
const QString analysisDefaultsBaseName = QStringLiteral("VantrelA");
const QString materialLibraryBaseName = QStringLiteral("MaterialE");
const QString materialLinkBaseName = QStringLiteral("LinkSE");
const QString userFileSuffix = QStringLiteral("User.xml");
// Worked example: "VantrelS" + "User.xml" gives "VantrelSUser.xml". If these four lines were moved
// above the constants they concatenate, they would read objects that are not yet constructed.
const QString userSettingsFileName = userSettingsBaseName + userFileSuffix;
const QString analysisDefaultsFileName = analysisDefaultsBaseName + userFileSuffix;
const QString materialLibraryFileName = materialLibraryBaseName + userFileSuffix;
const QString materialLinkFileName = materialLinkBaseName + userFileSuffix;
// The leading ":" makes this a Qt resource path, so a template resolves to ":/Settings/VantrelS"
// with no userFileSuffix. That path is read from the application's embedded resources, not from
// the disk.
const QString settingsResourcePrefix = QStringLiteral(":/Settings/");

// Keys of the user settings file.
const QString keyLeft = QStringLiteral("Left");
const QString keyTop = QStringLiteral("Top");
const QString keyLang = QStringLiteral("Lang");
const QString keySy = QStringLiteral("Sy");
const QString keyType = QStringLiteral("Type");
const QString keyLinkMat = QStringLiteral("LinkMat");
const QString keyDefaultMat = QStringLiteral("DefaultMat");
const QString keyProject = QStringLiteral("Project");
// Key names are stored as the value of the Name attribute, not as element names. That is why a
// name that begins with a digit, such as "3D", is still valid XML.
const QString key3D = QStringLiteral("3D");
const QString keyStudy = QStringLiteral("Study");
const QString keyScene = QStringLiteral("Scene");
const QString keyAttribScene = QStringLiteral("AttribScene");
const QString keyLog = QStringLiteral("Log");
const QString keyAdvanced = QStringLiteral("Advanced");
const QString keyLastSection = QStringLiteral("LastSection");

// Section names of the main window, stored under keyLastSection.
const QString sectionBeam = QStringLiteral("Beam");
const QString sectionTruss = QStringLiteral("Truss");
const QString sectionWall = QStringLiteral("Wall");
// "Etecto2D" differs in case from studyTypeETecto2D ("ETecto2D"). Exact comparisons treat the two
// as different words, so one cannot stand in for the other.
const QString sectionEtecto2D = QStringLiteral("Etecto2D");
const QString sectionEtecto3D = QStringLiteral("Etecto3D");
const QString sectionConnect = QStringLiteral("Connect");
const QString sectionNivalo = QStringLiteral("Nivalo");

// Names of the plug-in's host user attributes; the three prefixes take a digit behind them.
const QString userAttributeScene = QStringLiteral("Vantrel_Scene");
const QString userAttributeConnect = QStringLiteral("Vantrel_Connect");
const QString userAttribute3DId = QStringLiteral("Vantrel_3D_ID");
const QString userAttributeExportId = QStringLiteral("Vantrel_Export_ID");
// With a digit appended, this gives for example "Vantrel_PH" + "1" = "Vantrel_PH1"; the same
// pattern applies to PV and PT.
const QString userAttributePHPrefix = QStringLiteral("Vantrel_PH");
const QString userAttributePVPrefix = QStringLiteral("Vantrel_PV");
const QString userAttributePTPrefix = QStringLiteral("Vantrel_PT");

// Analysis options: the key in the analysis-option defaults file.
const QString optionKeyLoadCase = QStringLiteral("LoadCase");
const QString optionKeySnow = QStringLiteral("Snow");
const QString optionKeySnowR = QStringLiteral("SnowR");
const QString optionKeyExploitH = QStringLiteral("ExploitH");
const QString optionKeyGenerateComb = QStringLiteral("GenerateComb");
const QString optionKeyHandWandS = QStringLiteral("HandWandS");
const QString optionKeyLimiteQAcc = QStringLiteral("LimiteQAcc");
const QString optionKeyNbQAcc = QStringLiteral("NbQAcc");
const QString optionKeyEluFire = QStringLiteral("EluFire");
const QString optionKeyEluSism = QStringLiteral("EluSism");
const QString optionKeyElsCr = QStringLiteral("ElsCr");
const QString optionKeyExportBrut = QStringLiteral("ExportBrut");
const QString optionKeyDeletePF = QStringLiteral("DeletePF");
const QString optionKeyMinPF = QStringLiteral("MinPF");
const QString optionKeyCanonique = QStringLiteral("Canonique");
const QString optionKeyMaxSpace = QStringLiteral("MaxSpace");
const QString optionKeyCheckVolume = QStringLiteral("CheckVolume");
const QString optionKeyMinVol = QStringLiteral("MinVol");
const QString optionKeyRelax = QStringLiteral("Relax");
const QString optionKeyDeadLoad = QStringLiteral("DeadLoad");
const QString optionKeySurface = QStringLiteral("Surface");
const QString optionKeyEnvelop = QStringLiteral("Envelop");
const QString optionKeyAutoSupport = QStringLiteral("AutoSupport");
// The last three file keys use underscores, unlike the other option keys. Keys are matched as
// exact text, so the spelling must be kept as written for existing defaults files to keep
// matching.
const QString optionKeyNotRegular = QStringLiteral("Not_Regular");
const QString optionKeyWarningUser = QStringLiteral("Warning_User");
// In analysisOptionKeys() this key is paired with projectAttributeEskolMobFloor, not with an
// attribute of a matching name.
const QString optionKeyManageRoof = QStringLiteral("Manage_Roof");

// Analysis options: the host project attribute that keeps the current project's value.
const QString projectAttributeEskolInit = QStringLiteral("ESKOL_INIT");
// Apart from ESKOL_INIT, which pairs with LoadCase, each attribute here pairs in
// analysisOptionKeys() with the option key at the same position in the list above.
const QString projectAttributeEskolSnow = QStringLiteral("ESKOL_SNOW");
const QString projectAttributeEskolSnowr = QStringLiteral("ESKOL_SNOWR");
const QString projectAttributeEskolExploith = QStringLiteral("ESKOL_EXPLOITH");
const QString projectAttributeEskolGeneratecomb = QStringLiteral("ESKOL_GENERATECOMB");
const QString projectAttributeEskolHandwands = QStringLiteral("ESKOL_HANDWANDS");
const QString projectAttributeEskolLimiteqacc = QStringLiteral("ESKOL_LIMITEQACC");
const QString projectAttributeEskolNbqacc = QStringLiteral("ESKOL_NBQACC");
const QString projectAttributeEskolElufire = QStringLiteral("ESKOL_ELUFIRE");
const QString projectAttributeEskolElusism = QStringLiteral("ESKOL_ELUSISM");
const QString projectAttributeEskolElscr = QStringLiteral("ESKOL_ELSCR");
const QString projectAttributeEskolExportbrut = QStringLiteral("ESKOL_EXPORTBRUT");
const QString projectAttributeEskolDeletepf = QStringLiteral("ESKOL_DELETEPF");
const QString projectAttributeEskolMinpf = QStringLiteral("ESKOL_MINPF");
const QString projectAttributeEskolCanonique = QStringLiteral("ESKOL_CANONIQUE");
const QString projectAttributeEskolMaxspace = QStringLiteral("ESKOL_MAXSPACE");
const QString projectAttributeEskolCheckvolume = QStringLiteral("ESKOL_CHECKVOLUME");
const QString projectAttributeEskolMinvol = QStringLiteral("ESKOL_MINVOL");
const QString projectAttributeEskolRelax = QStringLiteral("ESKOL_RELAX");
const QString projectAttributeEskolDeadload = QStringLiteral("ESKOL_DEADLOAD");
const QString projectAttributeEskolSurface = QStringLiteral("ESKOL_SURFACE");
const QString projectAttributeEskolEnvelop = QStringLiteral("ESKOL_ENVELOP");
const QString projectAttributeEskolAutosupport = QStringLiteral("ESKOL_AUTOSUPPORT");
const QString projectAttributeEskolNoregular = QStringLiteral("ESKOL_NOREGULAR");
const QString projectAttributeEskolWarningUser = QStringLiteral("ESKOL_WARNING_USER");
const QString projectAttributeEskolMobFloor = QStringLiteral("ESKOL_MOB_FLOOR");
// ESKOL_PATH is the only project attribute here with no entry in analysisOptionKeys(). Code that
// loops over that table therefore never reads or writes it.
const QString projectAttributeEskolPath = QStringLiteral("ESKOL_PATH");

// Parts-connection file and the legacy per-project data file.
const QString partsConnectorFileName = QStringLiteral("PartsConnector.xml");
const QString partsElement = QStringLiteral("Parts");
const QString connectorsElement = QStringLiteral("Connectors");
const QString legacyKeyCurrentEskolProject = QStringLiteral("CurrentEskolProject");
const QString legacyDataFileSuffix = QStringLiteral("_Vantrel.xml");

// Parts-connection rules kept in the host project: the keys, the two methods (and the
// understood "_UNLINK") and the words of the lists.
const QString partsKeyMethodLink = QStringLiteral("METHOD_LINK");
const QString partsKeyPartList = QStringLiteral("PART_LIST");
const QString partsKeyConnectionLink = QStringLiteral("CONNECTION_LINK");
const QString partsMethodAuto = QStringLiteral("_AUTO");
// "_LINK" is also the tail of "_UNLINK". A suffix test or substring test for "_LINK" would match
// both methods, so the values must be compared as whole strings.
const QString partsMethodLink = QStringLiteral("_LINK");
const QString partsMethodUnlink = QStringLiteral("_UNLINK");
const QString partsListAll = QStringLiteral("ALL");
const QString partsListNone = QStringLiteral("NONE");
const QString partsListInit = QStringLiteral("INIT");

// Returns a table of 26 entries in declaration order. The one Text entry is LoadCase. The four Int
// entries are NbQAcc, MinPF, MaxSpace and MinVol, and the rest are Bool.
const QVector<AnalysisOptionKey> &analysisOptionKeys()
{
    // A function-local static is built once, on the first call, and C++ makes that first
    // construction thread-safe. Each entry copies the current values of the constants above.
    static const QVector<AnalysisOptionKey> keys = {
    {optionKeyLoadCase, projectAttributeEskolInit, AnalysisOptionType::Text},
    {optionKeySnow, projectAttributeEskolSnow, AnalysisOptionType::Bool},
    {optionKeySnowR, projectAttributeEskolSnowr, AnalysisOptionType::Bool},
    {optionKeyExploitH, projectAttributeEskolExploith, AnalysisOptionType::Bool},
    {optionKeyGenerateComb, projectAttributeEskolGeneratecomb, AnalysisOptionType::Bool},
    {optionKeyHandWandS, projectAttributeEskolHandwands, AnalysisOptionType::Bool},
    {optionKeyLimiteQAcc, projectAttributeEskolLimiteqacc, AnalysisOptionType::Bool},
    {optionKeyNbQAcc, projectAttributeEskolNbqacc, AnalysisOptionType::Int},
    {optionKeyEluFire, projectAttributeEskolElufire, AnalysisOptionType::Bool},
    {optionKeyEluSism, projectAttributeEskolElusism, AnalysisOptionType::Bool},
    {optionKeyElsCr, projectAttributeEskolElscr, AnalysisOptionType::Bool},
    {optionKeyExportBrut, projectAttributeEskolExportbrut, AnalysisOptionType::Bool},
    {optionKeyDeletePF, projectAttributeEskolDeletepf, AnalysisOptionType::Bool},
    {optionKeyMinPF, projectAttributeEskolMinpf, AnalysisOptionType::Int},
    {optionKeyCanonique, projectAttributeEskolCanonique, AnalysisOptionType::Bool},
    {optionKeyMaxSpace, projectAttributeEskolMaxspace, AnalysisOptionType::Int},
    {optionKeyCheckVolume, projectAttributeEskolCheckvolume, AnalysisOptionType::Bool},
    {optionKeyMinVol, projectAttributeEskolMinvol, AnalysisOptionType::Int},
    {optionKeyRelax, projectAttributeEskolRelax, AnalysisOptionType::Bool},
    {optionKeyDeadLoad, projectAttributeEskolDeadload, AnalysisOptionType::Bool},
    {optionKeySurface, projectAttributeEskolSurface, AnalysisOptionType::Bool},
    {optionKeyEnvelop, projectAttributeEskolEnvelop, AnalysisOptionType::Bool},
    {optionKeyAutoSupport, projectAttributeEskolAutosupport, AnalysisOptionType::Bool},
    {optionKeyNotRegular, projectAttributeEskolNoregular, AnalysisOptionType::Bool},
    {optionKeyWarningUser, projectAttributeEskolWarningUser, AnalysisOptionType::Bool},
    {optionKeyManageRoof, projectAttributeEskolMobFloor, AnalysisOptionType::Bool}};
    // The vector lives until the program exits, so the returned const reference stays valid.
    // Callers can read it and iterate it, but cannot change it.
    return keys;
}
