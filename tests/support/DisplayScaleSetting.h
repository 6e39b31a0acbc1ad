#pragma once

#include <QString>

// The display scale of one test case: the screen's dots per inch and the interface language that
// the scale factor reads (German enlarges it). The factor is computed again at construction, and
// again at destruction with 96 dpi and the configuration's own language back in place.
class DisplayScaleSetting
{
public:
    DisplayScaleSetting(int dpi, const QString &language);
    ~DisplayScaleSetting();
    DisplayScaleSetting(const DisplayScaleSetting &) = delete;
    DisplayScaleSetting &operator=(const DisplayScaleSetting &) = delete;

    double factor() const { return m_factor; }

private:
    double m_factor = 1.0;
};

// The data rows of a geometry test: the columns "dpi" and "code" at 96 and 120 dpi, in English
// and in German.
void addScaleRows();
