// Words of the material library, the material and section tables and the steel
// profile catalogue; the Eurocode steel, concrete and bolt classes.
#pragma once

#include <QString>
#include <QStringList>

// Material library file and material tables.
extern const QString xmlMat; // "Mat"
extern const QString xmlBdd; // "Bdd"
extern const QString xmlEskol; // "Eskol"
extern const QString xmlLibraryName; // "LibraryName"
extern const QString xmlLibraryTable; // "LibraryTable"
extern const QString xmlLibraryStandard; // "LibraryStandard"
extern const QString xmlDefinitionType; // "DefinitionType"
extern const QString xmlMaterialType; // "MaterialType"
extern const QString definitionLibrary; // "Library"
extern const QString definitionManual; // "Manual"
extern const QString materialWood; // "Wood"
extern const QString materialSteel; // "Steel"
extern const QString materialConcrete; // "Concrete"
extern const QString materialGeneric; // "GENERIC"
extern const QString xmlServiceClass; // "ServiceClass"
extern const QString xmlInitialHumidity; // "InitialHumidity"
extern const QString xmlUniqueId; // "UniqueId"
extern const QString xmlUserName; // "UserName"

// Library table names ("GENERIC" for none), and all of them in this order.
extern const QString libraryTableWOODEC5BMCEN3382016; // "WOOD_EC5_BMC_EN338_2016"
extern const QString libraryTableWOODEC5BMDEN3382016; // "WOOD_EC5_BMD_EN338_2016"
extern const QString libraryTableWOODEC5BMREN14080EN3382016; // "WOOD_EC5_BMR_EN14080_EN338_2016"
extern const QString libraryTableWOODEC5LCEN14080; // "WOOD_EC5_LC_EN14080"
extern const QString libraryTableWOODSIA265BMC; // "WOOD_SIA265_BMC"
extern const QString libraryTableWOODSIA265BMD; // "WOOD_SIA265_BMD"
extern const QString libraryTableWOODSIA265BMR; // "WOOD_SIA265_BMR"
extern const QString libraryTableWOODSIA265LC; // "WOOD_SIA265_LC"
extern const QString libraryTableWOODEC5LVLS; // "WOOD_EC5_LVLS"
extern const QString libraryTableWOODEC5LVLQ; // "WOOD_EC5_LVLQ"
extern const QString libraryTableWOODEC5OSB3; // "WOOD_EC5_OSB3"
extern const QString libraryTableWOODEC5OSB4; // "WOOD_EC5_OSB4"
extern const QString libraryTableWOODEC5HBHLA2; // "WOOD_EC5_HB_HLA2"
extern const QString libraryTableSTEELEN10025; // "STEEL_EN10025"
extern const QString libraryTableSTEELEN10113; // "STEEL_EN10113"
extern const QString libraryTableCONCRETEEC2; // "CONCRETE_EC2"
extern const QString libraryTableGeneric; // "GENERIC"
extern const QStringList libraryTableNames;

// Section tables and the dimensions of a section or segment.
extern const QString xmlSectionType; // "SectionType"
extern const QString xmlSectionMaterial; // "SectionMaterial"
extern const QString xmlVersionTable; // "VersionTable"
extern const QString sectionDimB; // "b"
extern const QString sectionDimH; // "h"
extern const QString sectionDimD; // "d"
extern const QString sectionDimE; // "e"

// Steel profile catalogue: the section entries "sec" and the attributes of a family map entry
// (whose element is "Id" joined to "Object").
extern const QString xmlSec; // "sec"
extern const QString xmlTableAttribute; // "Table"
extern const QString xmlPrefixe; // "Prefixe"
extern const QString xmlSufixe; // "Sufixe"
extern const QString xmlFamily; // "Family"

// Lists in code order: a name is stored as its position in its list.
extern const QStringList steelProfileFamilies;
extern const QStringList steelGrades;
extern const QStringList steelStandards;
extern const QStringList concreteClasses;
extern const QStringList boltClasses;
extern const QStringList anchorBoltTypes;
extern const QStringList anchorLayouts;
extern const QStringList shearKeyTypes;
extern const QStringList baseReinforcementTypes;
extern const QStringList spliceCategories;
extern const QStringList endPlateReinforcementTypes;

// Bolt diameters; the code of a diameter is its value in millimetres.
extern const QStringList boltDiameters;
