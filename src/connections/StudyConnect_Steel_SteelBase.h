#pragma once

// The foot of one vertical steel column on its foundation: a base plate with its anchor rods,
// optional gussets, the shear transfer (grout pad, shear key or shear plate) and the concrete
// block. Type 33 stands for a fixed base, type 34 for a pinned one; the type gives the label
// suffix, the initial anchor layout and the support name of the base plate. The column is both
// joint members. Lengths in mm; the codes are those of the connection codecs.

#include "connections/DocumentField.h"
#include "connections/EskolBoxStudyConnect.h"

#include <QPair>
#include <QVector>

#include <memory>

class Ancrage;
class Platine;
class Renfort_P;

class StudyConnect_Steel_SteelBase : public EskolBoxStudyConnect
{
    Q_OBJECT

public:
    static constexpr int fixedBaseType = 33;
    static constexpr int pinnedBaseType = 34;

    StudyConnect_Steel_SteelBase(EskolBoxProject *project, int type, quint64 id, const QString &label,
                                 const QString &version, const QString &uId);
    ~StudyConnect_Steel_SteelBase() override;

    // Asks for one column; false when the pick is cancelled or does not hold one element, and,
    // after the box, for a profile that is not an I/H catalogue profile or a column that is not
    // vertical.
    bool updateStudy(bool *cancelled) override;
    // The column and the joint frame from the project entries; true.
    bool restoreFromHost() override;
    // Parses the document, stores it, builds the parts and creates them; "REDO_ASS" on a redo
    // pass. A refused document builds nothing (and reverts the re-trim).
    QString applyConnectionDocument(XmlDocument &document, bool redo) override;
    // The Construction element: empty (false) unless a stored design was loaded.
    bool writeBodyConstructionStudy(XmlDocument &document, XmlElement &parent) override;
    bool parseConnectionDocument(XmlDocument &document, bool checkSection) override;
    bool isSteelConnection() const override { return true; }

    void buildParts();
    void createPartsInHost();
    // The frame at the column's foot: x the column's z axis, z up; the origin.
    HostXYZ jointFrame(SyElementId column);

    // The support the base plate stands for, by type.
    QString supportName() const;
    QString labelSuffix() const;

    const Platine *basePlate() const { return m_basePlate.get(); }
    const Ancrage *foundation() const { return m_foundation.get(); }
    const Renfort_P *gussets() const { return m_gussets.get(); }
    const QVector<double> &pList() const { return m_pList; }
    const QVector<double> &p1List() const { return m_p1List; }
    int anchorLayout() const { return m_anchorLayout; }
    int shearType() const { return m_shearType; }
    QString shearSection() const { return m_shearSection; }
    double bp() const { return m_bp; }
    double hp() const { return m_hp; }
    double tp() const { return m_tp; }
    HostXYZ jointOrigin() const { return m_jointOrigin; }
    HostXYZ jointAxisX() const { return m_jointAxisX; }
    HostXYZ jointAxisY() const { return m_jointAxisY; }
    bool storedDocumentLoaded() const { return m_storedDocumentLoaded; }

protected:
    void startDimensions() override;
    bool readDimension(const QString &name, const QString &text) override;
    void readMaterialTable(const QString &id, const QString &family, const QString &name) override;
    void readSectionTable(const QString &id, const QString &family, const QString &name) override;
    void finishDocument() override;
    bool documentFitsMembers() const override;
    // Why the anchors cannot stand on the plate, each on a point of its own; empty when they can.
    QString documentRefusal() const override;
    void acceptDocument() override;

private:
    // The length of that name; null for a name that is no length of the base. A size of a part
    // the design may lack tells whether the design has it.
    static const DocumentField<StudyConnect_Steel_SteelBase> *findBaseLength(const QString &name);
    bool hasGussets() const;
    bool hasGroutPad() const;
    bool hasShearKeyLength() const;
    bool hasShearPlate() const;
    bool hasHookedRods() const;
    bool hasRoundWashers() const;
    bool hasWasherPlates() const;
    bool hasSquareWashers() const;

    bool readCode(const QString &name, const QString &text);
    // Every length the walk kept, of its kind, once the codes are known.
    void readLengths();
    // The first pitch, or the fallback when the document gave none.
    double firstP() const;
    double firstP1() const;

    std::unique_ptr<Platine> m_basePlate;
    std::unique_ptr<Renfort_P> m_gussets;
    std::unique_ptr<Ancrage> m_foundation;
    double m_afc = 10.0;
    double m_awc = 6.0;
    int m_shearStandard = 0;
    int m_shearGrade = 0;
    int m_plateStandard = 0;
    int m_plateGrade = 0;
    double m_bp = 356.0;
    double m_hp = 346.0;
    double m_tp = 22.0;
    int m_reinforcement = 0;
    double m_br = 80.0;
    double m_hr = 160.0;
    double m_er = 8.0;
    QString m_shearDefinition = QStringLiteral("Library");
    int m_shearType = 1;
    int m_shearFamily = 9;
    QString m_shearSection = QStringLiteral("IPE 80");
    double m_hs = 30.0;
    double m_Ln = 100.0;
    double m_bpr = 356.0;
    double m_hpr = 346.0;
    double m_tpr = 11.0;
    double m_afn = 3.0;
    double m_awn = 3.0;
    int m_anchorLayout = 1;
    int m_fastenerType = 1;
    double m_e1 = 47.0;
    int m_diameter = 24;
    int m_boltClass = 0;
    double m_L1 = 300.0;
    double m_L2 = 42.0;
    double m_ra = 72.0;
    double m_dr = 60.0;
    double m_tr = 10.0;
    double m_brr = 10.0;
    QVector<double> m_p1List = {defaultP1};
    QVector<double> m_pList = {defaultP};
    int m_concreteClass = 2;
    double m_eb = 200.0;
    double m_eh = 200.0;
    double m_df = 500.0;
    // The section name the document's Section table gave.
    QString m_sectionRead;
    // The names and texts of the lengths of the document being read, in its order.
    QVector<QPair<QString, QString>> m_lengthTexts;

    static constexpr double defaultP1 = 104.6;
    static constexpr double defaultP = 242.0;
};
