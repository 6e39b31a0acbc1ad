// Element names, attribute names and fixed values of the study exchange file, of the
// load-case set files and of the analysis program's project file.
// Reference elements are "Id" joined to the name of what they point to (xmlId + xmlVertex ...);
// no constant holds a joined reference name whole.
#pragma once

#include <QString>

// Attributes shared by the elements of the exchange file.
extern const QString xmlId; // "Id"
extern const QString xmlName; // "Name"
extern const QString xmlType; // "Type"
extern const QString xmlVersion; // "Version"
extern const QString xmlUId; // "UId"
extern const QString xmlLayoutId; // "LayoutId"
extern const QString xmlColor; // "Color"
extern const QString xmlSense; // "Sense"

// File frame.
extern const QString xmlExpressBoxProject; // "ExpressBoxProject"
extern const QString xmlVizarudAveRevir; // "VizarudAveRevir"
extern const QString xmlInternalDimensions; // "InternalDimensions"
extern const QString xmlConstruction; // "Construction"
extern const QString xmlExtraProps; // "ExtraProps"
extern const QString xmlProject; // "Project"
extern const QString xmlStudy; // "Study"

// Property elements (text, integer, double, boolean) and property tables.
extern const QString xmlSProp; // "sProp"
extern const QString xmlIProp; // "iProp"
extern const QString xmlDProp; // "dProp"
extern const QString xmlBProp; // "bProp"
extern const QString xmlPropTable; // "PropTable"
extern const QString xmlSection; // "Section"
extern const QString xmlVariableSection; // "VariableSection"
extern const QString xmlActivity; // "Activity"
extern const QString xmlMemberLinkOrigin; // "MemberLinkOrigin"
extern const QString xmlMemberLinkEnd; // "MemberLinkEnd"

// Release booleans: displacements u, v, w and rotations about x, y, z.
extern const QString xmlURigid; // "URigid"
extern const QString xmlVRigid; // "VRigid"
extern const QString xmlWRigid; // "WRigid"
extern const QString xmlTxRigid; // "TxRigid"
extern const QString xmlTyRigid; // "TyRigid"
extern const QString xmlTzRigid; // "TzRigid"

// Variable sections and segments.
extern const QString xmlGeneralProperties; // "GeneralProperties"
extern const QString xmlSegment; // "Segment"
extern const QString xmlLengthType; // "LengthType"
extern const QString xmlLength; // "Length"
extern const QString xmlStandardProperties; // "StandardProperties"

// Member-axis table.
extern const QString xmlAttributeTable; // "AttributeTable"
extern const QString xmlMemberY; // "MemberY"
extern const QString xmlAxisDefinitionType; // "DefinitionType"
extern const QString xmlVector; // "Vector"
extern const QString xmlVx; // "Vx"
extern const QString xmlVy; // "Vy"
extern const QString xmlVz; // "Vz"

// Model elements: nodes and their coordinates, edges and their kinds, members and faces.
extern const QString xmlVertex; // "Vertex"
extern const QString xmlX; // "x"
extern const QString xmlY; // "y"
extern const QString xmlZ; // "z"
extern const QString xmlEdge; // "Edge"
extern const QString xmlLine; // "Line"
extern const QString xmlArc; // "Arc"
extern const QString xmlSpline; // "Spline"
extern const QString xmlMember; // "Member"
extern const QString xmlFace; // "Face"

// Maps and map sets; "map" is the entry of a connection study's property map set.
extern const QString xmlPropMapSet; // "PropMapSet"
extern const QString xmlBCMapSet; // "BCMapSet"
extern const QString xmlAttributeMapSet; // "AttributeMapSet"
extern const QString xmlLoadMapSet; // "LoadMapSet"
extern const QString xmlMap; // "Map"
extern const QString xmlMapLowerCase; // "map"
extern const QString xmlObject; // "Object"
extern const QString xmlTable; // "Table"
extern const QString propMapSetName; // "P - 1"
extern const QString bcMapSetName; // "BC - 1"
extern const QString attributeMapSetName; // "Attribute_Set_1"

// Supports: support tables, nodal coordinate systems and restraints.
extern const QString xmlBCTable; // "BCTable"
extern const QString xmlNodalCS; // "NodalCS"
extern const QString xmlVxx; // "Vxx"
extern const QString xmlVxy; // "Vxy"
extern const QString xmlVxz; // "Vxz"
extern const QString xmlVyx; // "Vyx"
extern const QString xmlVyy; // "Vyy"
extern const QString xmlVyz; // "Vyz"
extern const QString xmlRestrain; // "Restrain"
extern const QString xmlIsTx; // "IsTx"
extern const QString xmlIsTy; // "IsTy"
extern const QString xmlIsTz; // "IsTz"
extern const QString xmlIsU; // "IsU"
extern const QString xmlIsV; // "IsV"
extern const QString xmlIsW; // "IsW"

// Bracing model: storey levels, walls and openings.
extern const QString xmlLevel; // "Level"
extern const QString xmlLevelHeight; // "H"
extern const QString xmlWall; // "Wall"
extern const QString xmlOpening; // "Opening"
extern const QString xmlRefPoint; // "RefPoint"
extern const QString openingDimB; // "b"
extern const QString openingDimH; // "h"
extern const QString openingDimD; // "d"
extern const QString openingDimT; // "t"
