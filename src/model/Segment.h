#pragma once

#include "foundation/services/XmlDocument.h"
#include "foundation/services/XmlElement.h"
#include <QString>

#include <array>

class Section;
class Vertex;

// One stretch of a variable section, from one node to another, with the dimensions at its start
// and, when they differ, at its end (up to three dimension sets). Held by value in its
// variable section; the nodes belong to the study.
class Segment
{
public:
    static constexpr int maxSections = 3;

    Segment(Vertex *start, Vertex *end);
    Segment(const Segment &) = default;
    Segment &operator=(const Segment &) = default;
    virtual ~Segment() = default;

    // Dimension set `index` (0 to 2) takes the section's width and height, and the sets up to
    // it are in use.
    void setDimensionsFromSection(const Section &section, int index);

    // <Segment LengthType Length><StandardProperties/><Section/>...</Segment> in metres; an
    // inactive segment writes nothing and answers false.
    bool writeXml(XmlDocument &document, XmlElement &parent, int sectionType,
                  const QString &definition, double thickness) const;

    int lengthType() const { return m_lengthType; }
    int sectionCount() const { return m_sectionCount; }
    Vertex *start() const { return m_start; }
    Vertex *end() const { return m_end; }
    void setEnd(Vertex *end) { m_end = end; }
    double width(int index) const { return m_widths.at(index); }
    double height(int index) const { return m_heights.at(index); }
    void setHeight(int index, double height) { m_heights.at(index) = height; }
    double length() const { return m_length; }
    void setLength(double length) { m_length = length; }
    bool isActive() const { return m_active; }
    void setActive(bool active) { m_active = active; }

private:
    int m_lengthType = 1;
    int m_sectionCount = 1;
    Vertex *m_start;
    Vertex *m_end;
    std::array<double, maxSections> m_widths{};
    std::array<double, maxSections> m_heights{};
    double m_length = 0.0;
    bool m_active = true;
};
