/*
 * Applies the kind's settings first so the given points and size win, sets the name only when it
 * is non-empty, and returns the id from addElement.
 */
#include "common/SimBox.h"

#include "simhost/SimElementKinds.h"

SyElementId addSimBox(SimHost &host, const QString &kind, const HostXYZ &from, const HostXYZ &to, double width,
                      double height, const QString &name)
{
    SimElement element;
    element.kind = kind;
    SimElementKinds::applyKind(element);
    element.start = from;
    element.end = to;
    element.width = width;
    element.height = height;
    if (!name.isEmpty())
        element.name = name;
    return host.addElement(element);
}
