#pragma once

#include "connections/Renfort.h"

// A rib stiffener welded on the end plate's extension and the beam flange: hr high against the
// plate, lr along the flange, lr1 along its outer edge, hr1 high at its far end, tr thick.
class Renfort_I : public Renfort
{
public:
    Renfort_I(ISyAPI3DControllerFactory *factory, int gradeCode, int colour, int position, double angle, double lr,
              double lr1, double hr, double hr1, double tr);

    double extraLength() const override;
    HostXYZ offsetForPosition(const int &position) const override;
    ISyAPI3DElementIDList *createInHost(const Platine &endPlate) override;
    bool writeXml(XmlDocument &document, XmlElement &parent) const override;

private:
    double m_hr;
    double m_lr;
    double m_lr1;
    double m_hr1;
    double m_tr;
};
