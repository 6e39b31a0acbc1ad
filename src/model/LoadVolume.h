#pragma once

// The self-weight table of the permanent load case: whether the analysis
// program applies gravity, and in which direction.

#include "model/LoadTable.h"

class LoadVolume : public LoadTable
{
public:
    // 2D frame studies take gravity in their plane, turned by the plane angle
    // (radians); the 3D study takes it along -z; any other study type has no
    // self weight.
    LoadVolume(int studyType, double angle, bool isLoadVolume);
    ~LoadVolume() override;

    bool writeXml(XmlDocument &document, XmlElement &parent) override;

    bool isLoadVolume() const { return m_isLoadVolume; }
    double gx() const { return m_gx; }
    double gy() const { return m_gy; }
    double gz() const { return m_gz; }
    int studyType() const { return m_studyType; }
    double angle() const { return m_angle; }

private:
    bool m_isLoadVolume;
    double m_gx = 0.0;
    double m_gy = 0.0;
    double m_gz = 0.0;
    int m_studyType;
    double m_angle;
};
