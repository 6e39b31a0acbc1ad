#pragma once

// The road every designed steel connection shares: the pick of its two members with their
// catalogue profiles, the refusal box of the checks, the joint frame taken only with a contact
// face, the result file read, checked, stored and built, and a stored connection restored from
// the host.

#include "connections/EskolBoxStudyConnect.h"

class SteelConnectionStudy : public EskolBoxStudyConnect
{
    Q_OBJECT

public:
    bool isSteelConnection() const override { return true; }
    // Parses with the check; an accepted document is stored, its parts built and created, and
    // the answer is "REDO_ASS" when asked. A refused one reverts the re-trim of member 1.
    QString applyConnectionDocument(XmlDocument &document, bool redo) override;
    // The members of the stored connection, re-trimmed, named and framed; whether the joint was
    // found. Without it the re-trim is undone, so the model is left as it was.
    bool restoreFromHost() override;

    // The parts from the accepted document, then their creation in the host at the joint.
    virtual void buildParts() = 0;
    virtual void createPartsInHost() = 0;
    // The joint frame; it also sets the ends at the joint, the joint angle and the axes. A
    // non-finite origin when the members have no contact face.
    virtual HostXYZ computeJointFrame(SyElementId member1, SyElementId member2) = 0;

    const HostXYZ &jointOrigin() const { return m_jointOrigin; }
    const HostXYZ &jointAxisX() const { return m_jointAxisX; }
    const HostXYZ &jointAxisY() const { return m_jointAxisY; }
    bool member1AtStart() const { return m_member1AtStart; }
    bool member2AtStart() const { return m_member2AtStart; }
    bool storedDocumentLoaded() const { return m_storedDocumentLoaded; }

protected:
    // The suffix names the kind of joint in the label (" par cornieres").
    SteelConnectionStudy(EskolBoxProject *project, int type, quint64 id, const QString &label,
                         const QString &version, const QString &uId, const QString &labelSuffix);

    // Lets the user pick the two members (the hint names them) and takes them over with their
    // catalogue profiles; false when cancelled or not two. allIHProfiles tells whether every
    // section is an I or H catalogue profile.
    bool pickJointMembers(bool *cancelled, const QString &hint, bool *allIHProfiles);
    // The catalogue profiles of the two members: each its own (a joint of one profile gives
    // both that of member 1). The first from the picked pieces, the second from the host.
    virtual void adoptPieceProfiles(const QString &first, const QString &second);
    virtual void adoptHostProfiles(const QString &first, const QString &second);
    // The joint frame counts only with a contact face: without one the members are taken as
    // apart (its origin would be infinite) and the origin stays as it was.
    bool takeJointFrame(bool contact);

private:
    QString m_labelSuffix;
};
