/*
 * Sets the gravity direction of the self-weight table from the study type and the plane angle,
 * then writes the self-weight flag and the direction's three components scaled by -9.81.
 */
#include "model/LoadVolume.h"

#include "foundation/vocabulary/LoadCaseVocabulary.h"
#include "model/ModelTrace.h"
#include "model/PropertyWriters.h"
#include "model/StudyScope.h"

#include <cmath>

namespace {

const char traceName[] = "LoadVolume";

// The 2D frame studies are the study types 16 to 18.
constexpr int lastFrame2DType = 18;

// Gravity, downwards along the written direction.
constexpr double gravity = -9.81;

} // namespace

LoadVolume::LoadVolume(int studyType, double angle, bool isLoadVolume)
    : m_isLoadVolume(isLoadVolume), m_studyType(studyType), m_angle(angle)
{
    // An angle of 0 gives y 0 and z 1. Study types outside 2D frame and 3D clear the flag even
    // when self weight was asked for, and their components stay 0.
    if (studyType >= StudyTypeNumber::frame2D && studyType <= lastFrame2DType) {
        m_gy = std::sin(angle);
        m_gz = std::cos(angle);
    } else if (studyType == StudyTypeNumber::frame3D) {
        m_gz = 1.0;
    } else {
        m_isLoadVolume = false;
    }
    traceCreated(traceName, id(), this);
}

LoadVolume::~LoadVolume()
{
    traceDeleted(traceName, id(), this);
}

bool LoadVolume::writeXml(XmlDocument &document, XmlElement &parent)
{
    XmlElement table = appendTableElement(document, parent, xmlLoadVolume);
    writeBoolProp(document, table, xmlIsLoadVolume, m_isLoadVolume);
    // Each unit component is multiplied by gravity, so a 3D study writes Gx 0, Gy 0 and Gz -9.81.
    writeDoubleProp(document, table, xmlGx, m_gx * gravity);
    writeDoubleProp(document, table, xmlGy, m_gy * gravity);
    writeDoubleProp(document, table, xmlGz, m_gz * gravity);
    return true;
}
