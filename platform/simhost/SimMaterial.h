// One material of the simulated host.
#pragma once

#include "syapi3d/SyAPI3D.h"

#include <QString>

struct SimMaterial
{
    SyMaterialId id = 0;
    QString name;
    QString code;
    QString group;
    QString grade;
};
