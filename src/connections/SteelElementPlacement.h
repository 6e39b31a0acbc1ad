#pragma once

// Standard steel elements (bolts, anchor rods) in the host: the names the model holds, the
// placement of one element between two points (loading its element file first when the model
// lacks it), and the repair of placements the host did not confirm.

#include "geometry/VLPoint3D.h"
#include "syapi3d/SyAPI3D.h"

#include <QString>
#include <QStringList>
#include <QVector>

// The element note that marks a placement the host did not confirm.
extern const QString failedPlacementNote; // "Error-Interface"

// The names of the standard elements the model holds, sorted (case-sensitive).
QStringList loadedStandardElementNames(ISyAPI3DStandardElementController *standardElements);

// Places the standard element `elementName` (":/Steel/" + elementName) from `first` to
// `second`, names it `hostName` and gives it the material "Acier " + bolt class text (created in
// the group "Métal" when missing, its grade the class text). When `loadedNames` lacks the
// element, its file is copied to a private temporary folder of its own, loaded and removed, and
// the name added to `loadedNames`. The new element's id, 0 when the host placed nothing.
SyElementId createSteelElementInHost(ISyAPI3DControllerFactory *factory, QStringList &loadedNames,
                                     const QString &elementName, const QString &hostName, int boltClass,
                                     const VLPoint3D &first, const VLPoint3D &second);

// Places again every standard element of `parts` marked as a failed placement, with its
// standard-element name, name, group, subgroup, end points and the user attributes of
// `keptAttributes` (the connection's host keys), and hands the new list of parts to
// finishConnectionParts when something was replaced. Whether anything was replaced.
bool replaceFailedPlacements(ISyAPI3DControllerFactory *factory, const ISyAPI3DElementIDList *parts,
                             const QVector<int> &keptAttributes);
