#pragma once

#include "connections/StudyConnect_Steel_Cleats.h"

// A supported beam (joist, member 1) joined to the web of a supporting beam (member 2) by two
// cleats; both beams horizontal and perpendicular. The cleats' depth and length follow from the
// levels of the two tops; a joist that runs into its support is notched.
class StudyConnect_Steel_BeamBeam_Cleats : public StudyConnect_Steel_Cleats
{
    Q_OBJECT

public:
    StudyConnect_Steel_BeamBeam_Cleats(EskolBoxProject *project, quint64 id, const QString &label,
                                       const QString &version, const QString &uId);
    ~StudyConnect_Steel_BeamBeam_Cleats() override;

    // The two beams picked and checked, the cleat geometry from their levels, the stored
    // document reloaded, the joint re-trimmed and framed; true when the study can be written.
    bool updateStudy(bool *cancelled) override;
    // Origin at the bottom middle of the largest contact face; member 1's axes when its start
    // is at the joint, else their opposites.
    HostXYZ computeJointFrame(SyElementId member1, SyElementId member2) override;

    double dp() const { return m_dp; }
    double gs() const { return m_gs; }
    double levelDifference() const { return m_levelDifference; }

protected:
    QString jointFlagKey() const override { return QStringLiteral("IsNotch"); }
    void writeJointGroup(XmlDocument &document, XmlElement &construction) const override;
    double *jointLength(const QString &name) override;
    bool jointFits() const override;
    double supportThickness() const override { return m_member2.webThickness; }
    double cleatLevel() const override { return m_member1.height; }
    ISyAPI3DElementIDList *createNotchBlock(ISyAPI3DElementIDList *parts) override;

private:
    // L_ds, L_dp, L_Lc, L_j and L_gs from the two tops.
    void computeCleatGeometry(double top1, double top2);

    double m_dp = 47.0;
    double m_gs = 28.0;
    double m_levelDifference = 0.0;
};
