/*
 * Placement rounds built on the host's interactive placement. placeFrom runs one round and accepts
 * it. The two public loops make copies at the origin, run rounds until one does not end normally,
 * and then delete the copy in hand. The backup helper announces itself and saves the host's
 * current file.
 */
#include "foundation/host/ElementPlacement.h"

#include "foundation/host/ElementPicking.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/widgets/NestedEvents.h"
#include "foundation/widgets/StatusLineAndMessageBox.h"
#include "foundation/widgets/WaitCursor.h"

#include <QCoreApplication>

namespace {

const HostXYZ origin{0.0, 0.0, 0.0};

// The user places the elements from the base point; true when he did, false when he cancelled
// (a status text means the placement did not end normally).
bool placeFrom(ISyAPI3DElementController *elements, const ISyAPI3DElementIDList *copies,
               const HostXYZ &basePoint)
{
    elements->placeInteractively(copies, basePoint);
    QString status;
    lastPickStatus(elements, &status);
    // The cancel flag of lastPickStatus is not used: any non-empty status text ends the rounds,
    // and nothing is accepted.
    if (!status.isEmpty())
        return false;
    elements->acceptPlacement(copies);
    return true;
}

} // namespace

ISyAPI3DElementIDList *placeElementCopies(ISyAPI3DControllerFactory *factory,
                                          const ISyAPI3DElementIDList *list)
{
    ISyAPI3DElementController *elements = factory->getElementController();
    ISyAPI3DGeometryController *geometry = factory->getGeometryController();
    ISyAPI3DElementIDList *placed = factory->createElementIdList();
    const ISyAPI3DElementIDList *copies = elements->copyElements(list, origin);
    elements->detachElements(list);
    while (copies->count() > 0) {
        HostXYZ basePoint;
        // Each round's base point is the start point of the first copy in hand, and that copy lies
        // where the last round placed it.
        geometry->getStartPoint(copies->at(0), &basePoint);
        if (!placeFrom(elements, copies, basePoint)) {
            elements->deleteElements(copies);
            break;
        }
        placed->appendList(copies);
        // The next round copies the copies just placed, not the originals, so it starts from their
        // new place.
        copies = elements->copyElements(copies, origin);
    }
    return placed;
}

bool placeSupportCopies(ISyAPI3DControllerFactory *factory, const ISyAPI3DElementIDList *list)
{
    ISyAPI3DElementController *elements = factory->getElementController();
    ISyAPI3DVisualizationController *visualization = factory->getVisualizationController();
    visualization->hideElements(list);
    visualization->refresh();
    // Pending events are run so the hidden elements vanish from the view before the host takes
    // over for placement.
    NestedEvents::process();
    for (;;) {
        const ISyAPI3DElementIDList *copies = elements->copyElements(list, origin);
        if (!placeFrom(elements, copies, origin)) {
            elements->deleteElements(copies);
            break;
        }
    }
    elements->deleteElements(list);
    return true;
}

bool backupHost3DFile(ISyAPI3DControllerFactory *factory, QTextEdit *logView)
{
    showStatusMessage(CTranslate::instance()->backupOfCurrent3DFile, logView, StatusInformation);
    const WaitCursor waitCursor;
    NestedEvents::process();
    return factory->getUtilityController()->saveCurrentFile();
}
