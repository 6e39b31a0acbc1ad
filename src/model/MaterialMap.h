#pragma once

// The material list of the settings dialog: the model's (or the host's) materials, each shown
// with its grade, and the user's choices merged back into the session's library.

#include "model/Material.h"

class ISyAPI3DControllerFactory;

// What rebuildMaterialMap lists.
namespace MaterialMapMode {
constexpr int modelMaterials = 0; // the materials of the visible exported elements
constexpr int nothing = 1;
// any other mode: every material of the host
} // namespace MaterialMapMode

// Empties the list and fills it with one material per distinct, non-empty
// name, sorted by name. withSurfaces and withEnvelopes are the analysis options that also export
// surfaces and walls.
void rebuildMaterialMap(MaterialList &list, int mode, ISyAPI3DControllerFactory *factory,
                        bool withSurfaces, bool withEnvelopes);

// Binds every entry of the list to the source by the map (by name).
void bindMaterialsToLibrary(const MaterialList &list, const MaterialList &source);
void bindMaterialsToLibrary(const MaterialList &list, const MaterialRefs &source);

// Carries each source entry's grade and export flag to the target's map entry (bound) of the same
// name; a name the target has no map entry for is appended as one when it has a grade, is not
// exported, or is also the name of a grade. The grades are left unchanged.
void mergeMaterialMap(const MaterialList &source, MaterialList &target);
// The same over a borrowed target: the entries it appends are owned by added.
void mergeMaterialMap(const MaterialList &source, MaterialRefs &target, MaterialList &added);
