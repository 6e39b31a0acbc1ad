/*
 * Base for the timber studies. restoreFromHost reads both member ids from project entries named
 * after the connection's host key, gives both members one profile taken from member 1, re-trims
 * them and labels the joint. The plain form never prompts, and it handles a connection document
 * only by reverting the re-trim.
 */
#include "connections/StudyConnect_Wood.h"

#include "eskol/EskolBoxProject.h"
#include "foundation/host/HostText.h"
#include "foundation/services/Latin1XmlFile.h"
#include "model/HostControllers.h"

#include "catalogue/EskolSteelSection.h"

// setJointMembers receives this text after a restore, so a restored timber joint's label ends with
// it.
const QString StudyConnect_Wood::restoredSuffix = QStringLiteral(" par platine");

namespace {

// The entry under the key is read as text and parsed as a signed 64-bit integer. Text that does
// not parse, such as an empty entry or "12a", gives element id 0.
SyElementId idFromEntry(ISyAPI3DUtilityController *utility, const QString &key)
{
    bool ok = false;
    const qint64 id = hostText(utility->getProjectData(hostChars(key))).toLongLong(&ok);
    return ok ? SyElementId(id) : 0;
}

} // namespace

StudyConnect_Wood::StudyConnect_Wood(EskolBoxProject *project, int type, quint64 id, const QString &label,
                                     const QString &version, const QString &uId)
    : EskolBoxStudyConnect(project, type, id, label, version, uId, QString())
{
}

bool StudyConnect_Wood::updateStudy(bool *)
{
    return false;
}

bool StudyConnect_Wood::restoreFromHost()
{
    const HostControllers &host = hostControllers();
    // Without the utility or attribute controller, nothing is read and the restore reports
    // failure.
    if (!host.utility || !host.attributes)
        return false;
    m_member1.elementId = idFromEntry(host.utility, m_hostKey + QStringLiteral("_Beam1"));
    m_member2.elementId = idFromEntry(host.utility, m_hostKey + QStringLiteral("_Beam2"));
    m_member1.profileName = hostText(host.attributes->getProfileName(m_member1.elementId));
    m_member2.profileName = hostText(host.attributes->getProfileName(m_member2.elementId));
    // Member 2's own profile is not looked up. Both members take member 1's catalogue id, or
    // member 1's raw profile name when there is no project or no section matches.
    const EskolSteelSection *section =
        m_project ? findSteelSection(m_project->steelSections(), m_member1.profileName) : nullptr;
    const QString profile = section ? section->uniqueId() : m_member1.profileName;
    m_member1.catalogueProfile = profile;
    m_member2.catalogueProfile = profile;
    // The re-trim result is kept rather than returned at once, so the joint is labelled even when
    // the members do not touch.
    const bool touching = retrimJointMembers();
    setJointMembers(m_member1.elementId, m_member2.elementId, restoredSuffix);
    return touching;
}

QString StudyConnect_Wood::applyConnectionDocument(XmlDocument &, bool)
{
    revertRetrim();
    return QString();
}

