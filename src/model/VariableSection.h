#pragma once

#include "model/EdgeRef.h"
#include "model/PropTable.h"
#include "model/Segment.h"

#include <QVector>

// The section of a member whose height changes along its length: a chain of segments. Every
// variable section is a table of its own.
class VariableSection : public PropTable
{
public:
    VariableSection() = default;
    ~VariableSection() override = default;

    bool writeXml(XmlDocument &document, XmlElement &parent) override;
    bool writeReference(XmlDocument &document, XmlElement &parent) override;
    void readFromHost(ISyAPI3DControllerFactory *factory, SyElementId element) override;
    // Never shared: always null.
    PropTable *findEqual(QVector<PropTable *> tables) override;

    void addSegment(const Segment &segment) { m_segments.append(segment); }
    const QVector<Segment> &segments() const { return m_segments; }

    int sectionType() const { return m_sectionType; }
    void setSectionType(int type) { m_sectionType = type; }
    bool isRound() const { return m_sectionType == 2 || m_sectionType == 4; }
    bool isManual() const { return m_manual != 0; }
    double thickness() const { return m_thickness; }
    void setThickness(double thickness) { m_thickness = thickness; }

    // The first width of the first segment; 0 without segments.
    double firstWidth() const;
    // The mean of the segments' heights (a segment's first height, or the mean of its first two);
    // 0 without segments.
    double meanHeight() const;
    // Same type, definition, thickness and segment chain (nodes, length type, dimension sets and
    // heights within the single-precision 1e-5); widths take no part.
    bool isSameAs(const VariableSection &other) const;

    // Joins the segments into runs that each end at an exported node, so that every written
    // segment goes from one analysis node to the next; a run's length is summed over the
    // member's edges from its start to its end. Segments after the last exported end stay
    // inactive.
    void mergeSegmentsAtExportedVertices(const QVector<EdgeRef> &edges);

private:
    QVector<Segment> m_segments;
    int m_sectionType = 3;
    int m_manual = 1;
    double m_thickness = 0.0;
};
