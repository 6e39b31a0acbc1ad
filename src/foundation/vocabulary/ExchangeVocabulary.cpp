/*
 * Defines the element names, attribute names and fixed map-set names declared extern in
 * ExchangeVocabulary.h. The include is needed: it puts the extern declarations before these const
 * definitions. Without it, namespace-scope const objects would have internal linkage and other
 * files could not link to them. Readers and writers match names against these texts with
 * case-sensitive QString comparison, so each text must stay exactly as written. A reference name
 * is formed by joining constants; for example, xmlId + xmlVertex gives "IdVertex".
 */
#include "foundation/vocabulary/ExchangeVocabulary.h"

// Attributes shared by the elements of the exchange file.
const QString xmlId = QStringLiteral("Id");
const QString xmlName = QStringLiteral("Name");
const QString xmlType = QStringLiteral("Type");
const QString xmlVersion = QStringLiteral("Version");
const QString xmlUId = QStringLiteral("UId");
const QString xmlLayoutId = QStringLiteral("LayoutId");
const QString xmlColor = QStringLiteral("Color");
const QString xmlSense = QStringLiteral("Sense");

// File frame.
const QString xmlExpressBoxProject = QStringLiteral("ExpressBoxProject");
const QString xmlVizarudAveRevir = QStringLiteral("VizarudAveRevir");
const QString xmlInternalDimensions = QStringLiteral("InternalDimensions");
const QString xmlConstruction = QStringLiteral("Construction");
const QString xmlExtraProps = QStringLiteral("ExtraProps");
const QString xmlProject = QStringLiteral("Project");
const QString xmlStudy = QStringLiteral("Study");

// Property elements (text, integer, double, boolean) and property tables.
const QString xmlSProp = QStringLiteral("sProp");
const QString xmlIProp = QStringLiteral("iProp");
const QString xmlDProp = QStringLiteral("dProp");
const QString xmlBProp = QStringLiteral("bProp");
const QString xmlPropTable = QStringLiteral("PropTable");
const QString xmlSection = QStringLiteral("Section");
const QString xmlVariableSection = QStringLiteral("VariableSection");
const QString xmlActivity = QStringLiteral("Activity");
const QString xmlMemberLinkOrigin = QStringLiteral("MemberLinkOrigin");
const QString xmlMemberLinkEnd = QStringLiteral("MemberLinkEnd");

// Release booleans: displacements u, v, w and rotations about x, y, z.
const QString xmlURigid = QStringLiteral("URigid");
const QString xmlVRigid = QStringLiteral("VRigid");
const QString xmlWRigid = QStringLiteral("WRigid");
const QString xmlTxRigid = QStringLiteral("TxRigid");
const QString xmlTyRigid = QStringLiteral("TyRigid");
const QString xmlTzRigid = QStringLiteral("TzRigid");

// Variable sections and segments.
const QString xmlGeneralProperties = QStringLiteral("GeneralProperties");
const QString xmlSegment = QStringLiteral("Segment");
const QString xmlLengthType = QStringLiteral("LengthType");
const QString xmlLength = QStringLiteral("Length");
const QString xmlStandardProperties = QStringLiteral("StandardProperties");

// Member-axis table.
const QString xmlAttributeTable = QStringLiteral("AttributeTable");
const QString xmlMemberY = QStringLiteral("MemberY");
// The constant's name mentions the axis, but its text is plain "DefinitionType", so it matches
// that name wherever it is looked up.
const QString xmlAxisDefinitionType = QStringLiteral("DefinitionType");
const QString xmlVector = QStringLiteral("Vector");
const QString xmlVx = QStringLiteral("Vx");
const QString xmlVy = QStringLiteral("Vy");
const QString xmlVz = QStringLiteral("Vz");

// Model elements: nodes and their coordinates, edges and their kinds, members and faces.
const QString xmlVertex = QStringLiteral("Vertex");
// Coordinates are lower-case "x", "y" and "z", while the axis-table components above are "Vx",
// "Vy" and "Vz"; case-sensitive matching keeps them apart.
const QString xmlX = QStringLiteral("x");
const QString xmlY = QStringLiteral("y");
const QString xmlZ = QStringLiteral("z");
const QString xmlEdge = QStringLiteral("Edge");
const QString xmlLine = QStringLiteral("Line");
const QString xmlArc = QStringLiteral("Arc");
const QString xmlSpline = QStringLiteral("Spline");
const QString xmlMember = QStringLiteral("Member");
const QString xmlFace = QStringLiteral("Face");

// Maps and map sets; "map" is the entry of a connection study's property map set.
const QString xmlPropMapSet = QStringLiteral("PropMapSet");
const QString xmlBCMapSet = QStringLiteral("BCMapSet");
const QString xmlAttributeMapSet = QStringLiteral("AttributeMapSet");
const QString xmlLoadMapSet = QStringLiteral("LoadMapSet");
const QString xmlMap = QStringLiteral("Map");
// Differs from xmlMap only in case. Since QString comparison is case-sensitive, looking up one
// name does not find elements written with the other.
const QString xmlMapLowerCase = QStringLiteral("map");
const QString xmlObject = QStringLiteral("Object");
const QString xmlTable = QStringLiteral("Table");
// These are fixed values, not element names, and the spaces around the hyphen are part of the
// text.
const QString propMapSetName = QStringLiteral("P - 1");
const QString bcMapSetName = QStringLiteral("BC - 1");
const QString attributeMapSetName = QStringLiteral("Attribute_Set_1");

// Supports: support tables, nodal coordinate systems and restraints.
const QString xmlBCTable = QStringLiteral("BCTable");
const QString xmlNodalCS = QStringLiteral("NodalCS");
// These name two vectors of three components each, written as Vx or Vy followed by x, y or z. No
// vector starting with Vz is named here.
const QString xmlVxx = QStringLiteral("Vxx");
const QString xmlVxy = QStringLiteral("Vxy");
const QString xmlVxz = QStringLiteral("Vxz");
const QString xmlVyx = QStringLiteral("Vyx");
const QString xmlVyy = QStringLiteral("Vyy");
const QString xmlVyz = QStringLiteral("Vyz");
const QString xmlRestrain = QStringLiteral("Restrain");
// Restraint flags use an "Is" prefix, while the release booleans above use a "Rigid" suffix, so
// the two sets are not interchangeable.
const QString xmlIsTx = QStringLiteral("IsTx");
const QString xmlIsTy = QStringLiteral("IsTy");
const QString xmlIsTz = QStringLiteral("IsTz");
const QString xmlIsU = QStringLiteral("IsU");
const QString xmlIsV = QStringLiteral("IsV");
const QString xmlIsW = QStringLiteral("IsW");

// Bracing model: storey levels, walls and openings.
const QString xmlLevel = QStringLiteral("Level");
// Its text "H" is upper case, unlike openingDimH below, whose text is "h".
const QString xmlLevelHeight = QStringLiteral("H");
const QString xmlWall = QStringLiteral("Wall");
const QString xmlOpening = QStringLiteral("Opening");
const QString xmlRefPoint = QStringLiteral("RefPoint");
const QString openingDimB = QStringLiteral("b");
const QString openingDimH = QStringLiteral("h");
const QString openingDimD = QStringLiteral("d");
const QString openingDimT = QStringLiteral("t");
