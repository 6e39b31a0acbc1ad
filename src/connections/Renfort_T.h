#pragma once

#include "connections/Renfort.h"

#include <QString>

// A haunch under or over the beam at the end plate: hj high at the plate, Lj long along the
// beam. It is cut from the beam's section when the beam is at least hj high, else welded from
// 14 mm plates (a flange flangeWidth wide and a web); at positions 2 and 3 on a sloping beam it is
// always welded. It takes the beam's material when cut from the section.
class Renfort_T : public Renfort
{
public:
    Renfort_T(ISyAPI3DControllerFactory *factory, int gradeCode, int colour, int position, double angle, double Lj,
              double flangeWidth, double hj, double hp, double beamHeight, const QString &sectionName,
              int beamGradeCode);

    double extraLength() const override;
    HostXYZ offsetForPosition(const int &position) const override;
    ISyAPI3DElementIDList *createInHost(const Platine &endPlate) override;
    bool writeXml(XmlDocument &document, XmlElement &parent) const override;

private:
    struct Frame;
    bool cutFromSection() const { return m_beamHeight >= m_hj; }
    void createLevel(const Frame &frame, ISyAPI3DElementIDList *result);
    void createSloping(const Frame &frame, ISyAPI3DElementIDList *result);
    // A piece turned about the pivot and cut by the flange plane and the plate face.
    void turnAndCut(SyElementId piece, const Frame &frame, double turn, const HostXYZ &flangeNormal,
                    double flangeOffset) const;
    SyElementId createSectionPiece(const Frame &frame, double start, double length) const;
    SyElementId createFlange(const Frame &frame, double start, double length) const;
    // The flange and the web made into one solid; what the host made of them when it refused
    // one stays in the list, to go with the connection.
    void combine(SyElementId flange, SyElementId web, ISyAPI3DElementIDList *result);

    QString m_sectionName;
    double m_beamHeight;
    SyMaterialId m_beamMaterialId;
    double m_hj;
    double m_Lj;
    double m_flangeWidth;
};
