// The plug-in's log file for the length of a test that checks what the analysis-program session
// wrote into it.
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class EskolSessionLog
{
public:
    EskolSessionLog();
    ~EskolSessionLog();
    EskolSessionLog(const EskolSessionLog &) = delete;
    EskolSessionLog &operator=(const EskolSessionLog &) = delete;

    // The messages logged so far, without time and object address, oldest first; only those
    // that contain the marker when one is given.
    QStringList messages(const QString &marker = QStringLiteral("ESKOL")) const;
    // Forgets what was logged so far.
    void clear() const;

private:
    QTemporaryDir m_dir;
};
