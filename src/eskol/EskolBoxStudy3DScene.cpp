// The export scene of the 3D study: the analysis model drawn back into the host as lines and
// surfaces, tagged with the study's label and gathered in a container of that name. Each run
// first deletes the tagged elements of the previous scene and its container.

#include "eskol/EskolBoxStudy3D.h"

#include "foundation/host/HostSequence.h"
#include "foundation/host/HostText.h"
#include "foundation/services/Configuration.h"
#include "foundation/vocabulary/CTranslate.h"
#include "model/Envelop.h"
#include "model/Face.h"
#include "model/HostControllers.h"
#include "model/Member.h"

namespace {

// Status level passed with every message this scene shows through showStudyStatus.
constexpr int statusInformation = 1;

} // namespace

// Runs its phases in a fixed order: clear the previous scene, make the container, draw member
// axes, draw envelops, tag, then gather. Returns false when the factory or container controller is
// missing or the container cannot be created. Otherwise the result is only whether every member
// axis was drawn, so the envelop and face steps never turn it false.
bool EskolBoxStudy3D::updateHostModel()
{
    const HostControllers &host = hostControllers();
    if (!host.factory || !host.containers)
        return false;
    const int attribute = configuration()->sceneAttribute();
    const QString &name = m_label;
    showStudyStatus(m_translate->creatingExportScene, statusInformation);
    // A container left under the same name is emptied and deleted first, along with the tagged
    // elements in it, before a new one is created.
    if (host.containers->containerExists(hostChars(name)))
        deletePreviousScene(name, attribute);
    if (!host.containers->createContainer(hostChars(name)))
        return false;

    // created collects the axes and envelops, which get the study tag; extra collects the second
    // list that createHostAxis fills.
    ISyAPI3DElementIDList *created = host.factory->createElementIdList();
    ISyAPI3DElementIDList *extra = host.factory->createElementIdList();
    const bool allDrawn = drawMemberAxes(created, extra);
    drawEnvelops(created);
    if (created->count() > 0)
        host.attributes->setUserAttribute(created, attribute, hostChars(name));
    // extra and the face ids are appended only after tagging. They enter the container untagged,
    // so the next deletePreviousScene takes them out of the container without deleting them.
    created->appendList(extra);
    addFaceElements(created);
    if (created->count() > 0)
        host.containers->addToContainer(hostChars(name), created);
    // Each drawing phase restarted the progress bar; it is hidden once, after the last phase.
    hideProgress();
    return allDrawn;
}

// Every element of the container is taken out of it, but only those whose scene attribute text
// equals m_label are deleted. The container itself is deleted in all cases, even when nothing was
// tagged.
void EskolBoxStudy3D::deletePreviousScene(const QString &container, int attribute)
{
    const HostControllers &host = hostControllers();
    const ISyAPI3DElementIDList *previous = host.containers->getContainerElements(hostChars(container));
    host.containers->removeFromContainer(hostChars(container), previous);
    showStudyStatus(m_translate->creatingExportScene + m_translate->deletePreviousExport, statusInformation);
    ISyAPI3DElementIDList *tagged = host.factory->createElementIdList();
    // A null element list from the host is treated as an empty container.
    for (int i = 0; previous && i < previous->count(); ++i) {
        if (hostText(host.attributes->getUserAttribute(previous->at(i), attribute)) == m_label)
            tagged->append(previous->at(i));
    }
    if (tagged->count() > 0)
        host.elements->deleteElements(tagged);
    host.containers->deleteContainer(hostChars(container));
}

// The HostSequence block closes before the axes are committed and the view refreshed. Inactive
// members and members that create no host axis are skipped without affecting the result.
bool EskolBoxStudy3D::drawMemberAxes(ISyAPI3DElementIDList *created, ISyAPI3DElementIDList *extra)
{
    const HostControllers &host = hostControllers();
    bool allDrawn = true;
    {
        const HostSequence sequence(host.utility);
        showStudyStatus(m_translate->creatingExportScene + m_translate->createBeamNeutralFibres,
                        statusInformation);
        startProgress(m_members.size());
        for (const Member *member : qAsConst(m_members)) {
            stepProgress();
            if (member->isActive() && member->createsHostAxis() && !member->createHostAxis(created, extra))
                allDrawn = false;
        }
    }
    host.elements->commitCreatedElements(created);
    host.visualization->refresh();
    return allDrawn;
}

// Envelops fill their own list, which is committed and only then appended to created, so this
// commit never touches the axes already committed by drawMemberAxes.
void EskolBoxStudy3D::drawEnvelops(ISyAPI3DElementIDList *created)
{
    const HostControllers &host = hostControllers();
    ISyAPI3DElementIDList *surfaces = host.factory->createElementIdList();
    {
        const HostSequence sequence(host.utility);
        showStudyStatus(m_translate->creatingExportScene + m_translate->createWallNeutralSurfaces,
                        statusInformation);
        startProgress(m_envelops.size());
        for (Envelop *envelop : qAsConst(m_envelops)) {
            stepProgress();
            if (envelop->isActive())
                envelop->createSylvorEnvelop(surfaces);
        }
    }
    host.elements->commitCreatedElements(surfaces);
    host.visualization->refresh();
    created->appendList(surfaces);
}

// Faces already exist in the host, so their ids are only gathered and nothing is committed.
void EskolBoxStudy3D::addFaceElements(ISyAPI3DElementIDList *created)
{
    const HostControllers &host = hostControllers();
    {
        const HostSequence sequence(host.utility);
        showStudyStatus(m_translate->creatingExportScene + m_translate->displaySurfaces, statusInformation);
        startProgress(m_faces.size());
        for (const Face *face : qAsConst(m_faces)) {
            stepProgress();
            if (face->isActive())
                created->append(SyElementId(face->id()));
        }
    }
    host.visualization->refresh();
}
