// The fastener definition of a timber joint, read from the program's working copy of the
// project: the study's P_MembersProperties, P_OrganType and P_OrganDistribution groups.

#include "connections/StudyConnect_Wood_Organs.h"

#include "connections/ConnectionTables.h"
#include "connections/ConnectionsLogging.h"
#include "connections/DocumentValues.h"
#include "eskol/EskolBoxProject.h"
#include "foundation/services/AnalysisProgram.h"
#include "foundation/services/StringHelpers.h"
#include "foundation/services/VLXML.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/ExchangeVocabulary.h"
#include "projectdata/DataProject.h"

#include "model/Material.h"

namespace {

// A value as the steel studies read theirs: without the layout around it, which the reader keeps
// beside a comment or an instruction ("\n    <!--c-->T_RODS").
QString text(const VLXMLNode &group, const QString &name)
{
    return withoutXmlBlanks(group.child(name).text());
}

double real(const VLXMLNode &group, const QString &name)
{
    return finiteNumber(text(group, name));
}

double millimetres(const VLXMLNode &group, const QString &name)
{
    return boundedMillimetres(real(group, name));
}

} // namespace

bool StudyConnect_Wood_Organs::readOrganData()
{
    const DataProject *data = dataProject();
    const QString path = data ? findEskolWorkingCopy(data->getAnalysisProjectName()) : QString();
    VLXMLNode root;
    if (!path.isEmpty()) {
        VLXML reader(QStringLiteral("xml"), QString());
        reader.setFileType(QStringLiteral("ixa"));
        reader.setFilePath(path);
        root = reader.read();
    }
    // Read apart from the study: a refused definition leaves the study's values as they were.
    OrganReading reading{m_organs, m_member1, m_member2, m_member1Angle, m_member2Angle, DocumentValues()};
    bool found = false;
    for (const VLXMLNode &study : root.child(QStringLiteral("Project")).children) {
        if (study.tag != QLatin1String("Study") || !isWorkingCopyName(study.attribute(xmlUId)))
            continue;
        found = true;
        const VLXMLNode groups = study.child(QStringLiteral("Data")).child(QStringLiteral("PGData"));
        if (groups.hasChild(QStringLiteral("P_MembersProperties")))
            readMembers(groups.child(QStringLiteral("P_MembersProperties")), reading);
        if (groups.hasChild(QStringLiteral("P_OrganType")))
            readOrganType(groups.child(QStringLiteral("P_OrganType")), reading.organs);
        if (groups.hasChild(QStringLiteral("P_OrganDistribution")))
            readDistribution(groups.child(QStringLiteral("P_OrganDistribution")), reading);
    }
    // Without the study there is nothing to place: the defaults are no design. Only the design
    // the program has just made needs the data; a stored joint read for a new design or for its
    // removal goes on without it.
    if (!found) {
        qCWarning(lcConnections).noquote() << "no fastener data for" << m_uId << "in the working copy" << path;
        if (!readingStoredDesign())
            reportToUser(m_translate->fastenerDataNotFound.arg(m_uId));
        return false;
    }
    // A removal has measured no face: the grid then meets the sane bounds alone.
    const QString refusal =
        reading.values.refusal().isEmpty() ? fastenerRefusal(reading.organs) : reading.values.refusal();
    if (!refusal.isEmpty())
        return refuseDocument(refusal);
    m_organs = reading.organs;
    m_member1 = reading.member1;
    m_member2 = reading.member2;
    m_member1Angle = reading.angle1;
    m_member2Angle = reading.angle2;
    return true;
}

bool StudyConnect_Wood_Organs::isWorkingCopyName(const QString &name) const
{
    if (name == m_uId)
        return true;
    // Before the study is named, the working copy holds the joint's earlier study under the
    // UId and its index ("_0").
    const QString indexed = m_uId + QLatin1Char('_');
    if (!m_idSuffix.isEmpty() || !name.startsWith(indexed) || name.size() == indexed.size())
        return false;
    bool number = false;
    name.midRef(indexed.size()).toUInt(&number);
    return number;
}

void StudyConnect_Wood_Organs::readMembers(const VLXMLNode &group, OrganReading &reading) const
{
    struct Side
    {
        QString prefix;
        WoodMemberProperties *properties;
        JointMember *member;
        double *angle;
    };
    for (const Side &side : {Side{QStringLiteral("p1_"), &reading.organs.member1, &reading.member1, &reading.angle1},
                             Side{QStringLiteral("p2_"), &reading.organs.member2, &reading.member2, &reading.angle2}}) {
        side.properties->libraryTable = libraryTableCode(text(group, side.prefix + QStringLiteral("Wood_LibraryTable")));
        side.properties->grade = text(group, side.prefix + QStringLiteral("Wood_UniqueId"));
        side.properties->nodePosition = nodePositionCode(text(group, side.prefix + QStringLiteral("Node_Position")));
        *side.angle = real(group, side.prefix + QStringLiteral("Angle"));
        side.properties->sectionType = sectionNodeTypeCode(text(group, side.prefix + QStringLiteral("TypeSection")));
        side.member->width = millimetres(group, side.prefix + QStringLiteral("b"));
        side.member->height = millimetres(group, side.prefix + QStringLiteral("h"));
    }
}

void StudyConnect_Wood_Organs::readOrganType(const VLXMLNode &group, WoodOrganRecord &organs) const
{
    organs.organType = organTypeCode(text(group, QStringLiteral("p1_Organ_Type")));
    organs.boltDiameter = boltDiameter(text(group, QStringLiteral("p1_Bolt_Dref")));
    organs.boltClass = boltClassCode(text(group, QStringLiteral("p1_Bolt_Class")));
    organs.organReference = text(group, organReferenceElement(organs.organType));
    if (organs.organType == OrganRods)
        organs.rodClass = text(group, QStringLiteral("p1_Rod_Class"));
}

void StudyConnect_Wood_Organs::readDistribution(const VLXMLNode &group, OrganReading &reading) const
{
    WoodOrganRecord &organs = reading.organs;
    DocumentValues &values = reading.values;
    const auto length = [&](const QString &name, double current) {
        return values.length(name, text(group, name), LengthKind::Offset, current);
    };
    const auto count = [&](const QString &name, int current) {
        return values.count(name, text(group, name), 1, current);
    };
    organs.distributionMode = distributionModeCode(text(group, QStringLiteral("p1_Distrib_Mode")));
    // The grid stands on the joint origin: a centre the group does not give keeps its value.
    const auto centre = [&](const QString &name, double current) {
        return group.hasChild(name) ? length(name, current) : current;
    };
    organs.centreX = centre(QStringLiteral("p1_Center_X"), organs.centreX);
    organs.centreZ = centre(QStringLiteral("p1_Center_Z"), organs.centreZ);
    organs.distributionType = distributionTypeCode(text(group, QStringLiteral("p1_Distrib_Type")));
    organs.countAlongX = count(QStringLiteral("p1_Distrib_Nr"), organs.countAlongX);
    organs.countAlongZ = count(QStringLiteral("p1_Distrib_Nc"), organs.countAlongZ);
    // A spacing either way: the span check measures the line it gives against the face.
    organs.spacingX = length(QStringLiteral("p1_Distrib_d1"), organs.spacingX);
    organs.spacingZ = length(QStringLiteral("p1_Distrib_d2"), organs.spacingZ);
}
