#pragma once

#include <QMap>
#include <QString>

// A file's version resource, stood in for by a sidecar file "<file>.version"
// next to it (written by the build for the plug-in module, and by tests and the
// stand-in programs for theirs). The sidecar is UTF-8 text:
//
//   FileVersion=2.7.1.0            the fixed file version, four numbers 0..65535
//   [000904b0]                     a string table, named by its language block
//   CompanyName=Vorlen
//   FileDescription=...
//
// Empty lines and lines starting with "#" are ignored. A file without a sidecar,
// or whose sidecar has no valid FileVersion line, has no version resource.
class FileVersionResource
{
public:
    // The longest path the platform's version functions accept; a longer one
    // names no file.
    static constexpr int maxPathLength = 259;

    using StringTable = QMap<QString, QString>;

    static QString sidecarPath(const QString &filePath);

    // Reads the resource of a file; false (and nothing loaded) when the file or
    // its resource is missing or malformed, or the path is too long.
    bool load(const QString &filePath);
    bool isLoaded() const { return m_loaded; }

    // The two halves of the fixed file version, as the platform gives them.
    quint32 fileVersionMS() const { return m_versionMS; }
    quint32 fileVersionLS() const { return m_versionLS; }

    // Looks up "\StringFileInfo\<block>\<name>"; false when the block or the
    // name is missing.
    bool queryString(const QString &subBlock, QString &value) const;

    // Writes a sidecar for a file (the version as four numbers "a.b.c.d" and
    // string tables by language block); false when it could not be written.
    static bool write(const QString &filePath, const QString &fileVersion,
                      const QMap<QString, StringTable> &tables = {});

private:
    bool parse(const QString &content);

    bool m_loaded = false;
    quint32 m_versionMS = 0;
    quint32 m_versionLS = 0;
    QMap<QString, StringTable> m_tables;
};
