#pragma once

// The horizontal plane through a level reference element.

#include "eskol/EskolBoxStudy2D.h"

class EskolBoxStudy2D_H : public EskolBoxStudy2D
{
    Q_OBJECT

public:
    EskolBoxStudy2D_H(EskolBoxProject *project, quint64 id, const QString &label, const QString &version,
                      const QString &uId);
    ~EskolBoxStudy2D_H() override;

    // The permanent set, then, with project data, the imposed and seismic sets; false without
    // project data.
    bool createDefaultLoads() override;
    // False for an element whose ends are not at one height.
    bool planeAxesFromReference(SyElementId reference, bool useYAxis) override;
};
