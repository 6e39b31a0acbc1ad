#pragma once

// A steel beam joined to a steel column by a bolted end plate, with reinforcements above and
// below the beam, column stiffeners opposite the beam flanges and a web plate. Member 1 is the
// beam, member 2 the column.

#include "connections/EndPlateParameters.h"
#include "connections/SteelConnectionStudy.h"

#include <memory>

class Platine;
class Raidisseur;
class Renfort;

class StudyConnect_Steel_BeamColumn : public SteelConnectionStudy
{
    Q_OBJECT

public:
    StudyConnect_Steel_BeamColumn(EskolBoxProject *project, quint64 id, const QString &label,
                                  const QString &version, const QString &uId);
    ~StudyConnect_Steel_BeamColumn() override;

    // Picks the beam and the column and checks them; true when the connection can be designed.
    bool updateStudy(bool *cancelled) override;
    // B_Angle, Up_Type and Dn_Type; the whole design after a reload of a stored document
    // (then true).
    bool writeBodyConstructionStudy(XmlDocument &document, XmlElement &parent) override;
    // A refused document leaves the design and the members as they were.
    bool parseConnectionDocument(XmlDocument &document, bool check) override;

    const EndPlateParameters &parameters() const { return m_parameters; }
    EndPlateParameters &parameters() { return m_parameters; }
    const Platine *endPlate() const { return m_endPlate.get(); }
    const Raidisseur *upperStiffener() const { return m_upperStiffener.get(); }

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

private:
    void buildParts() override;
    void createPartsInHost() override;
    // The frame of computeJointFrame below, with a non-finite origin when it found none.
    HostXYZ computeJointFrame(SyElementId beam, SyElementId column) override;
    // The joint origin on the contact face of the beam and the column, with the joint axes,
    // the member ends at the joint and the beam's slope. `found` is false when the two have
    // no contact face: nothing is then set.
    HostXYZ computeJointFrame(SyElementId beam, SyElementId column, bool *found);
    JointMember &memberOfTable(const QString &id);

    std::unique_ptr<Platine> m_endPlate;
    std::unique_ptr<Renfort> m_upperReinforcement;
    std::unique_ptr<Renfort> m_lowerReinforcement;
    std::unique_ptr<Raidisseur> m_upperStiffener;
    std::unique_ptr<Raidisseur> m_lowerStiffener;
    std::unique_ptr<Raidisseur> m_webPlate;
    EndPlateParameters m_parameters{true};
    bool m_frameFound = false;
    // The document being read.
    double m_documentAngle = 0.0;
    QString m_beamProfile;
    QString m_columnProfile;
};
