#pragma once

// The express study of a ridge member: a principal rafter (its slope and loading width), or a
// hip or valley, measured from the eaves purlins and the rafters of its two roof slopes.

#include "eskol/StudyExpressSingleElement.h"

class StudyExpress_Ridge : public StudyExpressSingleElement
{
public:
    enum PositionType { PrincipalRafter = 0, Hip = 1, Valley = 2 };

    // position 0: a principal rafter; 1: a hip or a valley (told apart from the rafters).
    StudyExpress_Ridge(EskolBoxProject *project, quint64 id, const QString &label, int position,
                       const QString &version, const QString &uId, const QString &layoutId);
    ~StudyExpress_Ridge() override;

    bool updateStudy(bool *cancelled) override;
    bool writeBodyConstructionStudy(XmlDocument &document, XmlElement &study) override;

    int positionType() const { return m_positionType; }
    double slopePanA() const { return m_slopePanA; }
    double slopePanB() const { return m_slopePanB; }
    double eavesAngle() const { return m_eavesAngle; }

private:
    bool updateHipOrValley(bool *cancelled);
    // Two elements picked with the prompt, or none when the user cancelled.
    ISyAPI3DElementIDList *pickPair(const QString &prompt, bool *cancelled) const;
    void measureEaves(const ISyAPI3DElementIDList *purlins);
    void measureRafters(const ISyAPI3DElementIDList *rafters);
    // The distance of the point from the plane through the element's start normal to its y axis.
    double distanceFromReferencePlane(const HostXYZ &point) const;

    int m_positionType;
    double m_slopePanA = 0.0;
    double m_slopePanB = 0.0;
    double m_eavesAngle = 0.0;
};
