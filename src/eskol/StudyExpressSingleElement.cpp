/*
 * Shared steps of the express studies built on one picked element: picking the element and an
 * optional second one, taking its id, and confirming the supports. Callers run
 * selectElementAndLoadWidth (or updateSlopedElement, which wraps it) before confirmSupports,
 * because both the slope and the supports read m_id.
 */
#include "eskol/StudyExpressSingleElement.h"

#include "foundation/host/ElementKinds.h"
#include "foundation/host/ElementPicking.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/ExchangeVocabulary.h"
#include "foundation/vocabulary/StudyTypes.h"
#include "foundation/widgets/StatusLineAndMessageBox.h"
#include "geometry/ElementMeasures.h"
#include "model/HostControllers.h"

#include <QMessageBox>

namespace {

constexpr int kFewestSupports = 2;
constexpr int kMostSupports = 8;

// Lets every step accept a null cancellation pointer.
void setFlag(bool *flag, bool value)
{
    if (flag)
        *flag = value;
}

} // namespace

bool StudyExpressSingleElement::computeSpans()
{
    return computeBeamSpans();
}

bool StudyExpressSingleElement::writePropTables(XmlDocument &document, XmlElement &parent)
{
    // Calls EskolBoxStudy's version directly rather than the immediate base class's.
    return EskolBoxStudy::writePropTables(document, parent);
}

bool StudyExpressSingleElement::writePropMapSet(XmlDocument &, XmlNode &)
{
    return true;
}

bool StudyExpressSingleElement::selectElementAndLoadWidth(const QString &prompt, bool *cancelled,
                                                          SyElementId *second)
{
    ISyAPI3DControllerFactory *factory = hostControllers().factory;
    bool userCancelled = false;
    const ISyAPI3DElementIDList *picked = promptSelectElements(
        factory, prompt + m_translate->hintPartAndLoadingWidth, m_logView, &userCancelled, 1, 2, true, nullptr);
    // When the pick comes back empty without a cancel, the method returns false with the flag left
    // false.
    setFlag(cancelled, userCancelled);
    if (userCancelled || isElementListEmpty(picked))
        return false;
    takeElement(picked->at(0));
    *second = picked->count() > 1 ? picked->at(1) : 0;
    if (*second != 0)
        m_loadWidth = elementSpacing(factory, m_id, *second);
    return true;
}

bool StudyExpressSingleElement::updateSlopedElement(const QString &prompt, bool *cancelled)
{
    SyElementId second = 0;
    if (!selectElementAndLoadWidth(prompt, cancelled, &second))
        return false;
    // Read after the pick, because elementSlope uses the m_id that takeElement set.
    m_slope = elementSlope(hostControllers().factory, m_id);
    return confirmSupports(cancelled);
}

void StudyExpressSingleElement::takeElement(SyElementId element)
{
    m_id = element;
    // For element 42 this gives the type's name followed by "_42".
    setUId(studyTypeName(m_type) + QLatin1Char('_') + QString::number(m_id));
    buildElementLabel(m_id);
}

bool StudyExpressSingleElement::confirmSupports(bool *cancelled)
{
    ISyAPI3DControllerFactory *factory = hostControllers().factory;
    const ISyAPI3DElementIDList *proposed = defaultSupports();
    if (proposed->count() == 0) {
        // Nothing to pick from: the study ends, and the user is told why (he stopped nothing).
        setFlag(cancelled, false);
        askMessageBox(QMessageBox::Critical, m_translate->simpleElementExportTitle, m_translate->noDefaultSupport,
                      QMessageBox::Ok, QMessageBox::Ok, nullptr);
        return false;
    }
    bool userCancelled = false;
    ISyAPI3DElementIDList *supports = promptSelectElements(factory, m_translate->adjustDefaultSupports, m_logView,
                                                           &userCancelled, 0, 0, false, proposed);
    setFlag(cancelled, userCancelled);
    if (userCancelled)
        return false;
    computeSupports(supports);
    // A count of 1 gives missingSupport and 9 gives tooManySupports; counts 2 to 8 pass.
    const QString problem = m_supportCount < kFewestSupports ? m_translate->missingSupport
                            : m_supportCount > kMostSupports ? m_translate->tooManySupports
                                                             : QString();
    if (!problem.isEmpty()) {
        askMessageBox(QMessageBox::Critical, m_translate->simpleElementExportTitle, problem, QMessageBox::Ok,
                      QMessageBox::Ok, nullptr);
        return false;
    }
    // Added only once every check has passed, so a rejected element never joins the study's
    // elements.
    m_studyElements->append(m_id);
    return true;
}

XmlElement StudyExpressSingleElement::appendConstruction(XmlDocument &document, XmlElement &study)
{
    XmlElement construction = document.createElement(xmlConstruction);
    study.appendChild(construction);
    // Returned so that the caller can fill it after it has been attached.
    return construction;
}
