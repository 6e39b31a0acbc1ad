/*
 * Builds the two triangular gussets of a column base as host polygon plates, and writes their
 * sizes to the connection document at position 1 only. The end plate is not read, and the base
 * Renfort is given 2 with a zero angle and offset.
 */
#include "connections/Renfort_P.h"

#include "model/PropertyWriters.h"

Renfort_P::Renfort_P(ISyAPI3DControllerFactory *factory, int gradeCode, int colour, int position, double columnDepth,
                     double hr, double br, double er)
    : Renfort(factory, gradeCode, colour, 2, position, 0.0, 0.0), m_columnDepth(columnDepth), m_hr(hr), m_br(br),
      m_er(er)
{
}

ISyAPI3DElementIDList *Renfort_P::createInHost(const Platine &)
{
    ISyAPI3DElementIDList *result = m_factory->createElementIdList();
    m_refused.clear();
    // c is half the column depth, so sides -1 and +1 put the gussets at the two column faces; e.g.
    // depth 300 and br 120 give a base edge from x = 150 to 270.
    const double c = m_columnDepth / 2.0;
    for (const double side : {-1.0, 1.0}) {
        ISyAPI3DVertexList *outline = m_factory->createVertexList();
        for (const HostXYZ &p : {HostXYZ{side * c, 0.0, 0.0}, HostXYZ{side * (c + m_br), 0.0, 0.0},
                                 HostXYZ{side * c, 0.0, m_hr}, HostXYZ{side * c, 0.0, 0.0}})
            outline->append(p);
        keepSolid(result, m_factory->getElementController()->createPolygonPlate(outline, m_er, {0.0, 0.0, 1.0},
                                                                                {0.0, 1.0, 0.0}));
    }
    finish(result, m_materialId);
    return result;
}

bool Renfort_P::writeXml(XmlDocument &document, XmlElement &parent) const
{
    if (m_position != 1)
        return true;
    writeBoolProp(document, parent, QStringLiteral("Reinf_Type"), true);
    writeDoubleProp(document, parent, QStringLiteral("br"), m_br / 1000.0);
    writeDoubleProp(document, parent, QStringLiteral("hr"), m_hr / 1000.0);
    writeDoubleProp(document, parent, QStringLiteral("er"), m_er / 1000.0);
    return true;
}
