// The solids of connection parts in the simulated host: rectangular panels, plates on an
// outline, members of a catalogue section, and the cut of a solid by a plane.
#pragma once

#include "simhost/SimElement.h"

#include <QVector>

namespace SimPartShapes {

// A box `width` across and `height` high about the axis from origin along lengthDirection.
SimElement panel(double width, double height, double length, const HostXYZ &origin, const HostXYZ &lengthDirection,
                 const HostXYZ &heightDirection);
// A plate on a closed planar outline, its thickness centred on the outline's plane; false for
// fewer than three distinct points, a degenerate or a non-planar outline.
bool polygonPlate(QVector<HostXYZ> outline, double thickness, SimElement *plate);
// A member of a section (width, height) whose axis runs at mid-height from origin.
SimElement sectionMember(const QString &section, double width, double height, double length, const HostXYZ &origin,
                         const HostXYZ &xDirection, const HostXYZ &zDirection);

enum class CutResult {
    Unchanged, // the solid lies wholly on the kept side
    Cut,       // part of the solid was removed
    Removed,   // the solid lies wholly on the removed side
    Oblique,   // the plane crosses the solid's width obliquely: not cut
};
// Removes from the solid the part where normal·p > offset. `profile` is the solid's side
// profile in its local x-z plane (SimHost::profile); the element gets the new profile, or the
// new width and axis when the plane crosses its width squarely.
CutResult cut(SimElement &solid, const QVector<std::array<double, 2>> &profile, const HostXYZ &normal, double offset);

} // namespace SimPartShapes
