/*
 * Places a grid of boxes in the simulated host through addSimBox: at each grid point a support and
 * a post, a beam along x to the next post, and five joists along y over each bay that has a next
 * row and column. Element ids go into elements in creation order; members counts posts, beams and
 * joists but not supports.
 */
#include "TimberFrame3D.h"

#include "common/SimBox.h"

#include <cmath>

namespace {

constexpr double bay = 4000.0;
constexpr double postHeight = 3000.0;
constexpr double beamDepth = 200.0;
constexpr double joistDepth = 200.0;
// Joists per bay along x, set off the post lines.
constexpr int joistsPerBay = 5;
constexpr double joistSpacing = bay / joistsPerBay;

} // namespace

TimberFrame3D buildTimberFrame3D(SimHost &host, int members)
{
    // A cell of the grid holds one post, one beam and the joists of one bay: 2 + 5 members.
    const int cells = std::max(1, members / (2 + joistsPerBay));
    // For 1000 members: 142 cells give 12 rows of 11 columns, so 132 posts, 120 beams and 550
    // joists (802 members).
    const int side = std::max(2, int(std::lround(std::sqrt(double(cells)))));
    const int rows = side;
    const int columns = std::max(2, cells / side);
    TimberFrame3D frame;
    // Beam axis 3100, joist axis 3300: each sits half its depth above the part below, so the
    // joists rest on the beams.
    const double beamAxis = postHeight + beamDepth / 2;
    const double joistAxis = postHeight + beamDepth + joistDepth / 2;
    for (int j = 0; j < rows; ++j) {
        const double y = j * bay;
        for (int i = 0; i < columns; ++i) {
            const double x = i * bay;
            frame.elements << addSimBox(host, QStringLiteral("support"), {x, y, -400}, {x, y, 0}, 120, 120,
                                        QStringLiteral("Appui Articulé"));
            frame.elements << addSimBox(host, QStringLiteral("post"), {x, y, 0}, {x, y, postHeight}, 120, 120,
                                        QStringLiteral("Poteau"));
            frame.members += 1;
            if (i + 1 < columns) {
                frame.elements << addSimBox(host, QStringLiteral("beam"), {x, y, beamAxis},
                                            {x + bay, y, beamAxis}, 120, beamDepth, QStringLiteral("Poutre"));
                frame.members += 1;
            }
            if (j + 1 < rows && i + 1 < columns) {
                for (int k = 0; k < joistsPerBay; ++k) {
                    // Slots of 800 mm; joists at 400 to 3600 past the post line, never on it.
                    const double xj = x + joistSpacing / 2 + k * joistSpacing;
                    frame.elements << addSimBox(host, QStringLiteral("joist"), {xj, y, joistAxis},
                                                {xj, y + bay, joistAxis}, 60, joistDepth, QStringLiteral("Solive"));
                    frame.members += 1;
                }
            }
        }
    }
    return frame;
}
