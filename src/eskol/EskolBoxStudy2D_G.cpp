/*
 * Sets up the general study, whose plane may have any inclination: the plane is built from the
 * reference element's ends and one of the element's own axes, and its slope is stored as the plane
 * angle.
 */
#include "eskol/EskolBoxStudy2D_G.h"

#include "foundation/host/HostPoints.h"
#include "foundation/services/LogWriter.h"
#include "geometry/HostXYZOperators.h"
#include "geometry/Tolerance.h"
#include "geometry/Tools3D.h"
#include "model/HostControllers.h"
#include "projectdata/DataProject.h"

#include <QVector3D>

EskolBoxStudy2D_G::EskolBoxStudy2D_G(EskolBoxProject *project, quint64 id, const QString &label,
                                     const QString &version, const QString &uId)
    : EskolBoxStudy2D(project, id, label, QStringLiteral("2DGeneral"), version, uId)
{
    m_planeKind = 2;
    writeLog(QStringLiteral("new (EskolBoxStudy2D_G)"), this);
}

EskolBoxStudy2D_G::~EskolBoxStudy2D_G()
{
    writeLog(QStringLiteral("delete (EskolBoxStudy2D_G)"), this);
}

bool EskolBoxStudy2D_G::planeAxesFromReference(SyElementId reference, bool useYAxis)
{
    // Fills m_firstPoint and m_secondPoint; equal x and y within singleEpsilon mean the ends are
    // stacked vertically, and such an element is refused.
    readReferencePoints(reference);
    if (isWithinTolerance(m_firstPoint.x, m_secondPoint.x, Tolerance::singleEpsilon)
        && isWithinTolerance(m_firstPoint.y, m_secondPoint.y, Tolerance::singleEpsilon))
        return false;
    const HostXYZ axis = readHostPoint(hostControllers().geometry,
                                       useYAxis ? &ISyAPI3DGeometryController::getYAxis
                                                : &ISyAPI3DGeometryController::getZAxis,
                                       reference);
    // The added point is the first end shifted by the chosen axis (y when useYAxis, else z); a
    // failure to set the plane is passed on as false.
    if (!setPlaneThroughPoints(m_firstPoint + axis))
        return false;
    const QVector3D normal(static_cast<float>(m_planeA), static_cast<float>(m_planeB),
                           static_cast<float>(m_planeC));
    // The stored angle is a right angle minus the elevation that elevationAngle reports for the
    // plane's normal (A, B, C).
    m_planeAngle = halfPi - elevationAngle(normal, false);
    return true;
}

bool EskolBoxStudy2D_G::createDefaultLoads()
{
    // The base loads are added before the data check, so they stay even when false is returned.
    EskolBoxStudy2D::createDefaultLoads();
    const DataProject *data = dataProject();
    if (!data)
        return false;
    if (data->getExploitH())
        addLoadMap(1, 8, 0, 0.0);
    addClimaticLoadMaps(*data);
    return true;
}
