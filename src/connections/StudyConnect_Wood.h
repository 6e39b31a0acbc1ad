#pragma once

// What the timber connection studies share: the restore of a listed connection from the host
// entries, the reading of the program's answer file, and a joint designed wholly in the
// program (no Construction element, no steel parts). The plain form has no selection of its
// own and refuses every connection document.

#include "connections/EskolBoxStudyConnect.h"

class StudyConnect_Wood : public EskolBoxStudyConnect
{
    Q_OBJECT

public:
    // The label suffix of a restored timber connection.
    static const QString restoredSuffix; // " par platine"

    // No selection: false at once, without a prompt.
    bool updateStudy(bool *cancelled) override;
    // Reads both members back from the host entries, takes the catalogue entry of member 1's
    // profile (else the profile name) as both members' profile, re-trims and names the
    // connection; whether the members touch.
    bool restoreFromHost() override;
    // Refuses the document; a re-trim is reverted. Always the empty text.
    QString applyConnectionDocument(XmlDocument &document, bool redo) override;
    bool parseConnectionDocument(XmlDocument &, bool) override { return false; }
    bool isSteelConnection() const override { return false; }

protected:
    StudyConnect_Wood(EskolBoxProject *project, int type, quint64 id, const QString &label,
                      const QString &version, const QString &uId);
};
