#pragma once

// The general plane of any inclination: the plane of the reference element's x axis and its
// y axis (or z axis), its slope written into the exchange file.

#include "eskol/EskolBoxStudy2D.h"

class EskolBoxStudy2D_G : public EskolBoxStudy2D
{
    Q_OBJECT

public:
    EskolBoxStudy2D_G(EskolBoxProject *project, quint64 id, const QString &label, const QString &version,
                      const QString &uId);
    ~EskolBoxStudy2D_G() override;

    // The permanent set, then, with project data, the roof imposed, snow, wind and seismic
    // sets; false without project data.
    bool createDefaultLoads() override;
    // False for a vertical element.
    bool planeAxesFromReference(SyElementId reference, bool useYAxis) override;
};
