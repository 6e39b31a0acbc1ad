#pragma once

#include <QString>
#include <QTemporaryDir>

// A temporary user folder for the settings files ("<folder>/Settings/...User.xml"), with
// QStandardPaths in test mode; removed with the object.
class TemporaryUserFolder
{
public:
    TemporaryUserFolder();

    bool isValid() const { return m_dir.isValid(); }
    // The folder with its closing "/", as the settings helpers take it.
    QString path() const;
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};
