/*
 * Sets up the vertical study: the plane angle is fixed at halfPi, and the plane is built through a
 * non-vertical reference element and a point straight above its first end.
 */
#include "eskol/EskolBoxStudy2D_V.h"

#include "foundation/services/LogWriter.h"
#include "geometry/Tolerance.h"
#include "projectdata/DataProject.h"

EskolBoxStudy2D_V::EskolBoxStudy2D_V(EskolBoxProject *project, quint64 id, const QString &label,
                                     const QString &version, const QString &uId)
    : EskolBoxStudy2D(project, id, label, QStringLiteral("2DVerticalExpress"), version, uId)
{
    m_planeKind = 0;
    m_planeAngle = halfPi;
    writeLog(QStringLiteral("new (EskolBoxStudy2D_V)"), this);
}

EskolBoxStudy2D_V::~EskolBoxStudy2D_V()
{
    writeLog(QStringLiteral("delete (EskolBoxStudy2D_V)"), this);
}

bool EskolBoxStudy2D_V::planeAxesFromReference(SyElementId reference, bool)
{
    readReferencePoints(reference);
    // Equal x and y mean a vertical element; the point added below lies straight above the first
    // end, so it would fall on that element's own line.
    if (isWithinTolerance(m_firstPoint.x, m_secondPoint.x, Tolerance::singleEpsilon)
        && isWithinTolerance(m_firstPoint.y, m_secondPoint.y, Tolerance::singleEpsilon))
        return false;
    // 100 mm straight up.
    return setPlaneThroughPoints(HostXYZ{m_firstPoint.x, m_firstPoint.y, m_firstPoint.z + 100.0});
}

bool EskolBoxStudy2D_V::createDefaultLoads()
{
    // The base loads come first and stay even when false is returned.
    EskolBoxStudy2D::createDefaultLoads();
    const DataProject *data = dataProject();
    if (!data)
        return false;
    addLoadMap(1, 1, 0, 0.0);
    if (data->getExploitH())
        addLoadMap(1, 8, 2, 0.0);
    addClimaticLoadMaps(*data);
    return true;
}
