/*
 * Reads a parsed project tree into a flat list of study entries. Each Study under Project, apart
 * from the general hypotheses, yields an entry with a capitalised name, its UId, its type and a
 * sub-type found in its text. A 2D or 3D frame first adds its DetailStudies children, giving each
 * a compound uid and recording its index and parent in nested. studyShortName then trims such
 * names for display.
 */
#include "ui/mainwindow/WorkingCopyStudies.h"

#include "foundation/services/VLXMLNode.h"

#include <QStringList>

namespace {

const QString kStudy = QStringLiteral("Study");
const QString kGeneralHypothesis = QStringLiteral("GHSnowWindSeism");
const QString kFrame2D = QStringLiteral("ETecto2D");
const QString kFrame3D = QStringLiteral("ETecto3D");

QString capitalised(QString name)
{
    // Guards the empty name, since indexing its first character would be invalid.
    if (!name.isEmpty())
        name[0] = name.at(0).toUpper();
    return name;
}

QString firstContained(const QString &text, std::initializer_list<const char *> codes)
{
    // Candidates are tried in list order, and the first one found wins. For a ridge whose text
    // holds both "T_NOUE" and "T_ARETIER", the result is "T_NOUE".
    for (const char *code : codes) {
        const QString candidate = QString::fromLatin1(code);
        if (text.contains(candidate))
            return candidate;
    }
    return QString();
}

QString subTypeOf(const QString &type, const QString &text)
{
    if (type == QLatin1String("WStrRidge"))
        return firstContained(text, {"T_ARBA", "T_NOUE", "T_ARETIER"});
    if (type == kFrame2D)
        return firstContained(text, {"2DHorizontalExpress", "2DVerticalExpress", "2DGeneral"});
    if (type == kFrame3D)
        return firstContained(text, {"3DMembers", "3DPlates"});
    return QString();
}

void readNested(const VLXMLNode &frame, const QString &suffix, WorkingCopyStudies &studies)
{
    const QString parentUid = frame.attribute(QStringLiteral("UId"));
    const VLXMLNode details = frame.child(QStringLiteral("DetailStudies"));
    for (const VLXMLNode &study : details.children) {
        if (study.tag != kStudy)
            continue;
        StudyEntry entry;
        entry.name = capitalised(study.attribute(QStringLiteral("Name")) + suffix);
        // The child's uid is qualified by its frame's, so for example parent "12" and child "3"
        // give "12:3".
        entry.uid = parentUid + QLatin1Char(':') + study.attribute(QStringLiteral("UId"));
        entry.type = study.attribute(QStringLiteral("Id"));
        // Taken before the append, this size is the index the nested entry is about to get. Nested
        // entries get no sub-type.
        studies.nested.append({static_cast<int>(studies.entries.size()), parentUid});
        studies.entries.append(entry);
    }
}

} // namespace

WorkingCopyStudies WorkingCopyStudies::read(const VLXMLNode &root)
{
    WorkingCopyStudies studies;
    // An empty root, meaning no attributes and no children, yields no entries.
    if (root.attributes.isEmpty() && root.children.isEmpty())
        return studies;
    const VLXMLNode project = root.child(QStringLiteral("Project"));
    for (const VLXMLNode &study : project.children) {
        const QString type = study.attribute(QStringLiteral("Id"));
        if (study.tag != kStudy || type == kGeneralHypothesis)
            continue;
        if (type == kFrame2D || type == kFrame3D)
            readNested(study, type == kFrame2D ? QStringLiteral(" (2D)") : QStringLiteral(" (3D)"), studies);
        StudyEntry entry;
        entry.name = capitalised(study.attribute(QStringLiteral("Name")));
        entry.uid = study.attribute(QStringLiteral("UId"));
        entry.subType = subTypeOf(type, study.text());
        entry.type = type;
        studies.entries.append(entry);
    }
    return studies;
}

QString studyShortName(const QString &name)
{
    if (name.startsWith(QLatin1String("SJnt"))) {
        QStringList parts = name.split(QLatin1Char('_'));
        // Joint names drop their first segment, so "SJntX_a_b" gives "a_b"; a joint name with no
        // underscore gives an empty string.
        parts.removeFirst();
        return parts.join(QLatin1Char('_'));
    }
    const int underscore = name.indexOf(QLatin1Char('_'));
    if (underscore >= 0)
        return name.left(underscore);
    // Other names keep what comes before the first underscore, or else what comes before " (", so
    // "Roof (2D)" gives "Roof".
    const int bracket = name.indexOf(QLatin1String(" ("));
    return bracket >= 0 ? name.left(bracket) : name;
}
