#pragma once

#include "connections/StudyConnect_Steel_Cleats.h"

// A beam (member 1) joined to a flange or to the web of a vertical column (member 2) by two
// cleats. The cleats go on the web (IsWeb) when the beam's width axis runs along the column's
// height axis.
class StudyConnect_Steel_BeamColumn_Cleats : public StudyConnect_Steel_Cleats
{
    Q_OBJECT

public:
    StudyConnect_Steel_BeamColumn_Cleats(EskolBoxProject *project, quint64 id, const QString &label,
                                         const QString &version, const QString &uId);
    ~StudyConnect_Steel_BeamColumn_Cleats() override;

    // The beam and the column picked and checked, the stored document reloaded, the beam
    // re-trimmed and the joint framed; true when the study can be written.
    bool updateStudy(bool *cancelled) override;
    // Origin at the middle of the contact face, found with the column turned so that the side
    // the cleats go on faces y; the axes of the face (IsWeb: of the beam).
    HostXYZ computeJointFrame(SyElementId beam, SyElementId column) override;

protected:
    QString jointFlagKey() const override { return QStringLiteral("IsWeb"); }
    void writeJointGroup(XmlDocument &document, XmlElement &construction) const override;
    void writeCleatLengths(XmlDocument &document, XmlElement &construction) const override;
    double supportThickness() const override;
    double cleatLevel() const override { return m_member1.height / 2.0; }
};
