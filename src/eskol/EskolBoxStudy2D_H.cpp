/*
 * Sets up the horizontal study: the plane angle is fixed at zero, and the plane is built through a
 * level reference element and a third point at the same height.
 */
#include "eskol/EskolBoxStudy2D_H.h"

#include "foundation/services/LogWriter.h"
#include "geometry/Tolerance.h"
#include "projectdata/DataProject.h"

EskolBoxStudy2D_H::EskolBoxStudy2D_H(EskolBoxProject *project, quint64 id, const QString &label,
                                     const QString &version, const QString &uId)
    : EskolBoxStudy2D(project, id, label, QStringLiteral("2DHorizontalExpress"), version, uId)
{
    m_planeKind = 1;
    m_planeAngle = 0.0;
    writeLog(QStringLiteral("new (EskolBoxStudy2D_H)"), this);
}

EskolBoxStudy2D_H::~EskolBoxStudy2D_H()
{
    writeLog(QStringLiteral("delete (EskolBoxStudy2D_H)"), this);
}

bool EskolBoxStudy2D_H::planeAxesFromReference(SyElementId reference, bool)
{
    readReferencePoints(reference);
    // useYAxis is ignored; only the heights of the two ends decide whether a plane is made.
    // Example: a first end at (0, 0, 500) gives the point (30, 60, 500).
    if (!isWithinTolerance(m_firstPoint.z, m_secondPoint.z, Tolerance::singleEpsilon))
        return false;
    // A point of the same height off the element's line.
    return setPlaneThroughPoints(HostXYZ{m_firstPoint.x + 30.0, m_firstPoint.y + 60.0, m_firstPoint.z});
}

bool EskolBoxStudy2D_H::createDefaultLoads()
{
    // Base loads come first and stay even when missing project data makes the call return false.
    EskolBoxStudy2D::createDefaultLoads();
    const DataProject *data = dataProject();
    if (!data)
        return false;
    addLoadMap(1, 1, 0, 0.0);
    if (data->getEluSism())
        addLoadMap(5, 0, 0, 0.0);
    return true;
}
