#pragma once

// The design values of the end-plate connections (beam to column, beam to beam): the end
// plate, the reinforcements above and below the beam, the bolts and the stiffeners. Lengths in
// millimetres; the connection documents hold them in metres.

#include "connections/DocumentField.h"
#include "foundation/services/XmlDocument.h"
#include "foundation/services/XmlElement.h"
#include "syapi3d/SyAPI3D.h"

#include <QString>
#include <QVector>

#include <memory>

class DocumentValues;
class Platine;
class Renfort;
struct JointMember;

// The reinforcement codes.
enum EndPlateReinforcement { ReinforcementNone = 0, ReinforcementPlateExt = 1, ReinforcementStiffener = 2,
                             ReinforcementHaunch = 3 };

// The values of one side (upper or lower) of the joint.
struct EndPlateSide
{
    int type = ReinforcementNone;
    double hp = 16.0;    // plate extension
    double lr = 172.0;   // rib stiffener: edge along the beam flange
    double lr1 = 129.0;  // outer edge
    double hr = 86.0;    // height at the end plate
    double hr1 = 43.0;   // height at its far end
    double tr = 8.5;     // thickness
    double awr = 8.0;    // weld
    double Lj = 1025.0;  // haunch: length along the beam
    double hj = 275.0;   // height at the end plate
};

struct EndPlateParameters
{
    // The beam-to-column set (with the column stiffeners) or the beam-to-beam set.
    explicit EndPlateParameters(bool columnStiffeners);

    bool columnStiffeners;
    bool columnIsContinues = false;
    int endPlateLibrary = 0;
    int endPlateGrade = 0;
    double bp = 300.0;
    double tp = 14.0;
    double afb = 8.0;
    double awb = 3.0;
    EndPlateSide upper;
    EndPlateSide lower;
    int boltDiameter = 16;
    int boltClass = 4;
    int fb = 2;
    int boltNr = 5;
    double boltE1 = 68.0;
    double lubUser = 50.0;
    bool isLubUser = false;
    QVector<double> p1 = {90.0, 94.0, 131.0, 134.0};
    QVector<double> p2 = {140.0};
    double tcru = 14.0;
    double tcrd = 14.0;
    double tsb = 0.0;
    double afc = 9.0;
    int stiffLibrary = 0;
    int stiffGrade = 2;
    // The Stiff_Up, Stiff_Dn and Stiff_In flags of the last document read.
    bool stiffUpRead = true;
    bool stiffDownRead = true;
    bool stiffInRead = true;

    // ---- The connection document ------------------------------------------------------
    // Before the values of an InternalDimensions element: empty pitch lists, every stiffener
    // flag set.
    void startDimensions();
    // One named value, its number read through `values`; false for a name this set does not
    // keep. B_Angle goes to `angle`.
    bool readDimension(const QString &name, const QString &text, double *angle, DocumentValues &values);
    // The length of that name this set reads; null for a name it does not keep.
    const DocumentField<EndPlateParameters> *lengthField(const QString &name) const;
    // Why the bolt grid cannot be placed on the plate as wide as it is; empty when it can.
    QString gridRefusal() const;
    // Why its rows do not lie on a plate of that height; empty when they do.
    QString rowsRefusal(double plateHeight) const;
    // The pitches the grid uses: one down to each row below the first (the list's first ones),
    // one across to each column beside the first (a list shorter than the grid repeats its last).
    QVector<double> rowPitches() const;
    QVector<double> columnPitches() const;
    // After the document: a stiffener flag read as not "True" drops that stiffener.
    void applyStiffenerFlags();

    // ---- The Construction element -------------------------------------------------------
    // The end plate: EndPlate_bp, EndPlate_tp, its library and grade, afb, awb.
    void writeEndPlate(XmlDocument &document, XmlElement &parent) const;
    // The values of one side: the rib stiffener's six values, else the plate extension; a haunch
    // adds its length and height.
    void writeSide(XmlDocument &document, XmlElement &parent, bool upperSide) const;
    // Bolt_Diameter, Bolt_Class, Bolt_Nr, Bolt_e1, Bolt_p2, the Bolt_p1<j> the pitch list holds
    // (j up to Bolt_Nr - 1), IsLubUser and LubUser.
    void writeBolts(XmlDocument &document, XmlElement &parent) const;

    // ---- Parts --------------------------------------------------------------------------
    // The reinforcement of a side at a place (Renfort position code) on the beam.
    std::unique_ptr<Renfort> buildReinforcement(ISyAPI3DControllerFactory *factory, bool upperSide, int position,
                                                int colour, double angle, const JointMember &beam,
                                                int beamGrade) const;
    // The plate height over the beam of that height at that slope between the two reinforcements.
    double plateHeight(double beamHeight, double angle) const;
    // An end plate of that kind and height; with bolts, the bolt grid of this set and the extra
    // bolt length.
    std::unique_ptr<Platine> buildPlate(ISyAPI3DControllerFactory *factory, int colour, double hp, int plateKind,
                                        bool bolts, double extraBoltLength) const;
};
