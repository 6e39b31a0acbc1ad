#pragma once

// The bracing study with diaphragm: the selected walls and openings as storeys of walls, each
// wall with its corners and its openings, written relative to the lowest corner of the walls.

#include "eskol/EskolBoxStudyExpress.h"

#include <QList>

class BracingOpening;
class BracingWall;
class CvtLevel;

class StudyExpress_BracingCvt : public EskolBoxStudyExpress
{
public:
    StudyExpress_BracingCvt(EskolBoxProject *project, quint64 id, const QString &label, const QString &version,
                            const QString &uId);
    ~StudyExpress_BracingCvt() override;

    // The selection by the configured selection type, confirmed by the user, then the model.
    bool updateStudy(bool *cancelled) override;
    bool computeSpans() override;
    // A Construction holding the storeys.
    bool writeBodyConstructionStudy(XmlDocument &document, XmlElement &study) override;
    // Nothing written, true.
    bool writePropTables(XmlDocument &document, XmlElement &parent) override;
    bool writePropMapSet(XmlDocument &document, XmlNode &parent) override;

    // The wall-kind elements of the model sharing the first picked element's group (or
    // subgroup); a new list, activated.
    ISyAPI3DElementIDList *selectBySameName(const ISyAPI3DElementIDList *picked, bool byGroup);
    // The valid walls on their storeys and the openings that lie in them.
    void buildModel(const ISyAPI3DElementIDList *elements);
    // Keeps the opening when it has a full outline, lies in a wall, overlaps no opening kept in
    // that wall and leaves some width after its margins.
    bool addOpening(SyElementId element);
    // The first wall the opening lies in, or null.
    BracingWall *findWall(const BracingOpening *opening) const;

    const QList<CvtLevel *> &levels() const { return m_levels; }
    const QList<BracingWall *> &bracingWalls() const { return m_bracingWalls; }
    const QList<BracingOpening *> &bracingOpenings() const { return m_bracingOpenings; }
    HostXYZ referencePoint() const { return m_referencePoint; }
    bool managesFloorThickness() const { return m_manageFloorThickness; }
    void setManageFloorThickness(bool manage) { m_manageFloorThickness = manage; }

private:
    ISyAPI3DElementIDList *selectionOfType(int selectionType, bool *cancelled);
    ISyAPI3DElementIDList *wallsOfColourOf(const ISyAPI3DElementIDList *picked);
    void placeOnStorey(BracingWall *wall);
    void computeReferencePoint();

    QList<CvtLevel *> m_levels;
    QList<BracingWall *> m_bracingWalls;
    QList<BracingOpening *> m_bracingOpenings;
    HostXYZ m_referencePoint;
    bool m_manageFloorThickness = false;
};
