/*
 * Reads a load-case XML file into basic-case and combination definitions. read resets all state,
 * loads the document, checks that the root's first child is UserDefinition, and sends each
 * BasicCaseSet or LinearCombinationCaseSet child to its reader; other tags are skipped. The
 * readers take attributes with textual defaults and child-element texts with numeric defaults.
 * keywordValue turns keyword text into its list index, or records a warning and returns a
 * fallback.
 */
#include "eskol/LoadCaseInitFile.h"

#include "foundation/services/Latin1XmlFile.h"
#include "foundation/services/StringHelpers.h"
#include "foundation/vocabulary/ExchangeVocabulary.h"
#include "foundation/vocabulary/LoadCaseVocabulary.h"

#include <QHash>

namespace {

const QString kUserDefinition = QStringLiteral("UserDefinition");
const QString kTrue = QStringLiteral("True");

// Keywords in the order of their values (index = value).
const QStringList kNatures = {QStringLiteral("Permanent"), QStringLiteral("Exploitation"),
                              QStringLiteral("Wind"),      QStringLiteral("Snow"),
                              QStringLiteral("Thermique"), QStringLiteral("Seisme"),
                              QStringLiteral("Accidental")};
const QStringList kDurations = {QStringLiteral("Permanent"), QStringLiteral("LongTerm"),
                                QStringLiteral("MediumTerm"), QStringLiteral("ShortTerm")};
// Category 0 (none) has no keyword: any other text reads as 0 without a warning.
const QStringList kCategories = {QString(),
                                 QStringLiteral("CategoryA"),   QStringLiteral("CategoryB"),
                                 QStringLiteral("CategoryC"),   QStringLiteral("CategoryD"),
                                 QStringLiteral("CategoryE"),   QStringLiteral("CategoryF"),
                                 QStringLiteral("CategoryG"),   QStringLiteral("CategoryH"),
                                 QStringLiteral("SnowHLT1000"), QStringLiteral("SnowHGT1000")};
// Index = combination type; empty where no keyword names the type.
const QStringList kCombinationTypes = {
    QStringLiteral("ELU-STR"), QStringLiteral("ELU-Accidental"), QStringLiteral("ELU-Fire"),
    QStringLiteral("ELU-Seism"), QStringLiteral("ELS-UINST"), QStringLiteral("ELS-UFIN"),
    QString(),           QStringLiteral("ELS-GPhase1"),   QString(),
    QStringLiteral("ELS-CR"),    QStringLiteral("ELS-FR"),    QStringLiteral("ELS-QPFIN"),
    QStringLiteral("ELS-QPINST"), QString(),              QString(),
    QStringLiteral("ELS-QP")};

bool boolAttribute(const XmlElement &element, const QString &name, const QString &defaultText)
{
    // The comparison is exact, so "true" or "TRUE" reads as false.
    return element.attribute(name, defaultText) == kTrue;
}

int intAttribute(const XmlElement &element, const QString &name)
{
    // A missing attribute reads as 0, and so does non-numeric text, because toInt then returns 0.
    return element.attribute(name, QStringLiteral("0")).toInt();
}

// The children of an element by tag; a tag that occurs twice keeps its last text.
QHash<QString, QString> childTexts(const XmlElement &element)
{
    QHash<QString, QString> texts;
    for (XmlElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        texts.insert(child.tagName(), child.text());
    return texts;
}

int intValue(const QHash<QString, QString> &texts, const QString &tag, int defaultValue)
{
    // A tag that is present but not numeric gives 0, not the default: <GroupId>x</GroupId> gives
    // 0, while a missing GroupId gives 1.
    return texts.contains(tag) ? texts.value(tag).toInt() : defaultValue;
}

double doubleValue(const QHash<QString, QString> &texts, const QString &tag, double defaultValue)
{
    return texts.contains(tag) ? finiteNumber(texts.value(tag)) : defaultValue;
}

} // namespace

bool LoadCaseInitFile::read(const QString &path)
{
    // The path is set first so that warnings name it. Everything else is cleared, so a failed read
    // leaves empty definitions.
    m_path = path;
    m_basicCases.clear();
    m_combinations.clear();
    m_warnings.clear();
    m_error.clear();
    XmlDocument document;
    if (!readXmlFile(path, document, &m_error))
        return false;
    // The first child node is tested, not the first element, so a leading comment or text node
    // also fails the check.
    const XmlElement definitions = document.documentElement().firstChild().toElement();
    if (definitions.tagName() != kUserDefinition) {
        m_error = path + QStringLiteral(" does not start with ") + kUserDefinition;
        return false;
    }
    for (XmlElement child = definitions.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName() == xmlBasicCaseSet)
            m_basicCases.append(readBasicCase(child));
        else if (child.tagName() == xmlLinearCombinationCaseSet)
            m_combinations.append(readCombination(child));
    }
    return true;
}

int LoadCaseInitFile::keywordValue(const QStringList &keywords, const QString &text, int unknown,
                                   const QString &field)
{
    // Empty text skips the lookup, so the empty entries in kCombinationTypes never match. For
    // example, "Snow" in kNatures gives 3; "Neige" gives a warning and the fallback.
    const int index = text.isEmpty() ? -1 : keywords.indexOf(text);
    if (index >= 0)
        return index;
    // The three-string arg fills %1 to %3; the chained arg then fills %4 with the fallback, for
    // example: file.xml: unknown nature "Neige", read as 6.
    m_warnings << QStringLiteral("%1: unknown %2 \"%3\", read as %4").arg(m_path, field, text).arg(unknown);
    return unknown;
}

LoadCaseDefinition LoadCaseInitFile::readBasicCase(const XmlElement &element)
{
    // Nature, duration and category are only set when their tags are present; otherwise they keep
    // the definition's own defaults.
    LoadCaseDefinition d;
    d.caseSetId = intAttribute(element, xmlCaseSetId);
    d.name = element.attribute(xmlName);
    d.shortcut = element.attribute(xmlShortcut);
    d.isKEquivalent = boolAttribute(element, xmlIsKEquivalent, QStringLiteral("False"));
    const QHash<QString, QString> texts = childTexts(element);
    d.groupId = intValue(texts, xmlGroupId, 1);
    d.groupDefaultNature = texts.value(xmlGroupDefaultNature);
    d.groupName = texts.value(xmlGroupName);
    d.groupType = texts.value(xmlGroupType);
    d.idPropMapSet = intValue(texts, QStringLiteral("IdPropMapSet"), 1);
    d.idBCMapSet = intValue(texts, QStringLiteral("IdBCMapSet"), 1);
    d.idLoadMapSet = intValue(texts, QStringLiteral("IdLoadMapSet"), 1);
    if (texts.contains(xmlNature))
        d.nature = keywordValue(kNatures, texts.value(xmlNature), 6, QStringLiteral("nature"));
    const QString duration = QStringLiteral("Duration");
    if (texts.contains(duration))
        d.duration = keywordValue(kDurations, texts.value(duration), 4, QStringLiteral("duration"));
    const QString category = QStringLiteral("Category");
    if (texts.contains(category))
        d.category = qMax(0, kCategories.indexOf(texts.value(category)));
    d.psi0 = doubleValue(texts, QStringLiteral("Psi0"), 1.0);
    d.psi1 = doubleValue(texts, QStringLiteral("Psi1"), 1.0);
    d.psi2 = doubleValue(texts, QStringLiteral("Psi2"), 1.0);
    d.partLongTerm = doubleValue(texts, QStringLiteral("PartLongTerm"), 1.0);
    return d;
}

LoadCombinationDefinition LoadCaseInitFile::readCombination(const XmlElement &element)
{
    LoadCombinationDefinition d;
    d.caseSetId = intAttribute(element, xmlCaseSetId);
    d.name = element.attribute(xmlName);
    d.shortcut = element.attribute(xmlShortcut);
    d.filter = element.attribute(xmlFilter, QStringLiteral("LCAll"));
    d.autoKserToKu = boolAttribute(element, xmlAutoKserToKu, kTrue);
    d.autoLongTermElsUfin = boolAttribute(element, xmlAutoLongTermELSUFIN, kTrue);
    d.autoLongTermEluStr = boolAttribute(element, xmlAutoLongTermELUSTR, QStringLiteral("False"));
    d.autoLongTermPsi2EluStr = finiteNumber(element.attribute(xmlAutoLongTermPsi2ELUSTR, QStringLiteral("1.0")));
    d.autoFire = boolAttribute(element, xmlAutoFire, kTrue);
    d.isAutoUpdateLCs = boolAttribute(element, xmlIsAutoUpdateLCs, kTrue);
    d.isKEquivalent = boolAttribute(element, xmlIsKEquivalent, QStringLiteral("False"));
    d.simpleSuperposition = boolAttribute(element, xmlSimpleSuperposition, QStringLiteral("False"));
    const QHash<QString, QString> texts = childTexts(element);
    d.idPropMapSet = intValue(texts, QStringLiteral("IdPropMapSet"), 1);
    d.idPropMapSetShortTerm = intValue(texts, QStringLiteral("IdPropMapSetShortTerm"), 1);
    d.idPropMapSetLongTerm = intValue(texts, QStringLiteral("IdPropMapSetLongTerm"), 1);
    d.idBCMapSet = intValue(texts, QStringLiteral("IdBCMapSet"), 1);
    d.idGPhase1 = intValue(texts, QStringLiteral("IdGPhase1"), 1);
    d.idUfin = intValue(texts, QStringLiteral("IdUFIN"), 1);
    if (texts.contains(xmlCombinationType))
        d.combinationType = keywordValue(kCombinationTypes, texts.value(xmlCombinationType), 0,
                                         QStringLiteral("combination type"));
    // Auto-updated combinations return here, so their explicit Combination children are never
    // read.
    if (d.isAutoUpdateLCs)
        return d;
    // Each Combination element becomes a list of (case set id, factor) pairs; a Pair without a
    // CaseSetId gets id 0.
    for (XmlElement combination = element.firstChildElement(xmlCombination); !combination.isNull();
         combination = combination.nextSiblingElement(xmlCombination)) {
        ExplicitCombination pairs;
        for (XmlElement pair = combination.firstChildElement(xmlPair); !pair.isNull();
             pair = pair.nextSiblingElement(xmlPair))
            pairs.append({intAttribute(pair, xmlCaseSetId), finiteNumber(pair.text())});
        d.combinations.append(pairs);
    }
    return d;
}
