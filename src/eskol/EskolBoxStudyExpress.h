#pragma once

// The branch of the studies that hand the analysis program one element as a continuous beam,
// a truss to work on or a bracing wall. It owns one section and one material, the element's
// support nodes and spans, and writes them as the children of the study's construction. It
// measures the element in its local frame (LocalFrame): the host's elements never move.

#include "eskol/EskolBoxStudy.h"
#include "foundation/host/HostPoints.h"
#include "geometry/LocalFrame.h"

#include <QVector>

class Material;
class Section;

class EskolBoxStudyExpress : public EskolBoxStudy
{
    Q_OBJECT

public:
    // Adds a section of kind 1 and a material of the configured default grade to the tables.
    EskolBoxStudyExpress(EskolBoxProject *project, int type, quint64 id, const QString &label,
                         const QString &version, const QString &uId, const QString &layoutId);
    ~EskolBoxStudyExpress() override;

    // ---- What the study road calls ---------------------------------------------------------
    bool updateStudy(bool *cancelled) override = 0;
    // Express studies carry no loads: true, nothing made or read.
    bool createDefaultLoads() override;
    bool createLoadCases() override;
    bool importLoadCases(const QString &file, double angle) override;
    QString applyConnectionDocument(XmlDocument &document, bool redo) override;
    QString readStudyXProperties(const QString &file) override;
    // Imports the analysis program's BTL file (nothing when it does not exist): the parts it
    // makes are turned upright and the user places copies of them, which become the study's
    // elements. The user's own elements are left as they were, active ones included.
    void importBtl(const QString &file) override;
    bool updateHostModel() override;
    // Nothing written (true); the load-map sets answer false.
    bool writeExtraProps(XmlDocument &document, XmlElement &parent) override;
    bool writeLoadTables(XmlDocument &document, XmlElement &parent) override;
    bool writeAttributeTables(XmlDocument &document, XmlElement &parent) override;
    bool writeBCMapSet(XmlDocument &document, XmlNode &parent) override;
    bool writeLoadMapSets(XmlDocument &document, XmlElement &parent) override;
    bool writeAttributeMapSet(XmlDocument &document, XmlNode &parent) override;
    bool writeLoadCases(XmlDocument &document, XmlElement &parent) override;
    // Appends the supports and spans to the study's construction element (metres). True.
    bool writeBodyConstructionStudy(XmlDocument &document, XmlElement &construction) override;
    bool writePropTables(XmlDocument &document, XmlElement &parent) override = 0;
    bool writePropMapSet(XmlDocument &document, XmlNode &parent) override = 0;

    // ---- The branch's own operations ------------------------------------------------------
    // The element's name and its id in brackets, else the current label and the id.
    virtual void buildElementLabel(quint64 elementId);
    // Cuts the element into spans at its support nodes.
    virtual bool computeSpans() = 0;
    // A fresh id and UId from a placeholder element made and deleted in one host sequence;
    // true, the cancel flag untouched.
    virtual bool reserveStudyId(bool *cancelled);

    // ---- Support search (EskolBoxStudyExpressSupports.cpp) --------------------------------
    // A new list of the elements that carry the study's element from below; the element alone
    // is active afterwards.
    ISyAPI3DElementIDList *defaultSupports();
    // Support nodes on the element's axis from the confirmed supports (the element is added to
    // the list when absent), then the spans, the section and material, and the section-turn
    // rule; the element and its supports are active afterwards.
    void computeSupports(ISyAPI3DElementIDList *supports);
    // The same for a column, from the elements touching it.
    void computeColumnSupports();

    // ---- Local frame -------------------------------------------------------------------------
    // Takes the frame of the study's element as it stands (the element whose id is the study's).
    void toLocalFrame();
    const LocalFrame &localFrame() const { return m_frame; }

    // ---- Values --------------------------------------------------------------------------------
    double slope() const { return m_slope; }
    void setSlope(double slope) { m_slope = slope; }
    int supportCount() const { return m_supportCount; }
    double leftOverhang() const { return m_leftOverhang; }
    double rightOverhang() const { return m_rightOverhang; }
    double loadWidth() const { return m_loadWidth; }
    void setLoadWidth(double width) { m_loadWidth = width; }
    double leftSupportWidth() const { return m_leftSupportWidth; }
    double rightSupportWidth() const { return m_rightSupportWidth; }
    double innerSupportWidth() const { return m_innerSupportWidth; }
    const QVector<double> &spans() const { return m_spans; }

    // The study's section and material (the first of each kind among the tables).
    Section *section() const;
    Material *material() const;

protected:
    // The spans of the beam studies: the nodes from the top down (along y at equal height),
    // overhangs at non-support ends, end spans measured from the middle of their bearing.
    bool computeBeamSpans();
    // A point or an axis of a host element, read in the local frame.
    HostXYZ localPoint(HostPointGetter getter, SyElementId element) const;
    HostXYZ localDirection(HostPointGetter getter, SyElementId element) const;
    // A new host point list holding the list's points in the local frame.
    ISyAPI3DVertexList *localPoints(const ISyAPI3DVertexList *list) const;
    // A new node of the study at the point, a support node when the marker is 1.
    Vertex *appendNode(const HostXYZ &point, int marker, double size);

    double m_slope = 0.0;
    int m_supportCount = 0;
    double m_leftOverhang = 0.0;
    double m_rightOverhang = 0.0;
    double m_loadWidth = 0.0;
    double m_leftSupportWidth = 0.0;
    double m_rightSupportWidth = 0.0;
    double m_innerSupportWidth = 0.0;
    QVector<double> m_spans;
    LocalFrame m_frame;

private:
    struct SupportFrame;
    SupportFrame startSupportSearch();
    bool proposedAsSupport(const SupportFrame &frame, SyElementId element) const;
    bool supportPoint(const SupportFrame &frame, SyElementId element, HostXYZ *point,
                      double *width) const;
    // The start or end node becomes a support when the point lies within reach of it; else a
    // new support node, unless a node lies nearer than its half size plus the tolerance.
    void placeSupport(const SupportFrame &frame, const HostXYZ &point, double width, double reach,
                      double nearTolerance);
    bool columnSupport(const SupportFrame &frame, SyElementId element, HostXYZ *point,
                       double *width) const;
    void readTablesFromElement();
    void applySectionTurn();
    void activateAndRefresh(const ISyAPI3DElementIDList *elements) const;
};
