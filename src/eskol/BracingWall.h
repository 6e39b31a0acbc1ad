#pragma once

// A wall of the bracing model and the openings that lie in it (the study owns the openings).

#include "eskol/Bracing.h"

#include <QList>

class BracingOpening;

class BracingWall : public Bracing
{
public:
    BracingWall(SyElementId elementId, ISyAPI3DControllerFactory *factory);
    ~BracingWall() override;

    // Four or five outline points and more than 11 mm high.
    bool isValid() const;
    void addOpening(BracingOpening *opening);
    const QList<BracingOpening *> &openings() const { return m_openings; }

    // Its corners (POD, PED, POU, PEU, PMU) from the reference point in metres, then its openings.
    bool writeXml(XmlDocument &document, XmlNode &parent, const HostXYZ &reference,
                  double zShift) const override;

    // By the foot, lowest first.
    static bool byFoot(const BracingWall *a, const BracingWall *b);

    // What a wall keeps clear of its openings (mm).
    static constexpr double margin = 11.0;

private:
    QList<BracingOpening *> m_openings;
};
