#pragma once

// The base of every connection study, steel and wood: the two joint members, the names a
// connection is known by (its UId in the analysis program and its host key in the host project),
// the project entries that store it, the attributes that tie host elements to it, the re-trim of
// a joint member to the plate and the property tables of the two members.

#include "connections/JointMember.h"
#include "eskol/EskolBoxStudy.h"

#include <QString>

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

    // Writes the document and the member ids under the host key; true.
    bool storeConnectionInHost(const QString &document);
    bool removeStoredEntries();
    // Parses the document, reads the member ids back and re-trims; whether the members touch.
    bool restoreMembersFromHost(XmlDocument &document);
    // Deletes the parts whose connection attribute is the host key (as connection parts when
    // removal is set); false when there is none.
    bool deleteHostParts(bool removal);

    const JointMember &member1() const { return m_member1; }
    const JointMember &member2() const { return m_member2; }
    double jointAngle() const { return m_jointAngle; }
    bool membersRetrimmed() const { return m_membersRetrimmed; }

protected:
    double m_jointAngle = 0.0;
    double m_spare1 = 0.0;
    double m_spare2 = 0.0;
    double m_spare3 = 0.0;
    bool m_member1AtStart = true;
    bool m_member2AtStart = true;
    bool m_membersRetrimmed = false;
    bool m_storedDocumentLoaded = false;
    HostXYZ m_jointAxisX{1.0, 0.0, 0.0};
    HostXYZ m_jointAxisY{0.0, 1.0, 0.0};
    HostXYZ m_jointOrigin{0.0, 0.0, 0.0};
    double m_spare4 = 0.0;
    double m_spare5 = 0.0;
    double m_spare6 = 0.0;
    double m_spare7 = 0.0;
    double m_spare8 = 0.0;
    JointMember m_member1;
    JointMember m_member2;

private:
    // Every element of the model whose connection attribute is the host key.
    QVector<SyElementId> hostParts() const;
    void measureMember(JointMember &member);
    QString entry(const QString &suffix) const;
};
