/*
 * Holds one stretch of a variable section with up to three width-height sets copied from sections.
 * It writes the stretch as a segment element, with the section type, definition and thickness
 * supplied by the caller for every set.
 */
#include "model/Segment.h"

#include "foundation/vocabulary/ExchangeVocabulary.h"
#include "foundation/vocabulary/MaterialVocabulary.h"
#include "model/PropertyWriters.h"
#include "model/Section.h"

Segment::Segment(Vertex *start, Vertex *end) : m_start(start), m_end(end) {}

void Segment::setDimensionsFromSection(const Section &section, int index)
{
    // An index outside 0 to 2 is ignored. Setting index 2 directly also counts set 1 as in use,
    // with the zero width and height it was initialised with.
    if (index < 0 || index >= maxSections)
        return;
    m_widths.at(index) = section.getWidth();
    m_heights.at(index) = section.getHeight();
    m_sectionCount = index + 1;
}

bool Segment::writeXml(XmlDocument &document, XmlElement &parent, int sectionType,
                       const QString &definition, double thickness) const
{
    if (!m_active)
        return false;
    XmlElement segment = document.createElement(xmlSegment);
    segment.setAttribute(xmlLengthType, QString::number(m_lengthType));
    // The stored length is in millimetres, so 2500 is written as 2.5.
    segment.setAttribute(xmlLength, sixDigitText(m_length * 0.001));
    parent.appendChild(segment);

    XmlElement properties = document.createElement(xmlStandardProperties);
    writeIntProp(document, properties, xmlSectionType, sectionType);
    writeStringProp(document, properties, xmlDefinitionType, definition);
    segment.appendChild(properties);

    // Both bounds are checked, so the loop never reads past the arrays.
    for (int set = 0; set < m_sectionCount && set < maxSections; ++set) {
        XmlElement dimensions = document.createElement(xmlSection);
        writeSectionDimensions(document, dimensions, sectionType, m_widths.at(set),
                               m_heights.at(set), thickness);
        segment.appendChild(dimensions);
    }
    return true;
}
