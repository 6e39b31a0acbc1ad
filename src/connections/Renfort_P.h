#pragma once

#include "connections/Renfort.h"

// The two gussets of a column base, one on each side of the column (columnDepth deep): hr high
// against the column, br long on the base plate, er thick.
class Renfort_P : public Renfort
{
public:
    Renfort_P(ISyAPI3DControllerFactory *factory, int gradeCode, int colour, int position, double columnDepth,
              double hr, double br, double er);

    ISyAPI3DElementIDList *createInHost(const Platine &endPlate) override;
    // Reinf_Type, br, hr and er at position 1 only.
    bool writeXml(XmlDocument &document, XmlElement &parent) const override;

private:
    double m_columnDepth;
    double m_hr;
    double m_br;
    double m_er;
};
