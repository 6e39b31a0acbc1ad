// The selection of the plane-frame study: the elements in the plane of the reference element,
// grown from it through the elements touching one another, and the check of a selection against
// the plane.

#include "eskol/EskolBoxStudy2D.h"

#include "eskol/EskolBoxProject.h"
#include "foundation/host/ContactTests.h"
#include "foundation/host/ElementKinds.h"
#include "foundation/host/HostPoints.h"
#include "foundation/host/HostText.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/widgets/NestedEvents.h"
#include "foundation/widgets/StatusLineAndMessageBox.h"
#include "foundation/widgets/WaitCursor.h"
#include "geometry/HostXYZOperators.h"
#include "geometry/Tools3D.h"
#include "model/HostControllers.h"
#include "projectdata/DataProject.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

// True when the element is in contact with, or collides with, any other element of the list; an
// element never counts as touching itself.
bool touchesAny(SyElementId element, const ISyAPI3DElementIDList *list)
{
    ISyAPI3DElementController *controller = hostControllers().elements;
    for (int i = 0; i < list->count(); ++i) {
        const SyElementId other = list->at(i);
        if (other != element
            && (elementsInContactCached(controller, element, other)
                || elementsCollideCached(controller, element, other)))
            return true;
    }
    return false;
}

} // namespace

// Asks the project whether the element enters the model, passing the surface and envelope options.
// With no project every element is refused, and missing options count as both off.
bool EskolBoxStudy2D::isPlaneModelElement(SyElementId element) const
{
    const DataProject *options = analysisOptions();
    return m_project
        && m_project->isModelElement(element, options && options->getSurface(),
                                     options && options->getEnvelop());
}

// With no project nothing is excluded.
bool EskolBoxStudy2D::isExcluded(SyElementId element) const
{
    return m_project && m_project->isExcludedElement(element);
}

// Gives the value an element must share with the reference to be gathered: group text, subgroup
// text or colour number. Other modes give an empty string, which matches every element.
QString EskolBoxStudy2D::criterionOf(SyElementId element, int selectionType) const
{
    const HostControllers &host = hostControllers();
    switch (selectionType) {
    case ByGroup:
        return hostText(host.attributes->getGroup(element));
    case BySubgroup:
        return hostText(host.attributes->getSubgroup(element));
    case ByColour:
        return QString::number(host.visualization->getColor(element));
    default:
        return QString();
    }
}

ISyAPI3DElementIDList *EskolBoxStudy2D::filterSelectionToPlane(const ISyAPI3DElementIDList *selection,
                                                               int selectionType, bool useYAxis)
{
    const HostControllers &host = hostControllers();
    // m_selection is rebuilt on each call and collects the excluded elements found near the plane.
    m_selection = host.factory->createElementIdList();
    ISyAPI3DElementIDList *result = host.factory->createElementIdList();
    if (isElementListEmpty(selection))
        return result;
    const SyElementId reference = selection->at(0);
    // When the reference cannot carry a plane, the result is empty and m_selection stays empty.
    if (!planeAxesFromReference(reference, useYAxis))
        return result;
    const QString criterion = criterionOf(reference, selectionType);

    const ISyAPI3DElementIDList *all = host.elements->getAllElementIds();
    // Everything is deactivated and only the reference activated, because growFromReference reads
    // activation to tell which candidates have already joined.
    host.visualization->deactivateElements(all);
    ISyAPI3DElementIDList *candidates = host.factory->createElementIdList();
    candidates->append(reference);
    host.visualization->activateElements(candidates);
    host.visualization->refresh();
    for (int i = 0; all && i < all->count(); ++i) {
        const SyElementId element = all->at(i);
        if (element == reference || !isPlaneModelElement(element)
            || isSupportElement(host.factory, element, true)
            || criterionOf(element, selectionType) != criterion)
            continue;
        const HostXYZ start = readHostPoint(host.geometry, &ISyAPI3DGeometryController::getStartPoint, element);
        const HostXYZ end = readHostPoint(host.geometry, &ISyAPI3DGeometryController::getEndPoint, element);
        // An element is near when its start point lies less than planeReach (1000 mm) from the
        // plane. It must also run along the plane, while an excluded element only needs to be
        // near. A beam starting 1200 mm off the plane is dropped even when it is parallel.
        const double distance = m_studyPlane.distance(VLPoint3D(start));
        const bool near = distance < planeReach;
        const bool inPlane = near && m_studyPlane.isDirectionInPlan(VLVector3D(end - start));
        const bool excluded = isExcluded(element);
        if (!inPlane && !(excluded && near))
            continue;
        candidates->append(element);
        if (excluded)
            m_selection->append(element);
    }

    {
        const WaitCursor waiting;
        // The reference joins the result only when it is itself a model element.
        if (isPlaneModelElement(reference))
            result->append(reference);
        growFromReference(result, candidates);
    }
    // Supports were kept out of the candidates and are added here only when they touch an element
    // of the grown result.
    addTouchingSupports(result, reference, all);
    return result;
}

void EskolBoxStudy2D::growFromReference(ISyAPI3DElementIDList *result,
                                        const ISyAPI3DElementIDList *candidates)
{
    const HostControllers &host = hostControllers();
    // The walk starts over after each element that joins: a candidate refused earlier may touch
    // it. Candidates already active (the reference, the result) are passed by.
    NestedEvents::Pacer events;
    for (int i = 0; i < candidates->count(); ++i) {
        events.pass();
        const SyElementId candidate = candidates->at(i);
        if (host.visualization->isActive(candidate))
            continue;
        bool joins = false;
        // An ordinary candidate joins when it touches the result. An excluded one joins when more
        // than one element of the candidates touches it, even if none of them has joined yet.
        if (!isExcluded(candidate))
            joins = touchesOtherElement(host.factory, result, candidate);
        else
            joins = elementsTouching(candidate, candidates)->count() > 1;
        if (joins) {
            result->append(candidate);
            // Activating the whole result marks the new element, so later passes skip it. The walk
            // ends once a full pass adds nothing.
            host.visualization->activateElements(result);
            // After ++i the next pass starts at index 1. This skips the reference at index 0,
            // which is active anyway.
            i = 0;
        }
        host.visualization->refresh();
    }
}

void EskolBoxStudy2D::addTouchingSupports(ISyAPI3DElementIDList *result, SyElementId reference,
                                          const ISyAPI3DElementIDList *all)
{
    ISyAPI3DControllerFactory *factory = hostControllers().factory;
    ISyAPI3DElementIDList *supports = factory->createElementIdList();
    for (int i = 0; all && i < all->count(); ++i) {
        const SyElementId element = all->at(i);
        // The reference is skipped even when it is a support.
        if (element != reference && isSupportElement(factory, element, true) && touchesAny(element, result))
            supports->append(element);
    }
    result->appendList(supports);
}

bool EskolBoxStudy2D::checkSelectionInPlane(const ISyAPI3DElementIDList *list)
{
    const HostControllers &host = hostControllers();
    // The user is asked at most once; after a Yes, later out-of-plane elements pass without a
    // prompt.
    bool ask = true;
    for (int i = 0; list && i < list->count(); ++i) {
        const SyElementId element = list->at(i);
        const bool excluded = isExcluded(element);
        // An element that the plane check does not cover and that is not excluded refuses the
        // whole list, unless it is neutral to the plane, in which case it is passed by.
        if (!host.attributes->isPlaneCheckedElement(element) && !excluded) {
            if (!host.attributes->isPlaneNeutralElement(element))
                return false;
            continue;
        }
        // Excluded elements and supports are not tested for their position.
        if (excluded || isSupportElement(host.factory, element, true))
            continue;
        const HostXYZ start = readHostPoint(host.geometry, &ISyAPI3DGeometryController::getStartPoint, element);
        const HostXYZ end = readHostPoint(host.geometry, &ISyAPI3DGeometryController::getEndPoint, element);
        double startDistance = 0.0;
        // A segment parallel to the plane passes, and so does any element once the user has
        // already said Yes.
        if (isSegmentParallelToPlane(start, end, m_planeA, m_planeB, m_planeC, m_planeD, startDistance)
            || !ask)
            continue;
        const int answer = askMessageBox(QMessageBox::Warning, m_translate->export2DTitle,
                                         m_translate->partsOutside2DPlane,
                                         QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        // Any answer other than Yes refuses the selection.
        if (answer != QMessageBox::Yes)
            return false;
        ask = false;
    }
    return true;
}
