// Element names, kinds and the plug-in's folders, read through the host API. Each function
// takes the host's factory first and fetches the controllers it needs from it.
#pragma once

#include "syapi3d/SyAPI3D.h"

#include <QString>
#include <QStringList>

// Folders: the host's profile folder, and the plug-in's install and user folders below it
// ("API.x64/<name>/" and "Plugins/<name>/"); the plug-in folders end with a separator.
QString hostProfileFolder(ISyAPI3DControllerFactory *factory);
QString pluginInstallFolder(ISyAPI3DControllerFactory *factory, const QString &pluginName);
QString userPluginFolder(ISyAPI3DControllerFactory *factory, const QString &pluginName);

QString elementName(ISyAPI3DControllerFactory *factory, SyElementId id);
QString elementMaterialName(ISyAPI3DControllerFactory *factory, SyElementId id);

// A support is named "Appui Articulé", "Appui Encastré" or "Appui Rouleau" ("Appui Libre" too
// when free supports are asked for), or is made of the material "Appuis". The material is read
// only when the name does not decide.
bool isSupportElement(ISyAPI3DControllerFactory *factory, SyElementId id, bool withFreeSupports);

// Kept by the model export: a beam, round beam or profile (type tests 22 to 24), a surface
// (type test 11) when asked, a wall of any kind (type tests 14 to 17) when asked; never a line,
// connector, machining, roof or floor (type tests 2, 8, 9, 18, 20).
bool isExportableElement(ISyAPI3DControllerFactory *factory, SyElementId id, bool withType11,
                         bool withWalls);
// Of a kind the model export never keeps: a line, connector, machining, roof or floor.
bool isNeverExportedElement(ISyAPI3DControllerFactory *factory, SyElementId id);
// The kinds the simple-elements section accepts (type tests 22, 23, 14, 25, 20).
bool isBeamSectionElement(ISyAPI3DControllerFactory *factory, SyElementId id);
// A wall or an opening (type tests 14, 15).
bool isWallKindElement(ISyAPI3DControllerFactory *factory, SyElementId id);
// A flat element (type tests 20, 18, 16, 25, 14): the express studies size supports with it.
bool isFlatKindElement(ISyAPI3DControllerFactory *factory, SyElementId id);
// The walls and openings of a bracing study: wall kind and the host's wall or opening test.
bool isBracingWallElement(ISyAPI3DControllerFactory *factory, SyElementId id);
bool isBracingOpeningElement(ISyAPI3DControllerFactory *factory, SyElementId id);

bool isElementListEmpty(const ISyAPI3DElementIDList *list);

// The parts of the selection: the sorted, distinct names of the active elements that the model
// export keeps (isExportableElement without surfaces and walls) and that are not supports.
QStringList selectedElementNames(ISyAPI3DControllerFactory *factory);
