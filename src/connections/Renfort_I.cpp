/*
 * Builds a type 2 reinforcement as one polygonal plate of thickness tr. It lengthens the end plate
 * by hr and lifts stiffeners at places 0 and 1 by hr. createInHost clears the refused record
 * first, so the record covers only this build. It then outlines five points from the end plate's
 * edge out along the beam and has the host make the plate. finish runs even at an unknown place,
 * and even after a refusal, on a list that may be empty.
 */
#include "connections/Renfort_I.h"

#include "connections/Platine.h"
#include "geometry/HostXYZOperators.h"
#include "model/PropertyWriters.h"

#include <cmath>

Renfort_I::Renfort_I(ISyAPI3DControllerFactory *factory, int gradeCode, int colour, int position, double angle,
                     double lr, double lr1, double hr, double hr1, double tr)
    : Renfort(factory, gradeCode, colour, 2, position, angle, 0.0), m_hr(hr), m_lr(lr), m_lr1(lr1), m_hr1(hr1),
      m_tr(tr)
{
}

double Renfort_I::extraLength() const { return m_hr; }

HostXYZ Renfort_I::offsetForPosition(const int &position) const
{
    return position == 0 || position == 1 ? HostXYZ{0.0, 0.0, m_hr} : HostXYZ{};
}

ISyAPI3DElementIDList *Renfort_I::createInHost(const Platine &endPlate)
{
    ISyAPI3DElementIDList *result = m_factory->createElementIdList();
    m_refused.clear();
    if (isKnownPlace()) {
        const double x0 = plateFace(endPlate.thickness());
        const HostXYZ d = outwardDirection();
        // The step down (up at an upper place) of the far end: measured square to a sloping
        // column-side flange, vertically on a beam-to-beam joint.
        const double ha = m_position <= 1 ? m_hr1 / std::cos(m_angle) : m_hr1;
        // The outline starts at the plate's top edge at an upper place and at its bottom edge
        // otherwise; side points from that edge into the plate's height.
        const double edge = isUpperPlace() ? endPlate.height() : 0.0;
        const double side = isUpperPlace() ? -1.0 : 1.0;
        const HostXYZ p0{x0, 0.0, edge};
        const HostXYZ p1{x0, 0.0, edge + side * m_hr};
        const HostXYZ p2 = p1 + m_lr * d;
        const HostXYZ p3 = p2 - side * HostXYZ{0.0, 0.0, ha};
        const HostXYZ p4 = p0 + m_lr1 * d;
        ISyAPI3DVertexList *outline = m_factory->createVertexList();
        // Lower place at angle 0, with hr 100, lr 200, hr1 30 and lr1 150, traced from x0, z 0: p1
        // at z 100; p2 200 out at z 100; p3 down to z 70; p4 150 out at z 0. Then p0 again closes
        // the outline.
        for (const HostXYZ &p : {p0, p1, p2, p3, p4, p0})
            outline->append(p);
        keepSolid(result, m_factory->getElementController()->createPolygonPlate(outline, m_tr, {1.0, 0.0, 0.0},
                                                                                {0.0, 0.0, 1.0}));
    }
    finish(result, m_materialId);
    return result;
}

// The five values go out with a "u" or "d" suffix from placeName, e.g. hru or hrd.
bool Renfort_I::writeXml(XmlDocument &document, XmlElement &parent) const
{
    writeTypeName(document, parent);
    writeDoubleProp(document, parent, placeName(QStringLiteral("hr")), m_hr / 1000.0);
    writeDoubleProp(document, parent, placeName(QStringLiteral("lr")), m_lr / 1000.0);
    writeDoubleProp(document, parent, placeName(QStringLiteral("lr1")), m_lr1 / 1000.0);
    writeDoubleProp(document, parent, placeName(QStringLiteral("hr1")), m_hr1 / 1000.0);
    writeDoubleProp(document, parent, placeName(QStringLiteral("tr")), m_tr / 1000.0);
    return true;
}
