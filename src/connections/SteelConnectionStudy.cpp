/*
 * Carries the steps each steel connection study shares: picking its two members with their
 * catalogue profiles, restoring a stored connection from the host, taking the joint frame only
 * when the members touch, and applying an accepted result document. An accepted document has its
 * parts built and then created in the host. The subclass supplies the joint frame, the parts and
 * their creation.
 */
#include "connections/SteelConnectionStudy.h"

#include "catalogue/EskolSteelSection.h"
#include "catalogue/SteelSectionCatalogue.h"
#include "eskol/EskolBoxProject.h"
#include "foundation/host/ElementPicking.h"
#include "foundation/host/HostText.h"
#include "foundation/services/Latin1XmlFile.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/widgets/StatusLineAndMessageBox.h"
#include "model/HostControllers.h"
#include "model/Member.h"
#include "model/Section.h"

#include <QMessageBox>

#include <cmath>

namespace {

// Text that is not a whole number gives 0, so a missing stored value reads as no element.
SyElementId idFromText(const QString &text)
{
    bool ok = false;
    const qint64 id = text.toLongLong(&ok);
    return ok ? SyElementId(id) : 0;
}

bool isFinitePoint(const HostXYZ &p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// The session's steel-section catalogue; an empty one without a session.
const SteelSectionList &catalogueOf(const EskolBoxProject *project)
{
    // A static empty list, so the returned reference outlives the call.
    static const SteelSectionList none;
    return project ? project->steelSections() : none;
}

// The catalogue name of the member's first section; empty without one.
QString pieceProfile(const Member *member)
{
    const Section *section = member->findSection();
    return section && section->libraryProfile() ? section->libraryProfile()->uniqueId() : QString();
}

} // namespace

SteelConnectionStudy::SteelConnectionStudy(EskolBoxProject *project, int type, quint64 id, const QString &label,
                                           const QString &version, const QString &uId, const QString &labelSuffix)
    : EskolBoxStudyConnect(project, type, id, label, version, uId, QString()), m_labelSuffix(labelSuffix)
{
}

// ---- Selection ------------------------------------------------------------------------------

bool SteelConnectionStudy::pickJointMembers(bool *cancelled, const QString &hint, bool *allIHProfiles)
{
    const QString prompt = (m_connectFlag ? m_translate->copyAssemblySelectTwoParts
                                          : m_translate->selectTwoPartsToConnect) + hint;
    bool userCancelled = false;
    ISyAPI3DElementIDList *picked = promptSelectElements(hostControllers().factory, prompt, m_logView,
                                                         &userCancelled, 2, 2, true, nullptr);
    if (cancelled)
        *cancelled = userCancelled;
    // Any count of picked elements other than two ends the pick with false, before the members are
    // touched.
    if (userCancelled || !picked || picked->count() != 2)
        return false;
    // The members are named before their pieces are built, and the catalogue is set before the I/H
    // check reads the sections; allIHProfiles is written without a null check, so callers must
    // pass it.
    setJointMembers(picked->at(0), picked->at(1), m_labelSuffix);
    const bool built = createPieces(picked);
    setSteelSections(catalogueOf(m_project));
    *allIHProfiles = allSectionsAreIHProfiles();
    // Piece profiles replace the current ones only when createPieces succeeded with two members,
    // yet true is returned even when building failed.
    if (built && m_members.size() == 2)
        adoptPieceProfiles(pieceProfile(m_members.at(0)), pieceProfile(m_members.at(1)));
    return true;
}

void SteelConnectionStudy::adoptPieceProfiles(const QString &first, const QString &second)
{
    if (!first.isEmpty())
        m_member1.catalogueProfile = first;
    if (!second.isEmpty())
        m_member2.catalogueProfile = second;
}

void SteelConnectionStudy::adoptHostProfiles(const QString &first, const QString &second)
{
    // Unlike adoptPieceProfiles, an empty name overwrites the current profile here.
    m_member1.catalogueProfile = first;
    m_member2.catalogueProfile = second;
}

bool SteelConnectionStudy::takeJointFrame(bool contact)
{
    if (!contact)
        return false;
    const HostXYZ origin = computeJointFrame(m_member1.elementId, m_member2.elementId);
    // A non-finite origin means no contact face; m_jointOrigin then keeps its old value.
    if (!isFinitePoint(origin))
        return false;
    m_jointOrigin = origin;
    return true;
}

bool SteelConnectionStudy::restoreFromHost()
{
    const HostControllers &host = hostControllers();
    if (!host.utility || !host.attributes)
        return false;
    // Each member's id is stored in the project data under the host key plus a suffix.
    const auto storedId = [&](const QString &suffix) {
        return idFromText(hostText(host.utility->getProjectData(hostChars(m_hostKey + suffix))));
    };
    m_member1.elementId = storedId(QStringLiteral("_Beam1"));
    m_member2.elementId = storedId(QStringLiteral("_Beam2"));
    QString profiles[2];
    int k = 0;
    for (const JointMember *member : {&m_member1, &m_member2}) {
        const QString profile = hostText(host.attributes->getProfileName(member->elementId));
        const EskolSteelSection *entry = findSteelSection(catalogueOf(m_project), profile);
        // The catalogue's unique id is used when the host's profile name is in the catalogue, else
        // the host name as it stands.
        profiles[k++] = entry ? entry->uniqueId() : profile;
    }
    adoptHostProfiles(profiles[0], profiles[1]);
    // The re-trim reports whether the members touch, and the frame is taken only after they are
    // named.
    const bool contact = retrimJointMembers();
    setJointMembers(m_member1.elementId, m_member2.elementId, m_labelSuffix);
    if (takeJointFrame(contact))
        return true;
    // No joint to rebuild at: the members go back to where the model had them.
    revertRetrim();
    return false;
}

// ---- The result document ------------------------------------------------------------------

QString SteelConnectionStudy::applyConnectionDocument(XmlDocument &document, bool redo)
{
    // Parts are built from the document before they are created in the host.
    return applyCheckedDocument(document, redo, [this] {
        buildParts();
        createPartsInHost();
    });
}
