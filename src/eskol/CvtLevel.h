#pragma once

// One storey of a bracing model: the walls whose feet stand at about one height.

#include "foundation/services/XmlDocument.h"
#include "foundation/services/XmlElement.h"
#include "syapi3d/SyAPI3D.h"

#include <QList>
#include <QString>

class BracingWall;

class CvtLevel
{
public:
    // "z not set": the lowest double.
    static const double unset;

    // The storey of its first wall, numbered from the counter.
    explicit CvtLevel(BracingWall *wall);
    virtual ~CvtLevel();
    CvtLevel(const CvtLevel &) = delete;
    CvtLevel &operator=(const CvtLevel &) = delete;

    // The storeys of a study are numbered from 0.
    static void resetCounter();

    // Adds the wall: the storey spans from the lowest foot to the lowest top. The new height.
    double addMember(BracingWall *wall);
    // Stretches the storey up to z, the foot of the storey above (when set and higher than its
    // top); z becomes the storey's foot.
    void extendHeightTo(double *z);
    // Writes the storey and its walls lowered by the gap to z, the top of the storey below as
    // written (unset: not lowered); z becomes this storey's top as written.
    bool writeXml(XmlDocument &document, XmlNode &parent, const HostXYZ &reference, double *z) const;

    int levelId() const { return m_levelId; }
    QString name() const { return m_name; }
    double levelHeight() const { return m_levelHeight; }
    double bottomZ() const { return m_bottomZ; }
    double topZ() const { return m_topZ; }
    const QList<BracingWall *> &walls() const { return m_walls; }

private:
    int m_levelId;
    QString m_name;
    double m_levelHeight = 0.0;
    double m_bottomZ = 0.0;
    double m_topZ = 0.0;
    QList<BracingWall *> m_walls;
};
