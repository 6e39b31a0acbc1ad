/*
 * Defines, from string literals alone, the element, attribute and value names of the material
 * library file, the material and section tables and the steel profile catalogue, together with the
 * ordered code lists declared beside them. No definition here reads another constant, so their
 * start-up initialisation depends on no other file. The lists act as decoding tables: a stored
 * integer selects the entry at that index, so in steelProfileFamilies code 2 yields "HEA" and code
 * 9 yields "IPE". Inserting or reordering an entry therefore changes what every stored code
 * already means.
 */
#include "foundation/vocabulary/MaterialVocabulary.h"

// Material library file and material tables.
const QString xmlMat = QStringLiteral("Mat");
const QString xmlBdd = QStringLiteral("Bdd");
const QString xmlEskol = QStringLiteral("Eskol");
const QString xmlLibraryName = QStringLiteral("LibraryName");
const QString xmlLibraryTable = QStringLiteral("LibraryTable");
const QString xmlLibraryStandard = QStringLiteral("LibraryStandard");
const QString xmlDefinitionType = QStringLiteral("DefinitionType");
const QString xmlMaterialType = QStringLiteral("MaterialType");
const QString definitionLibrary = QStringLiteral("Library");
const QString definitionManual = QStringLiteral("Manual");
// The material type words start with one capital, except materialGeneric, which is all upper case;
// QString comparison is case-sensitive by default, so "Generic" or "wood" matches none of them.
const QString materialWood = QStringLiteral("Wood");
const QString materialSteel = QStringLiteral("Steel");
const QString materialConcrete = QStringLiteral("Concrete");
const QString materialGeneric = QStringLiteral("GENERIC");
const QString xmlServiceClass = QStringLiteral("ServiceClass");
const QString xmlInitialHumidity = QStringLiteral("InitialHumidity");
const QString xmlUniqueId = QStringLiteral("UniqueId");
const QString xmlUserName = QStringLiteral("UserName");

// Library table names ("GENERIC" for none), and all of them in this order.
const QString libraryTableWOODEC5BMCEN3382016 = QStringLiteral("WOOD_EC5_BMC_EN338_2016");
const QString libraryTableWOODEC5BMDEN3382016 = QStringLiteral("WOOD_EC5_BMD_EN338_2016");
const QString libraryTableWOODEC5BMREN14080EN3382016 = QStringLiteral("WOOD_EC5_BMR_EN14080_EN338_2016");
const QString libraryTableWOODEC5LCEN14080 = QStringLiteral("WOOD_EC5_LC_EN14080");
const QString libraryTableWOODSIA265BMC = QStringLiteral("WOOD_SIA265_BMC");
const QString libraryTableWOODSIA265BMD = QStringLiteral("WOOD_SIA265_BMD");
const QString libraryTableWOODSIA265BMR = QStringLiteral("WOOD_SIA265_BMR");
const QString libraryTableWOODSIA265LC = QStringLiteral("WOOD_SIA265_LC");
const QString libraryTableWOODEC5LVLS = QStringLiteral("WOOD_EC5_LVLS");
const QString libraryTableWOODEC5LVLQ = QStringLiteral("WOOD_EC5_LVLQ");
const QString libraryTableWOODEC5OSB3 = QStringLiteral("WOOD_EC5_OSB3");
const QString libraryTableWOODEC5OSB4 = QStringLiteral("WOOD_EC5_OSB4");
const QString libraryTableWOODEC5HBHLA2 = QStringLiteral("WOOD_EC5_HB_HLA2");
const QString libraryTableSTEELEN10025 = QStringLiteral("STEEL_EN10025");
const QString libraryTableSTEELEN10113 = QStringLiteral("STEEL_EN10113");
const QString libraryTableCONCRETEEC2 = QStringLiteral("CONCRETE_EC2");
// libraryTableGeneric is the one table name left out of libraryTableNames, so
// libraryTableNames.indexOf(libraryTableGeneric) returns -1 and the list keeps 16 entries.
const QString libraryTableGeneric = QStringLiteral("GENERIC");
// The entries are written out as literals rather than reusing the constants above, so a table that
// is added, renamed or moved must be changed in both places. Positions run from 0 for
// "WOOD_EC5_BMC_EN338_2016" to 15 for "CONCRETE_EC2", with the two steel tables at 13 and 14.
const QStringList libraryTableNames = {QStringLiteral("WOOD_EC5_BMC_EN338_2016"), QStringLiteral("WOOD_EC5_BMD_EN338_2016"), QStringLiteral("WOOD_EC5_BMR_EN14080_EN338_2016"), QStringLiteral("WOOD_EC5_LC_EN14080"), QStringLiteral("WOOD_SIA265_BMC"), QStringLiteral("WOOD_SIA265_BMD"), QStringLiteral("WOOD_SIA265_BMR"), QStringLiteral("WOOD_SIA265_LC"), QStringLiteral("WOOD_EC5_LVLS"), QStringLiteral("WOOD_EC5_LVLQ"), QStringLiteral("WOOD_EC5_OSB3"), QStringLiteral("WOOD_EC5_OSB4"), QStringLiteral("WOOD_EC5_HB_HLA2"), QStringLiteral("STEEL_EN10025"), QStringLiteral("STEEL_EN10113"), QStringLiteral("CONCRETE_EC2")};

// Section tables and the dimensions of a section or segment.
const QString xmlSectionType = QStringLiteral("SectionType");
const QString xmlSectionMaterial = QStringLiteral("SectionMaterial");
const QString xmlVersionTable = QStringLiteral("VersionTable");
// The dimension keys are single lower-case letters, and QString comparison distinguishes case, so
// "B" or "H" finds none of them.
const QString sectionDimB = QStringLiteral("b");
const QString sectionDimH = QStringLiteral("h");
const QString sectionDimD = QStringLiteral("d");
const QString sectionDimE = QStringLiteral("e");

// Steel profile catalogue: the section entries "sec" and the attributes of a family map entry
// (whose element is "Id" joined to "Object").
const QString xmlSec = QStringLiteral("sec");
const QString xmlTableAttribute = QStringLiteral("Table");
const QString xmlPrefixe = QStringLiteral("Prefixe");
const QString xmlSufixe = QStringLiteral("Sufixe");
const QString xmlFamily = QStringLiteral("Family");

// Lists in code order: a name is stored as its position in its list.
const QStringList steelProfileFamilies = {QStringLiteral("HD"), QStringLiteral("HE"), QStringLiteral("HEA"), QStringLiteral("HEAA"), QStringLiteral("HEB"), QStringLiteral("HEC"), QStringLiteral("HEM"), QStringLiteral("HL"), QStringLiteral("HP"), QStringLiteral("IPE"), QStringLiteral("IPN"), QStringLiteral("LE"), QStringLiteral("LU")};
// Grade codes run from 0 to 4; for example, 2 gives "S 355". The text holds a space after the
// letter, so indexOf("S355") finds nothing and returns -1.
const QStringList steelGrades = {QStringLiteral("S 235"), QStringLiteral("S 275"), QStringLiteral("S 355"), QStringLiteral("S 420"), QStringLiteral("S 460")};
// These entries hold the same text as libraryTableSTEELEN10025 and libraryTableSTEELEN10113, but
// they have codes 0 and 1 here against positions 13 and 14 in libraryTableNames. A code only has
// meaning together with the list it was taken from.
const QStringList steelStandards = {QStringLiteral("STEEL_EN10025"), QStringLiteral("STEEL_EN10113")};
const QStringList concreteClasses = {QStringLiteral("C12/15"), QStringLiteral("C16/20"), QStringLiteral("C20/25"), QStringLiteral("C25/30"), QStringLiteral("C30/37"), QStringLiteral("C35/45"), QStringLiteral("C40/50"), QStringLiteral("C45/55"), QStringLiteral("C50/60"), QStringLiteral("C55/67"), QStringLiteral("C60/75"), QStringLiteral("C70/85"), QStringLiteral("C80/95"), QStringLiteral("C90/105")};
// Codes follow list position, not the number in the text: "8.8" is code 6 and "10.9" is code 7,
// even though "10.9" sorts before "4.6" as a string.
const QStringList boltClasses = {QStringLiteral("4.6"), QStringLiteral("4.8"), QStringLiteral("5.6"), QStringLiteral("5.8"), QStringLiteral("6.6"), QStringLiteral("6.8"), QStringLiteral("8.8"), QStringLiteral("10.9")};
const QStringList anchorBoltTypes = {QStringLiteral("BT_Double"), QStringLiteral("BT_Simple"), QStringLiteral("BT_Hook"), QStringLiteral("BT_RoundPlate"), QStringLiteral("BT_RectPlate")};
const QStringList anchorLayouts = {QStringLiteral("A1"), QStringLiteral("C1"), QStringLiteral("C2")};
const QStringList shearKeyTypes = {QStringLiteral("SHEAR_A1"), QStringLiteral("SHEAR_A2"), QStringLiteral("SHEAR_A3")};
// Code 0 reads "NONE" here but "None" in endPlateReinforcementTypes, so one spelling cannot be
// used to look up both lists.
const QStringList baseReinforcementTypes = {QStringLiteral("NONE"), QStringLiteral("R1")};
const QStringList spliceCategories = {QStringLiteral("A"), QStringLiteral("B")};
const QStringList endPlateReinforcementTypes = {QStringLiteral("None"), QStringLiteral("PlateExt"), QStringLiteral("Stiffener"), QStringLiteral("Haunch")};

// Bolt diameters; the code of a diameter is its value in millimetres.
const QStringList boltDiameters = {QStringLiteral("M8"), QStringLiteral("M10"), QStringLiteral("M12"), QStringLiteral("M14"), QStringLiteral("M16"), QStringLiteral("M18"), QStringLiteral("M20"), QStringLiteral("M22"), QStringLiteral("M24"), QStringLiteral("M27"), QStringLiteral("M30")};
