/*
 * Ties a connection study to a pair of host members and to the parts and project entries the host
 * keeps for it. setJointMembers fixes the pair and measures both members. It also derives the host
 * key (lower id, underscore, higher id), which names the _File, _Beam1 and _Beam2 project entries
 * and marks the parts through their connect attribute. Applying a document parses it, stores it
 * with rollback, builds parts through the caller's function and tags the members. Deleting
 * restores and re-trims the members, deletes the parts and removes the entries. The exchange file
 * gets section and material tables per catalogued member.
 */
#include "connections/EskolBoxStudyConnect.h"

#include "connections/ConnectionCodecs.h"
#include "connections/ConnectionsLogging.h"
#include "eskol/EskolBoxProject.h"
#include "foundation/host/HostText.h"
#include "foundation/services/Configuration.h"
#include "foundation/services/Latin1XmlFile.h"
#include "foundation/services/StringHelpers.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/ExchangeVocabulary.h"
#include "foundation/widgets/StatusLineAndMessageBox.h"
#include "model/HostControllers.h"
#include "model/Member.h"
#include "model/PropertyWriters.h"
#include "model/Section.h"

#include "catalogue/EskolSteelSection.h"

#include <QMessageBox>
#include <QStringList>

#include <cmath>

namespace {

// These suffixes follow the host key: the stored document and the two member ids.
const QString kFileEntry = QStringLiteral("_File");
// This is the length of the block that measureThicknesses cuts across the member.
constexpr double kMeasuringBlockLength = 100.0; // mm
const QString kBeam1Entry = QStringLiteral("_Beam1");
const QString kBeam2Entry = QStringLiteral("_Beam2");

// The text ignores order: ids 12 and 7 give 7_12 either way, so both member orders share one key.
QString pairText(SyElementId a, SyElementId b)
{
    const qint64 first = qint64(a);
    const qint64 second = qint64(b);
    return QString::number(std::min(first, second)) + QLatin1Char('_') + QString::number(std::max(first, second));
}

// Text that is not a number gives id 0.
SyElementId idFromText(const QString &text)
{
    bool ok = false;
    const qint64 id = text.toLongLong(&ok);
    return ok ? SyElementId(id) : 0;
}

// The catalogue entry of the member's section; null without one.
const EskolSteelSection *catalogueEntry(const Member *member)
{
    const Section *section = member ? member->findSection() : nullptr;
    return section ? section->libraryProfile() : nullptr;
}

HostXYZ plus(const HostXYZ &a, const HostXYZ &b)
{
    return HostXYZ{a.x + b.x, a.y + b.y, a.z + b.z};
}

// A change of the model that the host ends with the scope, however the scope is left.
class ModelChange
{
public:
    // A null controller makes the scope do nothing.
    explicit ModelChange(ISyAPI3DUtilityController *utility) : m_utility(utility)
    {
        if (m_utility)
            m_utility->beginModelChange();
    }
    ~ModelChange()
    {
        if (m_utility)
            m_utility->endModelChange();
    }
    // Copying is removed so that each begin stays paired with exactly one end.
    ModelChange(const ModelChange &) = delete;
    ModelChange &operator=(const ModelChange &) = delete;

private:
    ISyAPI3DUtilityController *m_utility;
};

// The section table gets id `first` and the material table first + 1. This matches the two table
// ids writeMap lists for member k, 2k - 1 and 2k: member 2 gets tables 3 and 4.
void writeTables(XmlDocument &document, XmlElement &parent, const JointMember &member, int first)
{
    XmlElement section = document.createElement(xmlPropTable);
    section.setAttribute(xmlId, QString::number(first));
    section.setAttribute(xmlType, QStringLiteral("Section"));
    parent.appendChild(section);
    writeIntProp(document, section, QStringLiteral("SectionType"), 11);
    writeStringProp(document, section, QStringLiteral("DefinitionType"), QStringLiteral("Library"));
    writeStringProp(document, section, QStringLiteral("LibraryTable"), profileFamilyText(member.profileFamily));
    writeStringProp(document, section, QStringLiteral("UniqueId"), member.catalogueProfile);

    XmlElement material = document.createElement(xmlPropTable);
    material.setAttribute(xmlId, QString::number(first + 1));
    material.setAttribute(xmlType, QStringLiteral("Material"));
    parent.appendChild(material);
    writeStringProp(document, material, QStringLiteral("DefinitionType"), QStringLiteral("Library"));
    writeStringProp(document, material, QStringLiteral("MaterialType"), QStringLiteral("Steel"));
    writeStringProp(document, material, QStringLiteral("LibraryTable"), steelStandardText(member.steelStandard));
    writeStringProp(document, material, QStringLiteral("UniqueId"), steelGradeText(member.steelGrade));
}

void appendText(XmlDocument &document, XmlElement &parent, const QString &tag, const QString &text,
                const QString &type = QString())
{
    XmlElement element = document.createElement(tag);
    // An empty type leaves the type attribute off.
    if (!type.isEmpty())
        element.setAttribute(xmlType, type);
    element.appendChild(document.createTextNode(text));
    parent.appendChild(element);
}

void writeMap(XmlDocument &document, XmlElement &set, int member)
{
    XmlElement map = document.createElement(xmlMapLowerCase);
    set.appendChild(map);
    // The map links the member's object id to its section and material tables.
    appendText(document, map, xmlId + xmlObject, QString::number(member), xmlMember);
    appendText(document, map, xmlId + xmlTable, QString::number(2 * member - 1));
    appendText(document, map, xmlId + xmlTable, QString::number(2 * member));
}

} // namespace

EskolBoxStudyConnect::EskolBoxStudyConnect(EskolBoxProject *project, int type, quint64 id,
                                           const QString &label, const QString &version,
                                           const QString &uId, const QString &layoutId)
    : EskolBoxStudy(project, type, id, label, version, uId, layoutId)
{
    setStudyKind(ElementStudyKind);
}

QString EskolBoxStudyConnect::entry(const QString &suffix) const
{
    // Without a utility controller every entry reads as empty.
    ISyAPI3DUtilityController *utility = hostControllers().utility;
    return utility ? hostText(utility->getProjectData(hostChars(m_hostKey + suffix))) : QString();
}

// ---- Names and members ---------------------------------------------------------------------

bool EskolBoxStudyConnect::setJointMembers(SyElementId id1, SyElementId id2, const QString &suffix)
{
    // A connected study keeps its UId. Otherwise, or when the UId is empty, it is rebuilt from the
    // type name and the ordered pair, such as the type name followed by _7_12.
    if (!m_connectFlag || m_uId.isEmpty())
        m_uId = typeName() + QLatin1Char('_') + pairText(id1, id2);
    m_member1.elementId = id1;
    m_member2.elementId = id2;
    // Width and height are read first because measureThicknesses sizes its block from them.
    measureMember(m_member1);
    measureMember(m_member2);
    {
        // The temporary copy and block are made inside one model change. It ends when this inner
        // scope closes, even on an early return.
        const ModelChange change(hostControllers().utility);
        measureThicknesses(m_member1);
        measureThicknesses(m_member2);
    }
    // The study id is always the first id given, whichever order pairText puts the pair in.
    m_id = id1;
    m_hostKey = pairText(id1, id2);
    buildConnectionLabel(id1, id2, suffix);
    return true;
}

void EskolBoxStudyConnect::measureMember(JointMember &member)
{
    const HostControllers &host = hostControllers();
    if (host.geometry) {
        member.width = host.geometry->getWidth(member.elementId);
        member.height = host.geometry->getHeight(member.elementId);
    }
    if (host.attributes)
        member.profileName = hostText(host.attributes->getProfileName(member.elementId));
}

void EskolBoxStudyConnect::measureThicknesses(JointMember &member)
{
    // A copy of the member at the origin and a block across its middle: what the block keeps
    // beside the web, between the flanges, gives both thicknesses.
    const HostControllers &host = hostControllers();
    if (!host.elements || !host.geometry || !host.factory)
        return;
    HostXYZ start{0.0, 0.0, 0.0};
    host.geometry->getStartPoint(member.elementId, &start);
    // The copy is shifted by minus the start point, so its start lies at the origin.
    const ISyAPI3DElementIDList *copy =
        host.elements->copyElements(host.factory->toElementIdList(member.elementId), HostXYZ{-start.x, -start.y, -start.z});
    if (!copy || copy->count() == 0)
        return;
    ISyAPI3DElementIDList *temporary = host.factory->createElementIdList();
    // Everything made here collects in `temporary`, which is deleted at the end: the copy, the
    // block and what the combination leaves.
    temporary->appendList(copy);
    const SyElementId copied = copy->at(0);
    HostXYZ first{0.0, 0.0, 0.0};
    HostXYZ last{0.0, 0.0, 0.0};
    HostXYZ axisX{1.0, 0.0, 0.0};
    HostXYZ axisZ{0.0, 0.0, 1.0};
    host.geometry->getStartPoint(copied, &first);
    host.geometry->getEndPoint(copied, &last);
    host.geometry->getXAxis(copied, &axisX);
    host.geometry->getZAxis(copied, &axisZ);
    const HostXYZ middle{(first.x + last.x) / 2.0, (first.y + last.y) / 2.0, (first.z + last.z) / 2.0};
    // The block has the member's outer width and height and is centred at the copy's middle. It is
    // oriented by the copy's x and z axes.
    const SyElementId block = host.elements->createRectangularBeam(member.width, member.height, kMeasuringBlockLength,
                                                                   middle, plus(middle, axisX), plus(middle, axisZ));
    if (block != 0) {
        const ISyAPI3DElementIDList *rest = host.elements->combineElements(copy, host.factory->toElementIdList(block));
        if (rest && rest->count() > 0) {
            // Only the first element the combination leaves is measured. Width 200 with a
            // remainder 95 wide gives a web of 200 - 190 = 10; height 400 with a remainder 370
            // high gives flanges of (400 - 370) / 2 = 15.
            const double chamberWidth = host.geometry->getWidth(rest->at(0));
            const double chamberHeight = host.geometry->getHeight(rest->at(0));
            member.webThickness = member.width - 2.0 * chamberWidth;
            member.flangeThickness = (member.height - chamberHeight) / 2.0;
        }
        temporary->append(block);
        if (rest)
            temporary->appendList(rest);
    }
    // This runs whether or not the block was made, so no measuring element stays in the model.
    host.elements->deleteElements(temporary);
}

void EskolBoxStudyConnect::buildConnectionLabel(SyElementId id1, SyElementId id2, const QString &suffix)
{
    ISyAPI3DAttributeController *attributes = hostControllers().attributes;
    const QString first = attributes ? hostText(attributes->getName(id1)) : QString();
    const QString second = attributes ? hostText(attributes->getName(id2)) : QString();
    const QString one = QString::number(qint64(id1));
    const QString two = QString::number(qint64(id2));
    // The same id twice means one member: its name, the suffix and the one id. Two named members
    // give both names and both ids. If either name is missing, the label falls back to the study's
    // current label with both ids.
    if (!first.isEmpty() && !second.isEmpty() && id1 == id2)
        setLabel(first + suffix + QStringLiteral(" (") + one + QLatin1Char(')'));
    else if (!first.isEmpty() && !second.isEmpty())
        setLabel(first + QLatin1Char('-') + second + suffix + QStringLiteral(" (") + one + QLatin1Char('-') + two
                 + QLatin1Char(')'));
    else
        setLabel(m_label + suffix + QStringLiteral(" (") + one + QLatin1Char('-') + two + QLatin1Char(')'));
}

// ---- Attributes ---------------------------------------------------------------------------------

int EskolBoxStudyConnect::tagHostElements(const ISyAPI3DElementIDList *elements)
{
    return EskolBoxStudy::tagHostElements(elements);
}

int EskolBoxStudyConnect::untagHostElements(const ISyAPI3DElementIDList *elements)
{
    const int count = elements ? elements->count() : 0;
    const HostControllers &host = hostControllers();
    const Configuration *settings = configuration();
    // With nothing to untag, or no attribute controller or settings, nothing changes but the count
    // is still returned.
    if (count == 0 || !host.attributes || !settings)
        return count;
    for (int i = 0; i < count; ++i) {
        const SyElementId element = elements->at(i);
        // The export attribute holds study UIds separated by semicolons. Only this study's UId is
        // removed and the others are written back; the connect attribute is cleared.
        QStringList studies = hostText(host.attributes->getUserAttribute(element, settings->exportIdAttribute()))
                                  .split(QLatin1Char(';'));
        studies.removeAll(m_uId);
        ISyAPI3DElementIDList *one = host.factory->toElementIdList(element);
        host.attributes->setUserAttribute(one, settings->exportIdAttribute(), hostChars(studies.join(QLatin1Char(';'))));
        host.attributes->setUserAttribute(one, settings->connectAttribute(), hostChars(QString()));
    }
    return count;
}

// ---- Stored connection ----------------------------------------------------------------------

bool EskolBoxStudyConnect::storeConnectionInHost(const XmlDocument &document)
{
    const QString text = QString::fromLatin1(latin1XmlBytes(document, 1));
    // The entry names the study it belongs to, whatever the program's document carries: the
    // stored connections are rebuilt, unlinked and deleted under its type and UId. Kept apart
    // from the caller's document, which stays as the program wrote it.
    XmlDocument stored;
    // Text that does not parse is handed on unchanged to the text overload, which refuses any text
    // it cannot parse.
    if (!parseXmlText(text, stored) || stored.documentElement().isNull())
        return storeConnectionInHost(text);
    XmlElement root = stored.documentElement();
    // The root's type and id are overwritten with this study's own, whatever the program wrote
    // there.
    root.setAttribute(xmlType, typeName());
    root.setAttribute(xmlId, m_uId);
    return storeConnectionInHost(QString::fromLatin1(latin1XmlBytes(stored, 1)));
}

bool EskolBoxStudyConnect::storeConnectionInHost(const QString &document)
{
    ISyAPI3DUtilityController *utility = hostControllers().utility;
    // With no utility controller nothing is stored, and the call counts as done.
    if (!utility)
        return true;
    // What the project keeps must read back as the document: a text that does not, or that the
    // host does not keep whole, leaves the earlier entries as they were.
    XmlDocument parsed;
    if (document.isEmpty() || !parseXmlText(document, parsed))
        return refuseStore();
    const QStringList suffixes{kFileEntry, kBeam1Entry, kBeam2Entry};
    const QStringList values{document, QString::number(qint64(m_member1.elementId)),
                             QString::number(qint64(m_member2.elementId))};
    // The earlier values are read before writing, so a failed store can put them back.
    QStringList earlier;
    for (const QString &suffix : suffixes)
        earlier << entry(suffix);
    for (int i = 0; i < suffixes.size(); ++i)
        utility->setProjectData(hostChars(m_hostKey + suffixes.at(i)), hostChars(values.at(i)));
    bool kept = true;
    // Each entry is read back and compared whole; the first mismatch ends the check.
    for (int i = 0; i < suffixes.size() && kept; ++i)
        kept = entry(suffixes.at(i)) == values.at(i);
    if (kept)
        return true;
    for (int i = 0; i < suffixes.size(); ++i) {
        // An entry that was empty before is removed rather than written back as empty text.
        if (earlier.at(i).isEmpty())
            utility->removeProjectData(hostChars(m_hostKey + suffixes.at(i)));
        else
            utility->setProjectData(hostChars(m_hostKey + suffixes.at(i)), hostChars(earlier.at(i)));
    }
    return refuseStore();
}

bool EskolBoxStudyConnect::refuseStore() const
{
    // The same text goes to the connections log and to the user.
    const QString text = m_translate->connectionNotStored.arg(m_hostKey);
    qCWarning(lcConnections).noquote() << text;
    reportToUser(text);
    return false;
}

bool EskolBoxStudyConnect::removeStoredEntries()
{
    if (ISyAPI3DUtilityController *utility = hostControllers().utility) {
        // All three entries are removed, whether or not each one exists.
        for (const QString &suffix : {kFileEntry, kBeam1Entry, kBeam2Entry})
            utility->removeProjectData(hostChars(m_hostKey + suffix));
    }
    return true;
}

QVector<SyElementId> EskolBoxStudyConnect::hostParts() const
{
    // Hidden parts are parts too: a connection whose parts the user hid keeps its design.
    QVector<SyElementId> parts;
    const HostControllers &host = hostControllers();
    const Configuration *settings = configuration();
    if (!host.elements || !host.attributes || !settings || m_hostKey.isEmpty())
        return parts;
    // Every element of the model is scanned, so the cost grows with the model. A part belongs to
    // the study when its connect attribute equals the host key. The empty-key return above keeps
    // elements with an empty attribute from being taken.
    const ISyAPI3DElementIDList *all = host.elements->getAllElementIds();
    const int attribute = settings->connectAttribute();
    for (int i = 0; i < all->count(); ++i) {
        if (hostText(host.attributes->getUserAttribute(all->at(i), attribute)) == m_hostKey)
            parts.append(all->at(i));
    }
    return parts;
}

QString EskolBoxStudyConnect::readStoredDocument() const
{
    ISyAPI3DUtilityController *utility = hostControllers().utility;
    if (!utility || m_hostKey.isEmpty())
        return QString();
    // With no parts left the stored document is removed first, so a connection whose parts are
    // gone reads back as empty.
    if (hostParts().isEmpty())
        utility->removeProjectData(hostChars(m_hostKey + kFileEntry));
    return entry(kFileEntry);
}

bool EskolBoxStudyConnect::reloadStoredDocument()
{
    XmlDocument document;
    // An empty or unparsable text gives false without any report.
    if (!parseXmlText(readStoredDocument(), document))
        return false;
    if (parseStoredDesign(document, StoredDesignUse::NewDesign))
        return true;
    // The study goes on without it: the user learns that the earlier design was left out.
    if (!m_storedDesignRefusal.isEmpty())
        reportToUser(m_translate->storedDesignNotSent.arg(m_hostKey));
    return false;
}

bool EskolBoxStudyConnect::restoreMembersFromHost(XmlDocument &document)
{
    // The members first, as far as they are left; the design is read for its removal, which
    // needs no check against them: a design refused would keep the joint angle the re-trim needs
    // from being read.
    m_member1.elementId = idFromText(entry(kBeam1Entry));
    m_member2.elementId = idFromText(entry(kBeam2Entry));
    measureMember(m_member1);
    measureMember(m_member2);
    parseStoredDesign(document, StoredDesignUse::Removal);
    return retrimJointMembers();
}

bool EskolBoxStudyConnect::deleteHostParts(bool removal)
{
    const QVector<SyElementId> parts = hostParts();
    const HostControllers &host = hostControllers();
    if (parts.isEmpty())
        return false;
    ISyAPI3DElementIDList *list = host.factory->createElementIdList();
    for (SyElementId part : parts)
        list->append(part);
    if (removal)
        host.elements->deletePartElements(list);
    else
        host.elements->deleteElements(list);
    return true;
}

bool EskolBoxStudyConnect::retrimJointMembers()
{
    const HostControllers &host = hostControllers();
    if (!host.elements || !host.geometry)
        return false;
    // The entry under the bare host key is split on underscores. With three parts, the first is
    // compared with True, the third is read as a length, and the second is not read here.
    const QStringList parts = entry(QString()).split(QLatin1Char('_'));
    const SyElementId a = m_member1.elementId;
    const SyElementId b = m_member2.elementId;
    // Members are lengthened back only when they no longer touch; members already in contact are
    // left as they are.
    if (parts.size() == 3 && !host.elements->checkContact(a, b)) {
        ISyAPI3DElementIDList *members = host.factory->createElementIdList();
        members->append(a);
        members->append(b);
        // This flag lets revertRetrim undo the change if the document is then refused.
        host.elements->prepareElementChange(members);
        m_membersRetrimmed = true;
        HostXYZ axis;
        host.geometry->getXAxis(a, &axis);
        // The third part is a length across the joint; over cos(jointAngle) it gives the length
        // along the member. 14 at 0.5 rad gives about 15.95.
        const double length = finiteNumber(parts.at(2)) / std::cos(m_jointAngle);
        ISyAPI3DElementIDList *first = host.factory->toElementIdList(a);
        // True moves the first member's start back along its x axis; any other text moves its end
        // forward by the same length.
        if (parts.at(0) == QLatin1String("True"))
            host.elements->moveStartPoint(first, HostXYZ{-axis.x * length, -axis.y * length, -axis.z * length});
        else
            host.elements->moveEndPoint(first, HostXYZ{axis.x * length, axis.y * length, axis.z * length});
    }
    // The result is whether the two members touch afterwards, re-trimmed or not.
    return host.elements->checkContact(a, b);
}

bool EskolBoxStudyConnect::deleteFromHost(XmlDocument &document)
{
    // Its result is not checked: the parts and entries go even if the members do not meet again.
    restoreMembersFromHost(document);
    // With removal set, the parts go through deletePartElements rather than deleteElements.
    deleteHostParts(true);
    removeStoredEntries();
    if (!m_storedDesignRefusal.isEmpty())
        reportToUser(m_translate->storedDesignNotReadOnDelete.arg(m_hostKey));
    return true;
}

bool EskolBoxStudyConnect::detachFromHost(const ISyAPI3DElementIDList *elements)
{
    removeStoredEntries();
    untagHostElements(elements);
    return true;
}

// ---- Exchange file ------------------------------------------------------------------------

bool EskolBoxStudyConnect::writePropTables(XmlDocument &document, XmlElement &parent)
{
    JointMember *members[] = {&m_member1, &m_member2};
    // At most two members are written, and only those the study holds.
    for (int k = 0; k < 2 && k < m_members.size(); ++k) {
        const EskolSteelSection *profile = catalogueEntry(m_members.at(k));
        // A member without a catalogue section gets no tables here and, in writePropMapSet, no
        // map.
        if (!profile)
            continue;
        members[k]->profileFamily = profileFamilyCode(profile->libraryTable());
        members[k]->catalogueProfile = profile->uniqueId();
        writeTables(document, parent, *members[k], 2 * k + 1);
    }
    return false;
}

bool EskolBoxStudyConnect::writePropMapSet(XmlDocument &document, XmlNode &parent)
{
    XmlElement set = document.createElement(xmlPropMapSet);
    set.setAttribute(xmlId, QStringLiteral("1"));
    set.setAttribute(xmlName, typeName());
    parent.appendChild(set);
    for (int k = 0; k < 2 && k < m_members.size(); ++k) {
        if (catalogueEntry(m_members.at(k)))
            writeMap(document, set, k + 1);
    }
    return true;
}

QString EskolBoxStudyConnect::readStudyXProperties(const QString &file)
{
    XmlDocument document;
    if (!readXmlFile(file, document))
        return QString();
    return applyConnectionDocument(document, true);
}

QString EskolBoxStudyConnect::applyCheckedDocument(XmlDocument &document, bool redo,
                                                  const std::function<void()> &buildParts)
{
    // A document that does not parse, or cannot be stored, undoes any re-trim this study made and
    // builds nothing.
    if (!parseConnectionDocument(document, true) || !storeConnectionInHost(document)) {
        revertRetrim();
        return QString();
    }
    // The refusals start empty, so only the parts refused while buildParts runs are reported.
    m_refusedParts.clear();
    buildParts();
    if (const HostControllers &host = hostControllers(); host.factory) {
        ISyAPI3DElementIDList *members = host.factory->createElementIdList();
        members->append(m_member1.elementId);
        // The same member given twice is tagged once.
        if (m_member2.elementId != m_member1.elementId)
            members->append(m_member2.elementId);
        tagHostElements(members);
    }
    // The members are tagged even when parts were refused; the refusal then gives an empty result
    // instead of REDO_ASS.
    if (!m_refusedParts.isEmpty()) {
        reportRefusedParts();
        return QString();
    }
    return redo ? QStringLiteral("REDO_ASS") : QString();
}

bool EskolBoxStudyConnect::keepPart(SyElementId id, const QString &part, ISyAPI3DElementIDList *made)
{
    return m_refusedParts.keep(id, part, made);
}

void EskolBoxStudyConnect::noteRefusedParts(const RefusedParts &parts)
{
    m_refusedParts.add(parts);
}

void EskolBoxStudyConnect::reportRefusedParts() const
{
    const QString text =
        m_translate->connectionPartsRefused.arg(m_hostKey, m_refusedParts.parts().join(QLatin1String(", ")));
    qCWarning(lcConnections).noquote() << m_uId << text;
    reportToUser(text);
}

QVector<int> EskolBoxStudyConnect::hostKeyAttributes() const
{
    const Configuration *settings = configuration();
    if (!settings)
        return {};
    return {settings->connectAttribute(), settings->exportIdAttribute()};
}

bool EskolBoxStudyConnect::refuseSelection(const QString &text) const
{
    askMessageBox(QMessageBox::Critical, m_translate->incorrectPartsSelection, text, QMessageBox::Ok,
                  QMessageBox::Ok);
    return false;
}

void EskolBoxStudyConnect::revertRetrim()
{
    // Only a re-trim this study made is reverted, and only once, because the flag is cleared
    // afterwards.
    if (!m_membersRetrimmed)
        return;
    if (ISyAPI3DElementController *elements = hostControllers().elements)
        elements->revertLastChange();
    m_membersRetrimmed = false;
}
