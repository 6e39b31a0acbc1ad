#pragma once

#include "connections/Splice.h"
#include "connections/SteelConnectionStudy.h"

#include <array>
#include <memory>

// Two collinear steel beams of one profile joined end to end by bolted cover plates: an outer
// plate on each flange, optionally two inner plates under each flange, and a plate on each
// face of the web.
class StudyConnect_Steel_BeamBeam_Splices : public SteelConnectionStudy
{
    Q_OBJECT

public:
    // The splice's parameters (mm; the friction coefficients as they stand).
    struct Design
    {
        int category = 0;            // "A"
        int steelStandard = 0;       // "STEEL_EN10025"
        int steelGrade = 0;          // "S 235"
        bool inside = false;         // inner flange plates
        double bpu = 300.0;          // outer flange plate width
        double tpu = 13.0;           // flange plate thickness
        double bp1u = 118.0;         // inner flange plate width
        int flangeDiameter = 14;
        int flangeClass = 7;         // "10.9"
        int flangeBolts = 2;         // per row on each side of the joint
        double flangeP2 = 96.5;
        double flangeE1 = 22.0;
        double flangeP1 = 41.75;
        double flangeSm = 35.0;
        double flangeFriction = 0.3;
        double bp = 117.0;           // web plate width
        double tp = 8.0;             // web plate thickness
        int webDiameter = 12;
        int webClass = 7;
        int webBolts = 2;
        int webRows = 2;
        double webP2 = 96.5;
        double webE1 = 22.0;
        double webP1 = 41.75;
        double webSm = 35.0;
        double webFriction = 0.3;

        double flangePlateLength() const;
        double webPlateLength() const;
    };

    StudyConnect_Steel_BeamBeam_Splices(EskolBoxProject *project, quint64 id, const QString &label,
                                        const QString &version, const QString &uId);
    ~StudyConnect_Steel_BeamBeam_Splices() override;

    // The two beams picked and checked (one catalogue I or H profile, aligned, touching), the
    // stored document reloaded, the joint re-trimmed and framed; true when the study can be
    // written.
    bool updateStudy(bool *cancelled) override;
    // Category alone for a new joint; every parameter after a stored document was reloaded,
    // and true only then.
    bool writeBodyConstructionStudy(XmlDocument &document, XmlElement &parent) override;
    // With the check, a document of another section than member 1's is refused. A refused
    // document leaves the design and the members as they were.
    bool parseConnectionDocument(XmlDocument &document, bool check) override;

    // The web plates, the outer flange plates and, with inner plates, the four inner ones.
    void buildParts() override;
    void createPartsInHost() override;
    // Member 1's axes; the origin at the centre of the largest contact face, at infinity
    // without one.
    HostXYZ computeJointFrame(SyElementId member1, SyElementId member2) override;

    const Design &design() const { return m_design; }
    // The built plates in their creation order (web +y, web -y, the inner ones, outer top,
    // outer bottom); absent ones are left out.
    QVector<const Splice *> parts() const;

protected:
    void startDimensions() override;
    bool readDimension(const QString &name, const QString &text) override;
    // The width of the inner flange plates is checked as a size only where they exist.
    void finishDocument() override;
    void readMaterialTable(const QString &id, const QString &family, const QString &name) override;
    void readSectionTable(const QString &id, const QString &family, const QString &name) override;
    QString documentRefusal() const override;
    QString placementRefusal() const override;
    bool documentFitsMembers() const override;
    void acceptDocument() override;
    // Both members take the profile of member 1.
    void adoptPieceProfiles(const QString &first, const QString &second) override;
    void adoptHostProfiles(const QString &first, const QString &second) override;

private:
    std::unique_ptr<Splice> plate(double width, double thickness, double length, int code) const;

    Design m_design;
    int m_colour = 1;
    // Web -y, web +y, outer top, outer bottom, inner codes 1, 2, 4, 5.
    std::array<std::unique_ptr<Splice>, 8> m_plates;
    QString m_sectionRead;
    // The bp1u text of the document being read, whether it gave one.
    QString m_innerWidthText;
    bool m_innerWidthRead = false;
};
