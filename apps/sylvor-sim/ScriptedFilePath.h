// The path a scene's answer gives a file dialog, as a user types it into Qt's own dialog: an
// absolute path, one from the home folder ("~/", "$HOME/"), a local "file://" address, or a
// path relative to the folder the dialog shows. What no user could have the dialog accept is
// refused with its reason: a path that names a folder (".", ".." and "" too), a name with a
// double quote (the dialog reads quotes as the bounds of a list of names), a name longer than a
// file system takes, and, for a dialog that opens a file, a file that is not there.
#pragma once

#include <QString>

class ScriptedFilePath
{
public:
    ScriptedFilePath(const QString &answer, const QString &shownFolder);

    // The absolute, clean path the answer names.
    const QString &path() const { return m_path; }
    // Why the dialog cannot take the answer: what is wrong ("names no file") and on what ("no
    // file /tmp/Hangar.eskol6"); an empty what when it can.
    struct Refusal
    {
        QString what;
        QString detail;
    };
    Refusal refusal(bool mustExist) const;

private:
    QString m_answer;
    QString m_path;
};
