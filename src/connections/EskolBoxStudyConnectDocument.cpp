// The frame of the result document the analysis program writes for a connection study, and the
// haunch lengths read from its working copy of the project.

#include "connections/EskolBoxStudyConnect.h"

#include "connections/ConnectionsLogging.h"
#include "connections/DocumentValues.h"
#include "eskol/EskolBoxProject.h"
#include "foundation/services/AnalysisProgram.h"
#include "foundation/services/StringHelpers.h"
#include "foundation/services/VLXML.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/ExchangeVocabulary.h"
#include "foundation/widgets/StatusLineAndMessageBox.h"
#include "projectdata/DataProject.h"

#include <QMessageBox>

namespace {

const QString kRoot = QStringLiteral("VizarudAveRevir");
const QString kFamily = QStringLiteral("Family");
const QString kHaunch = QStringLiteral("Haunch");
const QString kHaunchVersion = QStringLiteral("6.3.1.0");
constexpr double kShortestHaunch = 100.0;
constexpr double kDefaultHaunch = 1025.0;

// The element of the working copy that holds the haunch length of a side.
QString haunchLengthName(bool lower)
{
    return lower ? QStringLiteral("Haunch_Dn_lj") : QStringLiteral("Haunch_Up_lj");
}

// A value of the document as a code, a name or a number: without the layout around it. An earlier
// writer indented a value that had a comment or an instruction beside it ("\n   <!--c-->S 355"),
// and the reader keeps those blanks as text.
QString storedValue(const XmlElement &value)
{
    return withoutXmlBlanks(value.text());
}

// The value of the child named so (its Name attribute); null when there is none.
QString namedValue(const XmlElement &table, const QString &name)
{
    for (XmlElement value = table.firstChildElement(); !value.isNull(); value = value.nextSiblingElement()) {
        if (value.attribute(xmlName) == name)
            return storedValue(value);
    }
    return QString();
}

} // namespace

bool EskolBoxStudyConnect::readResultDocument(XmlDocument &document, bool check)
{
    const XmlElement root = document.documentElement();
    if (root.isNull() || root.tagName() != kRoot || root.attribute(xmlType) != typeName())
        return false;
    bool dimensionsSeen = false;
    m_documentValues.clear();
    for (XmlElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName() == xmlInternalDimensions) {
            dimensionsSeen = true;
            startDimensions();
            for (XmlElement value = child.firstChildElement(); !value.isNull(); value = value.nextSiblingElement()) {
                const QString name = value.attribute(xmlName);
                if (!readDimension(name, storedValue(value)))
                    qCDebug(lcConnections).noquote() << value.tagName() << name << "Not tracked";
            }
        } else if (child.tagName() == xmlPropTable) {
            const QString id = child.attribute(xmlId);
            const QString family = namedValue(child, kFamily);
            const QString name = namedValue(child, xmlName);
            if (child.attribute(xmlType) == QLatin1String("Material"))
                readMaterialTable(id, family, name);
            else if (child.attribute(xmlType) == QLatin1String("Section"))
                readSectionTable(id, family, name);
        }
    }
    finishDocument();
    if (!dimensionsSeen)
        return false;
    QString refusal = m_documentValues.refusal();
    if (refusal.isEmpty())
        refusal = documentRefusal();
    // The removal builds nothing: whether the parts would still stand on what is left of the
    // members, or on their plates, is no question of its own.
    if (refusal.isEmpty() && !readingForRemoval())
        refusal = placementRefusal();
    if (!refusal.isEmpty())
        return refuseDocument(refusal);
    if (check && !documentFitsMembers()) {
        askMessageBox(QMessageBox::Critical, m_translate->conflictingConnectorTitle,
                      m_translate->profilesDifferInSylvorAndEskol, QMessageBox::Ok, QMessageBox::Ok);
        return false;
    }
    acceptDocument();
    return true;
}

bool EskolBoxStudyConnect::refuseDocument(const QString &reason) const
{
    qCWarning(lcConnections).noquote() << m_uId << reason;
    if (!readingStoredDesign())
        reportToUser(reason);
    else if (m_storedDesignRefusal.isEmpty())
        m_storedDesignRefusal = reason;
    return false;
}

bool EskolBoxStudyConnect::parseStoredDesign(XmlDocument &document, StoredDesignUse use)
{
    m_storedDesignRefusal.clear();
    m_storedDesignUse = use;
    const bool read = parseConnectionDocument(document, false);
    m_storedDesignUse.reset();
    return read;
}

void EskolBoxStudyConnect::applyHaunchRule(double &upper, double &lower, bool upperHaunch, bool lowerHaunch)
{
    const VersionNumber installed = m_project ? *m_project->installedVersion() : installedAnalysisVersion();
    if ((upperHaunch || lowerHaunch) && installed < VersionNumber::parse(kHaunchVersion)) {
        upper = workingCopyHaunch(false);
        lower = workingCopyHaunch(true);
    }
    for (double *length : {&upper, &lower}) {
        if (*length < kShortestHaunch)
            *length = kDefaultHaunch;
    }
}

double EskolBoxStudyConnect::workingCopyHaunch(bool lower)
{
    const std::optional<QString> text = haunchText(lower);
    if (!text)
        return 0.0;
    return m_documentValues.length(haunchLengthName(lower), *text, LengthKind::Distance, 0.0);
}

double EskolBoxStudyConnect::readHaunch(bool lower) const
{
    return finiteNumber(haunchText(lower).value_or(QString()));
}

std::optional<QString> EskolBoxStudyConnect::haunchText(bool lower) const
{
    const DataProject *data = dataProject();
    const QString path = data ? findEskolWorkingCopy(data->getAnalysisProjectName()) : QString();
    if (path.isEmpty())
        return std::nullopt;
    const VLXMLNode root = VLXML(QStringLiteral("ixa"), path).read();
    const QString name = haunchLengthName(lower);
    std::optional<QString> length;
    for (const VLXMLNode &study : root.child(QStringLiteral("Project")).children) {
        if (study.tag != QLatin1String("Study") || study.attribute(xmlUId) != m_uId)
            continue;
        const VLXMLNode configuration =
            study.child(QStringLiteral("Data")).child(QStringLiteral("PGData")).child(QStringLiteral("Configuration"));
        const QString type = configuration.child(lower ? QStringLiteral("BStiff_Dn_Type") : QStringLiteral("BStiff_Up_Type")).text();
        if (withoutXmlBlanks(type) != kHaunch)
            continue;
        length = configuration.hasChild(name) ? std::optional<QString>(configuration.child(name).text()) : std::nullopt;
    }
    return length;
}
