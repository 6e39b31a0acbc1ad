/*
 * The coordinate frame of a support, kept as three axes and written to the exchange XML only when
 * it differs from the standard frame. For 2D frame studies the constructor replaces the given axes
 * with a frame in the study plane, before any write or comparison. writeXml, writeReference and
 * findEqual all judge the frame by its x and y axes only. Tables whose x and y axes are equal can
 * be merged through findEqual.
 */
#include "model/NodalCS.h"

#include "foundation/vocabulary/ExchangeVocabulary.h"
#include "foundation/vocabulary/StudyTypes.h"
#include "geometry/HostXYZOperators.h"
#include "geometry/Tolerance.h"
#include "geometry/Tools3D.h"
#include "model/EqualTable.h"
#include "model/ModelTrace.h"
#include "model/PropTable.h"
#include "model/PropertyWriters.h"
#include "model/StudyScope.h"

#include <cmath>

NodalCS::NodalCS(ISyAPI3DControllerFactory *hostFactory, int studyType, const QString &layoutId,
                 const HostXYZ &xAxis, const HostXYZ &yAxis, const HostXYZ &zAxis)
    : SupportTable(hostFactory), m_studyType(studyType), m_layoutId(layoutId), m_xAxis(xAxis),
      m_yAxis(yAxis), m_zAxis(zAxis)
{
    // The replacement happens before tracing and before any caller can read the axes, so a 2D
    // study never sees the given x and y.
    if (m_studyType == StudyTypeNumber::frame2D)
        adaptToPlaneStudy();
    traceCreated("NodalCS", id(), this);
}

NodalCS::~NodalCS()
{
    traceDeleted("NodalCS", id(), this);
}

// A 2D frame study works in its own plane: a study of a vertical plane keeps the
// support's lean from the vertical, every other 2D study the standard frame. The
// plane decides, not the layout alone: the general study of a vertical plane builds
// its model as the vertical one does (StudyScope::verticalPlaneMode).
void NodalCS::adaptToPlaneStudy()
{
    // Vertical-plane studies, whether by layout or by study scope, keep an x axis rotated in the
    // xy plane; every other 2D study gets the standard frame.
    if (m_layoutId == layout2DVerticalExpress || StudyScope::verticalPlaneMode) {
        const double slope = slopeAngle(HostXYZ{0.0, 0.0, 0.0}, m_zAxis, QStringLiteral("Z"), false);
        // Example: when slopeAngle returns pi/2, a is 0, so x becomes (1,0,0) and y becomes
        // (0,1,0), which is the standard frame and writes nothing.
        const double a = std::fabs(M_PI / 2.0 - slope);
        m_xAxis = HostXYZ{std::cos(a), std::sin(a), 0.0};
        m_yAxis = HostXYZ{-std::sin(a), std::cos(a), 0.0};
    } else {
        m_xAxis = HostXYZ{1.0, 0.0, 0.0};
        m_yAxis = HostXYZ{0.0, 1.0, 0.0};
    }
    // z is reset to global z in both branches, so the 2D frame never carries a tilted z.
    m_zAxis = HostXYZ{0.0, 0.0, 1.0};
}

bool NodalCS::isStandardFrame() const
{
    return isEqualWithin(m_xAxis, HostXYZ{1.0, 0.0, 0.0}, Tolerance::singleEpsilon)
        && isEqualWithin(m_yAxis, HostXYZ{0.0, 1.0, 0.0}, Tolerance::singleEpsilon);
}

bool NodalCS::writeXml(XmlDocument &document, XmlElement &parent)
{
    // The standard frame appends nothing yet still reports success; only the x and y components
    // are written, never z.
    if (isStandardFrame())
        return true;
    XmlElement table = appendTableElement(document, parent, xmlNodalCS);
    writeDoubleProp(document, table, xmlVxx, m_xAxis.x);
    writeDoubleProp(document, table, xmlVxy, m_xAxis.y);
    writeDoubleProp(document, table, xmlVxz, m_xAxis.z);
    writeDoubleProp(document, table, xmlVyx, m_yAxis.x);
    writeDoubleProp(document, table, xmlVyy, m_yAxis.y);
    writeDoubleProp(document, table, xmlVyz, m_yAxis.z);
    return true;
}

bool NodalCS::writeReference(XmlDocument &document, XmlElement &parent)
{
    // Returns false for the standard frame, so the caller knows no reference was written.
    if (isStandardFrame())
        return false;
    appendIdTableElement(document, parent, id());
    return true;
}

SupportTable *NodalCS::findEqual(QVector<SupportTable *> tables)
{
    // Two frames match when both x and y agree within 1e-5 per component; z, study type and layout
    // are ignored.
    return findEqualTable<NodalCS>(tables, [this](const NodalCS &other) {
        return isEqualWithin(other.m_xAxis, m_xAxis, Tolerance::singleEpsilon)
            && isEqualWithin(other.m_yAxis, m_yAxis, Tolerance::singleEpsilon);
    });
}

void NodalCS::readFromHost(SyElementId) {}

void NodalCS::setDefault() {}
