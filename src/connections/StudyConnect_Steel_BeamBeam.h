#pragma once

// Two steel beams of the same profile joined end to end by two bolted end plates, one welded to
// each beam, with reinforcements above and below on both beams and, with a lower haunch, a web
// stiffener in each beam. Member 1 is the first beam picked, member 2 the second.

#include "connections/EndPlateParameters.h"
#include "connections/SteelConnectionStudy.h"

#include <memory>

class Platine;
class Raidisseur;
class Renfort;

class StudyConnect_Steel_BeamBeam : public SteelConnectionStudy
{
    Q_OBJECT

public:
    StudyConnect_Steel_BeamBeam(EskolBoxProject *project, quint64 id, const QString &label,
                                const QString &version, const QString &uId);
    ~StudyConnect_Steel_BeamBeam() override;

    bool updateStudy(bool *cancelled) override;
    // B_Angle; the whole design after a reload of a stored document (then true).
    bool writeBodyConstructionStudy(XmlDocument &document, XmlElement &parent) override;
    // A refused document leaves the design and the members as they were.
    bool parseConnectionDocument(XmlDocument &document, bool check) override;
    // When the beams no longer touch, moves the joint end of each beam back by the plate
    // thickness along its axis; whether they touch.
    bool retrimJointMembers() override;

    const EndPlateParameters &parameters() const { return m_parameters; }
    EndPlateParameters &parameters() { return m_parameters; }
    const Platine *firstPlate() const { return m_firstPlate.get(); }
    const Platine *secondPlate() const { return m_secondPlate.get(); }

protected:
    void startDimensions() override;
    bool readDimension(const QString &name, const QString &text) override;
    QString documentRefusal() const override;
    QString placementRefusal() const override;
    void readMaterialTable(const QString &id, const QString &family, const QString &name) override;
    void readSectionTable(const QString &id, const QString &family, const QString &name) override;
    void finishDocument() override;
    bool documentFitsMembers() const override;
    void acceptDocument() override;

    // Both beams are of one profile: the first one's catalogue profile is the joint's.
    void adoptPieceProfiles(const QString &first, const QString &second) override;
    void adoptHostProfiles(const QString &first, const QString &second) override;

private:
    void buildParts() override;
    void createPartsInHost() override;
    // The frame of computeJointFrame below, with a non-finite origin when it found none.
    HostXYZ computeJointFrame(SyElementId beam1, SyElementId beam2) override;
    // The joint origin on the contact face of the two beams, with the joint axes, the beam ends
    // at the joint and the slope of beam 1; `found` is false without a contact face.
    HostXYZ computeJointFrame(SyElementId beam1, SyElementId beam2, bool *found);

    std::unique_ptr<Platine> m_firstPlate;
    std::unique_ptr<Platine> m_secondPlate;
    std::unique_ptr<Renfort> m_upper1;
    std::unique_ptr<Renfort> m_upper2;
    std::unique_ptr<Renfort> m_lower1;
    std::unique_ptr<Renfort> m_lower2;
    std::unique_ptr<Raidisseur> m_webStiffener1;
    std::unique_ptr<Raidisseur> m_webStiffener2;
    EndPlateParameters m_parameters{false};
    bool m_frameFound = false;
    double m_documentAngle = 0.0;
    QString m_documentProfile;
};
