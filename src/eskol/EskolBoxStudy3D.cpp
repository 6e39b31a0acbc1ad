/*
 * Builds the 3D frame study: a selection read in the mode the settings name becomes a model of
 * members, faces and supports through a fixed series of steps, some switched by the analysis
 * options. The selection helpers widen one picked element to every selectable element sharing its
 * group, subgroup or colour, or gather all selectable and support elements at once. Members tagged
 * with one of five plane attributes are projected onto the best plane their group offers.
 */
#include "eskol/EskolBoxStudy3D.h"

#include "eskol/EskolBoxProject.h"
#include "eskol/EskolLogging.h"
#include "eskol/MemberGroupIndex.h"
#include "eskol/MemberNearIndex.h"
#include "foundation/host/ElementKinds.h"
#include "foundation/host/ElementPicking.h"
#include "foundation/host/HostText.h"
#include "foundation/services/Configuration.h"
#include "foundation/services/LogWriter.h"
#include "foundation/vocabulary/CTranslate.h"
#include "model/AttributeTable.h"
#include "model/HostControllers.h"
#include "projectdata/DataProject.h"
#include "geometry/VLFacet3D.h"
#include "geometry/VLPoint3D.h"
#include "geometry/VLVector3D.h"
#include "model/Face.h"
#include "model/Member.h"
#include "model/MemberShapes.h"
#include "model/Vertex.h"

#include <QSet>
#include <QStringList>

namespace {

constexpr int frame3DType = 19;

// Log text for an attribute index: 0 horizontal, 1 and 2 vertical, 3 and above roof.
QString planeKind(int index)
{
    if (index == 0)
        return QStringLiteral("plan horizontal");
    if (index == 1 || index == 2)
        return QStringLiteral("plan vertical");
    return QStringLiteral("plan toiture");
}

} // namespace

EskolBoxStudy3D::EskolBoxStudy3D(EskolBoxProject *project, quint64 id, const QString &label,
                                 const QString &layoutId, const QString &version, const QString &uId)
    : EskolBoxStudy(project, frame3DType, id, label, version, uId, layoutId)
{
    writeLog(QStringLiteral("new (EskolBoxStudy3D)"), this);
}

EskolBoxStudy3D::~EskolBoxStudy3D()
{
    writeLog(QStringLiteral("delete (EskolBoxStudy3D)"), this);
}

bool EskolBoxStudy3D::updateStudy(bool *cancelled)
{
    // In every mode but Manual the first selection is shown active and offered again for
    // adjusting, with no minimum count; Manual reaches the default branch of readSelection, which
    // already asked for the parts.
    bool userCancelled = false;
    const int mode = configuration()->selectionType();
    ISyAPI3DElementIDList *selection = readSelection(mode, &userCancelled);
    if (!userCancelled) {
        showElements(selection, true);
        if (mode != Manual)
            selection = promptSelection(m_translate->adjustSelectionOf3DModel, &userCancelled, 0,
                                        false, selection);
    }
    // cancelled may be null; when it is set, it receives the cancel flag even on success.
    if (cancelled)
        *cancelled = userCancelled;
    if (userCancelled || !selection || selection->count() == 0)
        return false;
    // Kept while the selection is still active, before it is deactivated below.
    keepPartLinkMap();
    showElements(selection, false);
    buildModel(selection);
    return true;
}

ISyAPI3DElementIDList *EskolBoxStudy3D::readSelection(int mode, bool *cancelled)
{
    switch (mode) {
    case BySubgroup:
        return selectByGroup(promptSelection(m_translate->selectPartOfSubGroup, cancelled, 1, true, nullptr), false);
    case ByGroup:
        return selectByGroup(promptSelection(m_translate->selectPartOfGroup, cancelled, 1, true, nullptr), true);
    case ByColour:
        return selectByColour(promptSelection(m_translate->selectPartOfColour, cancelled, 1, true, nullptr));
    case Automatic:
        return selectAutomatically();
    // Manual and any unknown mode: the user picks the parts directly, at least one.
    default:
        return promptSelection(m_translate->selectAllPartsOf3DModel, cancelled, 1, true, nullptr);
    }
}

void EskolBoxStudy3D::buildModel(const ISyAPI3DElementIDList *selection)
{
    const DataProject *options = analysisOptions();
    // Options may be missing; every optional step is then skipped.
    const auto option = [options](bool (DataProject::*getter)() const) {
        return options && (options->*getter)();
    };
    createPieces(selection);
    fuseDoubleParts();
    // Planes are made exact before contacts are searched, so the contacts work on the projected
    // nodes.
    regularizePlanes();
    if (option(&DataProject::getExportBrut))
        findMemberContacts();
    attachSupportsToMembers();
    simplifyModel();
    if (option(&DataProject::getDeletePF))
        deletePartEnds();
    createSurfaceAndWall(selection);
    alignFacesToMembers();
    // Base supports of envelopes need both the envelope and the automatic-support options.
    if (option(&DataProject::getEnvelop) && option(&DataProject::getAutoSupport))
        addEnvelopBaseSupports();
    snapFacesToMemberNodes();
    attachSupportsToEnvelops();
    dropJoinsOfJoinedMembers();
    attachRemainingSupports();
    buildWireframe();
    buildStudyLabel(selection);
    // The selection is recorded only when the study holds an element list.
    if (m_studyElements)
        m_studyElements->appendList(selection);
}

ISyAPI3DElementIDList *EskolBoxStudy3D::promptSelection(const QString &prompt, bool *cancelled,
                                                        int minimum, bool deactivateAfterPick,
                                                        const ISyAPI3DElementIDList *candidates)
{
    return promptSelectElements(hostControllers().factory, prompt, m_logView, cancelled, minimum, 0,
                                deactivateAfterPick, candidates);
}

void EskolBoxStudy3D::showElements(const ISyAPI3DElementIDList *elements, bool active)
{
    ISyAPI3DVisualizationController *view = hostControllers().visualization;
    // Nothing happens without a view or a list; each change is followed by a refresh.
    if (!view || !elements)
        return;
    if (active)
        view->activateElements(elements);
    else
        view->deactivateElements(elements);
    view->refresh();
}

bool EskolBoxStudy3D::isSelectable(SyElementId element) const
{
    const DataProject *options = analysisOptions();
    // False without a project; without options, the surface and envelope flags are passed as
    // false.
    return m_project
        && m_project->isModelElement(element, options && options->getSurface(),
                                     options && options->getEnvelop());
}

ISyAPI3DElementIDList *EskolBoxStudy3D::selectByGroup(const ISyAPI3DElementIDList *picked, bool byGroup)
{
    const HostControllers &host = hostControllers();
    // A new list is created on each call and is returned even when nothing was picked.
    ISyAPI3DElementIDList *result = host.factory->createElementIdList();
    if (picked && picked->count() > 0) {
        const auto textOf = [&host, byGroup](SyElementId element) {
            return hostText(byGroup ? host.attributes->getGroup(element)
                                    : host.attributes->getSubgroup(element));
        };
        // Only the first picked element sets the text; an empty text skips the scan and leaves the
        // result empty. Example: picking a member of group "A" yields every selectable element of
        // group "A", the picked one included.
        const QString text = textOf(picked->at(0));
        const ISyAPI3DElementIDList *all = text.isEmpty() ? nullptr : host.elements->getAllElementIds();
        for (int i = 0; all && i < all->count(); ++i) {
            if (textOf(all->at(i)) == text && isSelectable(all->at(i)))
                result->append(all->at(i));
        }
    }
    showElements(result, true);
    return result;
}

ISyAPI3DElementIDList *EskolBoxStudy3D::selectByColour(const ISyAPI3DElementIDList *picked)
{
    const HostControllers &host = hostControllers();
    ISyAPI3DElementIDList *result = host.factory->createElementIdList();
    if (picked && picked->count() > 0) {
        // Only the first picked element sets the colour that every host element is compared with.
        const int colour = host.visualization->getColor(picked->at(0));
        const ISyAPI3DElementIDList *all = host.elements->getAllElementIds();
        for (int i = 0; all && i < all->count(); ++i) {
            if (host.visualization->getColor(all->at(i)) == colour && isSelectable(all->at(i)))
                result->append(all->at(i));
        }
    }
    showElements(result, true);
    return result;
}

ISyAPI3DElementIDList *EskolBoxStudy3D::selectAutomatically()
{
    const HostControllers &host = hostControllers();
    ISyAPI3DElementIDList *result = host.factory->createElementIdList();
    // m_selection is replaced on each call and gathers the excluded elements among those taken.
    m_selection = host.factory->createElementIdList();
    const ISyAPI3DElementIDList *all = host.elements->getAllElementIds();
    for (int i = 0; all && i < all->count(); ++i) {
        const SyElementId element = all->at(i);
        // Support elements are taken even when they are not selectable model elements.
        if (!isSelectable(element) && !isSupportElement(host.factory, element, true))
            continue;
        result->append(element);
        if (m_project && m_project->isExcludedElement(element))
            m_selection->append(element);
    }
    // Not activated here; updateStudy shows the list afterwards.
    return result;
}

bool EskolBoxStudy3D::createDefaultLoads()
{
    // The permanent map is added before the data check, so it remains when false is returned.
    addLoadMap(0, 0, 0, 0.0);
    const DataProject *data = dataProject();
    if (!data)
        return false;
    addLoadMap(1, 1, 0, 0.0);
    if (data->getExploitH())
        addLoadMap(1, 8, 2, 0.0);
    addClimaticLoadMaps(*data);
    return true;
}

bool EskolBoxStudy3D::writeAttributeTables(XmlDocument &document, XmlElement &parent)
{
    writeEveryAttributeTable(document, parent);
    return true;
}

bool EskolBoxStudy3D::regularizePlanes()
{
    for (int index = 0; index < planeAttributeCount; ++index) {
        // Reset for each index, so one text under two indexes forms two groups; within an index,
        // each value is flattened once.
        QStringList handled;
        for (const Member *member : qAsConst(m_members)) {
            const QString value = member->userAttribute(index);
            if (value.isEmpty() || handled.contains(value))
                continue;
            flattenAttributeGroup(value, index);
            handled << value;
        }
    }
    // True even when a group found no valid plane.
    return true;
}

bool EskolBoxStudy3D::flattenAttributeGroup(const QString &value, int index)
{
    MemberList group;
    // Inactive members join the group and count toward its size, but are not moved later.
    for (Member *member : qAsConst(m_members)) {
        if (member->userAttribute(index) == value)
            group << member;
    }
    VLFacet3D best;
    int bestCount = 0;
    const Member *bestMember = nullptr;
    for (const Member *member : qAsConst(group)) {
        const Vertex *origin = member->getEndVertex(0);
        if (!origin)
            continue;
        // Indexes 1 and 2 (the vertical planes in the log text) span x with z; the others span x
        // with y.
        const VLVector3D second(index == 1 || index == 2 ? member->getZAxis() : member->getYAxis());
        VLFacet3D candidate;
        candidate.setOrigin(VLPoint3D(origin->point()));
        candidate.setU(VLVector3D(member->getXAxis()));
        candidate.setV(second);
        const int count = countMembersInPlane(group, candidate);
        // Only a strictly larger count wins, so among equal counts the earliest member's plane
        // stays.
        if (count > bestCount) {
            bestCount = count;
            best = candidate;
            bestMember = member;
        }
        // More than half the group cannot be beaten: with 7 members, 7 / 2 is 3, so a count of 4
        // stops the search.
        if (count > group.size() / 2)
            break;
    }
    // Without a candidate holding at least one member, nothing is moved.
    if (!bestMember || !best.isValid())
        return false;
    qCDebug(lcEskol).noquote() << planeKind(index) << value << bestMember->getElementId() << bestCount
                               << "members" << "/" << group.size();
    for (Member *member : qAsConst(group)) {
        // Only active members have their nodes projected onto the chosen plane.
        if (member->isActive())
            member->projectNodesOntoPlane(best);
    }
    // The contacts look the moved nodes up where they are now.
    invalidateVertexIndex();
    return true;
}
