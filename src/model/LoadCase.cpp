/*
 * Gives each load case an id taken from the study's load-case counter and returns that id when the
 * case is destroyed. It also holds the shared helpers that append text and number elements.
 */
#include "model/LoadCase.h"

#include "model/StudyScope.h"

// m_counterId is declared before m_id, so it is initialised first and m_id can copy it.
LoadCase::LoadCase() : m_counterId(StudyScope::loadCaseCount.take()), m_id(m_counterId)
{
}

LoadCase::~LoadCase()
{
    // The counter id is returned, not m_id, so an id set from a file does not change what goes
    // back to the counter.
    StudyScope::loadCaseCount.giveBack(m_counterId);
}

void LoadCase::setMapSetIds(int idPropMapSet, int idBCMapSet)
{
    m_idPropMapSet = idPropMapSet;
    m_idBCMapSet = idBCMapSet;
}

void LoadCase::setNames(const QString &name, const QString &shortcut)
{
    m_name = name;
    m_shortcut = shortcut;
}

// Appends the element to the parent after its text is added, giving <tag>text</tag>.
void LoadCase::appendText(XmlDocument &document, XmlElement &parent, const QString &tag,
                          const QString &text)
{
    XmlElement element = document.createElement(tag);
    element.appendChild(document.createTextNode(text));
    parent.appendChild(element);
}

void LoadCase::appendNumber(XmlDocument &document, XmlElement &parent, const QString &tag,
                            int number)
{
    appendText(document, parent, tag, QString::number(number));
}
