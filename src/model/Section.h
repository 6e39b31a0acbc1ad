#pragma once

#include "catalogue/SteelSectionCatalogue.h"
#include "model/PropTable.h"

#include <QString>
#include <QVector>

class SteelSectionIndex;

// A member's constant cross-section: a rectangle, square or circle measured on the host
// element, a steel profile of the analysis program's library known by its name, or a section
// with a wall thickness made when two members are fused. As a height sample along a variable
// element it also carries the stretch it describes (position to end position, height to end
// height).
class Section : public PropTable
{
public:
    enum Type {
        NotSet = 0,
        Square = 1,
        Circular = 2,
        Rectangular = 3,
        LibraryProfile = 5,
        WallThickness = 301,
    };

    // kind: 0 in frame studies, 1 in express studies.
    explicit Section(int kind);
    // The kind, dimensions, definition and name of the source with another type; for a
    // wall-thickness section `value` is the wall thickness.
    Section(const Section &source, int type, double value);
    ~Section() override;

    bool writeXml(XmlDocument &document, XmlElement &parent) override;
    bool writeReference(XmlDocument &document, XmlElement &parent) override;
    // Measures and names the section from the element; a section whose type is set stays.
    void readFromHost(ISyAPI3DControllerFactory *factory, SyElementId element) override;
    PropTable *findEqual(QVector<PropTable *> tables) override;

    // Attaches the catalogue entry of the profile name (the section then is a library one);
    // without an entry, the hollow round ("RS...") and rectangular ("VKS...", "FS...",
    // "BFS...") families are written with their dimensions. False, and nothing changed, for any
    // other name without entry.
    bool resolveLibraryProfile(const SteelSectionIndex &catalogue);

    int kind() const { return m_kind; }
    int sectionType() const { return m_sectionType; }
    bool isManual() const { return m_manual != 0; }
    const QString &name() const { return m_name; }
    const EskolSteelSection *libraryProfile() const { return m_libraryProfile; }
    bool isRound() const { return m_sectionType == Circular || m_sectionType == 4; }

    double getWidth() const { return m_b; }
    double getHeight() const { return m_h; }
    void setHeight(double h) { m_h = h; }
    double getHeightEnd() const { return m_hEnd; }
    void setHeightEnd(double h) { m_hEnd = h; }
    double getThickness() const { return m_e; }
    void swapWidthHeight();

    HostXYZ position() const { return m_position; }
    void setPosition(const HostXYZ &position) { m_position = position; }
    HostXYZ endPosition() const { return m_endPosition; }
    void setEndPosition(const HostXYZ &position) { m_endPosition = position; }

private:
    double m_b = 0.0;
    double m_e = 0.0;
    double m_h = 0.0;
    double m_hEnd = 0.0;
    HostXYZ m_position;
    HostXYZ m_endPosition;
    int m_manual = 1;
    int m_sectionType = NotSet;
    int m_kind;
    QString m_name;
    EskolSteelSection *m_libraryProfile = nullptr;
};

// a's position before b's by the point order (x, then y, with a dead band of 0.01, then z).
bool sectionPositionLess(const Section *a, const Section *b);

// The dimensions of a section or segment in metres: "d" for a circular one, else "b", "h"
// unless square, and "e" (the thickness) for a wall-thickness one.
void writeSectionDimensions(XmlDocument &document, XmlElement &parent, int type, double width,
                            double height, double thickness);

// A number as the section names and segment lengths write it: the shorter of fixed and exponent
// notation with six significant digits ("6.25", "1e+07").
QString sixDigitText(double value);
