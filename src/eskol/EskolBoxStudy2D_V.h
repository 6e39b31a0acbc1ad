#pragma once

// The vertical plane through a reference element that is not vertical; the model is built with
// the height as its second coordinate.

#include "eskol/EskolBoxStudy2D.h"

class EskolBoxStudy2D_V : public EskolBoxStudy2D
{
    Q_OBJECT

public:
    EskolBoxStudy2D_V(EskolBoxProject *project, quint64 id, const QString &label, const QString &version,
                      const QString &uId);
    ~EskolBoxStudy2D_V() override;

    // The permanent set, then, with project data, the imposed, roof imposed, snow, wind and
    // seismic sets; false without project data.
    bool createDefaultLoads() override;
    // False for a vertical element.
    bool planeAxesFromReference(SyElementId reference, bool useYAxis) override;
};
