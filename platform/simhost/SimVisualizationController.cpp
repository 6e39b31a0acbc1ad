/*
 * Answers the visualization calls of the simulated host, recording each call first. Colour and
 * activity are read from the host's elements, and colour is written to them. Visibility and
 * activity changes are handed to SimHost for the whole id list at once.
 */
#include "simhost/SimVisualizationController.h"

#include "simhost/SimCallText.h"
#include "simhost/SimHost.h"

using SimCallText::join;

namespace {
const char *const controller = "ISyAPI3DVisualizationController";
}

int SimVisualizationController::getColor(SyElementId id)
{
    m_host.record(controller, "getColor", join(id));
    const SimElement *e = m_host.element(id);
    // An unknown id answers colour 0.
    return e ? e->color : 0;
}

void SimVisualizationController::setColor(const ISyAPI3DElementIDList *elements, int color)
{
    m_host.record(controller, "setColor", join(elements, color));
    // Ids with no element are skipped. The model-changed notice goes out once after the loop, even
    // when no id matched.
    for (SyElementId id : idsOf(elements)) {
        if (SimElement *e = m_host.element(id))
            e->color = color;
    }
    m_host.notifyModelChanged();
}

void SimVisualizationController::hideElements(const ISyAPI3DElementIDList *elements)
{
    m_host.record(controller, "hideElements", join(elements));
    m_host.setVisible(idsOf(elements), false);
}

void SimVisualizationController::showElements(const ISyAPI3DElementIDList *elements)
{
    m_host.record(controller, "showElements", join(elements));
    m_host.setVisible(idsOf(elements), true);
}

void SimVisualizationController::activateElements(const ISyAPI3DElementIDList *elements)
{
    m_host.record(controller, "activateElements", join(elements));
    m_host.setActive(idsOf(elements), true);
}

void SimVisualizationController::deactivateElements(const ISyAPI3DElementIDList *elements)
{
    m_host.record(controller, "deactivateElements", join(elements));
    m_host.setActive(idsOf(elements), false);
}

bool SimVisualizationController::isActive(SyElementId id)
{
    m_host.record(controller, "isActive", join(id));
    const SimElement *e = m_host.element(id);
    // An unknown id counts as inactive.
    return e && e->active;
}

void SimVisualizationController::postActivation()
{
    // Only recorded; nothing in the host changes.
    m_host.record(controller, "postActivation");
}

void SimVisualizationController::refresh()
{
    m_host.record(controller, "refresh");
    // Emits the host's refreshed signal, so anything connected to it hears of the refresh.
    emit m_host.refreshed();
}
