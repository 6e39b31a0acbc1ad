// The element kinds of the simulated host: the kind names that scenes use, the type tests each
// kind answers true to, its shape and its defaults.
#pragma once

#include "simhost/SimElement.h"

#include <QStringList>

struct SimElementKind
{
    QString name;
    quint32 typeTests = 0;
    SimShape shape = SimShape::Solid;
    bool wall = false;
    bool opening = false;
    QString defaultName;
    QString defaultMaterial;
};

namespace SimElementKinds {

// The bit mask of a list of type-test positions.
quint32 typeTestMask(std::initializer_list<int> positions);
// The kind of that name, or null.
const SimElementKind *find(const QString &name);
QStringList names();
// Gives an element the type tests, shape, tests and default texts of its kind (the texts only
// where the element has none). False for an unknown kind.
bool applyKind(SimElement &element);

} // namespace SimElementKinds
