#pragma once

// The base of every connection study, steel and wood: the two joint members, the names a
// connection is known by (its UId in the analysis program and its host key in the host project),
// the project entries that store it, the attributes that tie host elements to it, the re-trim of
// a joint member to the plate and the property tables of the two members.

#include "connections/DocumentValues.h"
#include "connections/JointMember.h"
#include "connections/RefusedParts.h"
#include "eskol/EskolBoxStudy.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class EskolBoxStudyConnect : public EskolBoxStudy
{
    Q_OBJECT

public:
    EskolBoxStudyConnect(EskolBoxProject *project, int type, quint64 id, const QString &label,
                         const QString &version, const QString &uId, const QString &layoutId);

    // ---- The study road --------------------------------------------------------------
    bool createDefaultLoads() override { return true; }
    bool createLoadCases() override { return true; }
    bool importLoadCases(const QString &, double) override { return true; }
    void importBtl(const QString &) override {}
    bool updateHostModel() override { return true; }
    bool writeExtraProps(XmlDocument &, XmlElement &) override { return true; }
    bool writeBodyConstructionStudy(XmlDocument &, XmlElement &) override { return true; }
    // The section and material tables of the joint members (1 and 2, then 3 and 4); false.
    bool writePropTables(XmlDocument &document, XmlElement &parent) override;
    bool writeLoadTables(XmlDocument &, XmlElement &) override { return true; }
    bool writeAttributeTables(XmlDocument &, XmlElement &) override { return true; }
    // The map of each joint member with a catalogue section to its two tables; true.
    bool writePropMapSet(XmlDocument &document, XmlNode &parent) override;
    bool writeBCMapSet(XmlDocument &, XmlNode &) override { return true; }
    bool writeLoadMapSets(XmlDocument &, XmlElement &) override { return false; }
    bool writeAttributeMapSet(XmlDocument &, XmlNode &) override { return true; }
    bool writeLoadCases(XmlDocument &, XmlElement &) override { return true; }
    // Adds the UId to the study attribute of each element; the number of elements.
    int tagHostElements(const ISyAPI3DElementIDList *elements) override;
    // The stored document; dropped first when no part of the connection is left in the model.
    QString readStoredDocument() const override;

    // ---- Connection operations -------------------------------------------------------
    // Restores the members from the stored entries, deletes the parts and the entries; true.
    virtual bool deleteFromHost(XmlDocument &document);
    // Removes the entries and the UId of the connection from the elements; true.
    virtual bool detachFromHost(const ISyAPI3DElementIDList *elements);
    virtual bool reservedFlag() const { return false; }
    // The label from the host names of the two members and the suffix.
    virtual void buildConnectionLabel(SyElementId id1, SyElementId id2, const QString &suffix);
    // Names the connection after its members (the UId is kept on a redo pass), records and
    // measures them and sets the label; true.
    virtual bool setJointMembers(SyElementId id1, SyElementId id2, const QString &suffix);
    // Removes the UId from the study attribute and clears the connection attribute of each
    // element; the number of elements.
    virtual int untagHostElements(const ISyAPI3DElementIDList *elements);
    // Reads the connection result document into the study; with check, one that does not fit
    // the members is refused.
    virtual bool parseConnectionDocument(XmlDocument &document, bool check) = 0;
    // Parses the stored document without the check.
    virtual bool reloadStoredDocument();
    // Moves member 1 back to the plate when the members no longer touch; whether they touch.
    virtual bool retrimJointMembers();

    // Writes the document and the member ids under the host key; true when the project keeps
    // them as written. A document that does not read back, or that the host does not keep whole,
    // leaves the earlier entries as they were and is refused with a status line; false.
    bool storeConnectionInHost(const QString &document);
    // The same with the document's text as the project keeps it: its Latin-1 file text.
    bool storeConnectionInHost(const XmlDocument &document);
    bool removeStoredEntries();
    // Parses the document for the removal of the connection, reads the member ids back and
    // re-trims; whether the members touch. Why the document was refused is kept for the caller
    // (m_storedDesignRefusal).
    bool restoreMembersFromHost(XmlDocument &document);
    // Deletes the parts whose connection attribute is the host key (as connection parts when
    // removal is set); false when there is none.
    bool deleteHostParts(bool removal);

    // The haunch length (m) of the lower or upper side that the program's working copy of the
    // project holds for this study; 0 when it holds none.
    double readHaunch(bool lower) const;
    // The text of that length as the working copy holds it; none when it holds no haunch length.
    std::optional<QString> haunchText(bool lower) const;

    const JointMember &member1() const { return m_member1; }
    const JointMember &member2() const { return m_member2; }
    double jointAngle() const { return m_jointAngle; }
    bool membersRetrimmed() const { return m_membersRetrimmed; }

    // Reads the program's result file; empty when it cannot be read, else
    // applyConnectionDocument with a redo.
    QString readStudyXProperties(const QString &file) override;

protected:
    // The first failed check of the picked parts shows the refusal box ("Incorrect parts
    // selection" and the reason); false.
    bool refuseSelection(const QString &text) const;
    // Undoes the re-trim of member 1 when retrimJointMembers moved it (a refused document).
    void revertRetrim();
    // The user attributes that tie a host element to a connection: its connection attribute and
    // its study attribute (none without a configuration).
    QVector<int> hostKeyAttributes() const;
    // The road of a designed steel connection's result document: parsed with the check, an
    // accepted one is stored in the host and `buildParts` makes its parts there, and the answer
    // is "REDO_ASS" when a redo is asked; a refused one reverts the re-trim (empty answer). The
    // joint members of a built connection carry the study's UId. When the host refused a part
    // (keepPart, noteRefusedParts), the user is told which and the answer is empty: nothing is copied.
    QString applyCheckedDocument(XmlDocument &document, bool redo, const std::function<void()> &buildParts);
    // While the parts are built: a part the host created goes into `made` (when one is given),
    // one it did not create (the id 0) is noted as refused, by the name the host shows it under.
    // Whether the host created it.
    bool keepPart(SyElementId id, const QString &part, ISyAPI3DElementIDList *made = nullptr);
    // The solids a part's own build could not make.
    void noteRefusedParts(const RefusedParts &parts);
    // ---- The result document's frame (EskolBoxStudyConnectDocument.cpp) --------------
    // Reads the program's result document through the hooks below. False for a null document,
    // a root other than VizarudAveRevir, another study type or no InternalDimensions; with
    // check, also for a document that does not fit the members, after the conflict box. Else
    // acceptDocument runs and the answer is true.
    bool readResultDocument(XmlDocument &document, bool check);
    // The same for a study that reads the document into its record: a refused document leaves
    // the record and both members as they were.
    template <typename Record>
    bool readResultDocument(XmlDocument &document, bool check, Record &record)
    {
        const Record kept = record;
        const JointMember member1 = m_member1;
        const JointMember member2 = m_member2;
        if (readResultDocument(document, check))
            return true;
        record = kept;
        m_member1 = member1;
        m_member2 = member2;
        return false;
    }
    // An InternalDimensions element begins (the end-plate studies empty their pitch lists).
    virtual void startDimensions() {}
    // One parameter of InternalDimensions; false for a name the study does not know.
    virtual bool readDimension(const QString &, const QString &) { return false; }
    // The "Family" and "Name" of a Material or a Section PropTable, with its Id.
    virtual void readMaterialTable(const QString &, const QString &, const QString &) {}
    virtual void readSectionTable(const QString &, const QString &, const QString &) {}
    // After the walk: the study's own fallbacks (the haunch rule).
    virtual void finishDocument() {}
    virtual bool documentFitsMembers() const { return true; }
    // After the walk: why the document's counts cannot be built (DocumentRefusals.h); empty when
    // they can. A refusal is shown as a status line and the document refused, as is the first
    // value the walk could not read (m_documentValues).
    virtual QString documentRefusal() const { return QString(); }
    // Then why its parts cannot be placed as designed: on the members as they were measured (bolt
    // rows against the beam's height) or on their own plates (bolts beyond a cleat or a flange
    // plate); empty when they can. The removal of the connection builds nothing and asks nothing
    // of it, so that a design an earlier version stored is still removed whole.
    virtual QString placementRefusal() const { return QString(); }
    // Tells why a document is refused (the user once the action has ended, and the log); while
    // the stored design is read, the reason is held for the reader instead. False.
    bool refuseDocument(const QString &reason) const;
    // What the design stored in the project is read for: a new design of the joint starts from
    // it and its parts must still stand on the members; the removal of the connection takes only
    // what it names (the angle and plate the members are put back across), whatever is left of
    // the members.
    enum class StoredDesignUse { NewDesign, Removal };
    // Parses the design stored in the project without the check, the refusal held back in
    // m_storedDesignRefusal; whether it was read.
    bool parseStoredDesign(XmlDocument &document, StoredDesignUse use);
    // Whether the design being read is the stored one, and whether for the removal.
    bool readingStoredDesign() const { return m_storedDesignUse.has_value(); }
    bool readingForRemoval() const { return m_storedDesignUse == StoredDesignUse::Removal; }
    virtual void acceptDocument() {}
    // The haunch lengths (mm) of the end-plate studies: read from the working copy when a side
    // is a haunch and the program is older than 6.3.1.0; then a length below 100 mm is 1025 mm.
    // A length of the working copy that is no length refuses the document, naming its element.
    void applyHaunchRule(double &upper, double &lower, bool upperHaunch, bool lowerHaunch);

    double m_jointAngle = 0.0;
    bool m_member1AtStart = true;
    bool m_member2AtStart = true;
    bool m_membersRetrimmed = false;
    bool m_storedDocumentLoaded = false;
    // Set while the design stored in the project is read: a refusal is then the reader's to tell.
    std::optional<StoredDesignUse> m_storedDesignUse;
    mutable QString m_storedDesignRefusal;
    HostXYZ m_jointAxisX{1.0, 0.0, 0.0};
    HostXYZ m_jointAxisY{0.0, 1.0, 0.0};
    HostXYZ m_jointOrigin{0.0, 0.0, 0.0};
    JointMember m_member1;
    JointMember m_member2;
    // The counts and lengths of the document being read, through which readDimension takes them.
    DocumentValues m_documentValues;

private:
    // The haunch length (mm) the working copy holds for a side, 0 when it holds none; one that is
    // no length is kept as the document's refusal (0).
    double workingCopyHaunch(bool lower);
    // Every element of the model whose connection attribute is the host key.
    QVector<SyElementId> hostParts() const;
    void measureMember(JointMember &member);
    // The flange and web thickness of the member, from temporary elements of the host.
    void measureThicknesses(JointMember &member);
    QString entry(const QString &suffix) const;
    // Tells the user that the connection's document could not be stored; false.
    bool refuseStore() const;
    // Tells the user the parts the host refused (status line and log).
    void reportRefusedParts() const;

    // The parts the host refused during the build of the current design.
    RefusedParts m_refusedParts;
};
