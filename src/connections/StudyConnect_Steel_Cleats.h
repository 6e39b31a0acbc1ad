#pragma once

// What the two cleated steel connections share: the angle and bolt parameters, the document
// keys they read and write alike, the two cleats built from them and their creation in the
// host, the stored connection restored from the host.

#include "connections/Cleat.h"
#include "connections/SteelConnectionStudy.h"

#include <memory>

class StudyConnect_Steel_Cleats : public SteelConnectionStudy
{
    Q_OBJECT

public:
    // The values a new study of each kind starts from (mm).
    struct Defaults
    {
        double ds;
        double lc;
        double e1;
        double e2;
        double p1;
        double p2;
    };

    ~StudyConnect_Steel_Cleats() override;

    // The Construction element: the joint's own first group, then the angle and bolts only
    // after a stored document was reloaded; true only then.
    bool writeBodyConstructionStudy(XmlDocument &document, XmlElement &parent) override;
    bool parseConnectionDocument(XmlDocument &document, bool check) override;

    // The two cleats (kind 9 and 10) from the parameters, and the part key of the joint.
    void buildParts() override;
    // Creates the cleats in the host at the joint and shortens member 1 by the joint gap.
    void createPartsInHost() override;

    // IsNotch of the beam-to-beam joint, IsWeb of the beam-to-column joint.
    bool jointFlag() const { return m_jointFlag; }
    bool reversed() const { return m_reversed; }
    int profileFamily() const { return m_profileFamily; }
    const QString &angleProfile() const { return m_angleProfile; }
    int steelStandard() const { return m_steelStandard; }
    int steelGrade() const { return m_steelGrade; }
    double ds() const { return m_ds; }
    double lc() const { return m_lc; }
    double gap() const { return m_j; }
    int boltDiameter() const { return m_boltDiameter; }
    int boltClass() const { return m_boltClass; }
    int boltRows() const { return m_boltRows; }
    double e1() const { return m_e1; }
    double e2() const { return m_e2; }
    double p1() const { return m_p1; }
    double p2() const { return m_p2; }
    const Cleat *firstCleat() const { return m_firstCleat.get(); }
    const Cleat *secondCleat() const { return m_secondCleat.get(); }

protected:
    StudyConnect_Steel_Cleats(EskolBoxProject *project, int type, quint64 id, const QString &label,
                              const QString &version, const QString &uId, const Defaults &defaults);

    // ---- Each joint's own part ----------------------------------------------------------
    virtual QString jointFlagKey() const = 0;
    // The first group of Construction (after it the angle and bolts).
    virtual void writeJointGroup(XmlDocument &document, XmlElement &construction) const = 0;
    // The lengths the second group carries (none for the beam-to-beam joint).
    virtual void writeCleatLengths(XmlDocument &, XmlElement &) const {}
    // The field of a length (mm) only this joint reads, a depth either way; null when it is not
    // one.
    virtual double *jointLength(const QString &) { return nullptr; }
    // A further condition of the check.
    virtual bool jointFits() const { return true; }
    // The thickness of the plate the support bolts pass through.
    virtual double supportThickness() const = 0;
    // The height of the cleats' local origin above the joint origin.
    virtual double cleatLevel() const = 0;
    // The notch block of the beam-to-beam joint, appended to the parts; null for none.
    virtual ISyAPI3DElementIDList *createNotchBlock(ISyAPI3DElementIDList *) { return nullptr; }

    // ---- The result document's hooks ------------------------------------------------------
    bool readDimension(const QString &name, const QString &text) override;
    void readMaterialTable(const QString &id, const QString &family, const QString &name) override;
    void readSectionTable(const QString &id, const QString &family, const QString &name) override;
    QString documentRefusal() const override;
    QString placementRefusal() const override;
    bool documentFitsMembers() const override;
    void acceptDocument() override;

    std::unique_ptr<Cleat> m_firstCleat;
    std::unique_ptr<Cleat> m_secondCleat;
    bool m_jointFlag = false;
    bool m_reversed = false;
    int m_profileFamily = 11;
    QString m_angleProfile = QStringLiteral("L 80 X 80 X 10");
    int m_steelStandard = 0;
    int m_steelGrade = 0;
    double m_ds;
    double m_lc;
    double m_j = 10.0;
    int m_boltDiameter = 10;
    int m_boltClass = 0;
    int m_boltRows = 3;
    double m_e1;
    double m_e2;
    double m_p1;
    double m_p2;

private:
    // The member a PropTable of that Id describes: Ids up to "2" member 1, the others member 2.
    JointMember &memberOfTable(const QString &id);
    QString &sectionReadOfTable(const QString &id);
    // The values the document under check gives (a member without a Name keeps its profile).
    bool m_flagRead = false;
    QString m_section1Read;
    QString m_section2Read;
};
