#pragma once

#include "syapi3d/SyAPI3D.h"

// The host material of a steel plate of a steel grade code ("Acier S235" ... "Acier S460"),
// created in the material group "Statique" when the model lacks it.
SyMaterialId steelPartMaterial(ISyAPI3DMaterialController *materials, int gradeCode);
