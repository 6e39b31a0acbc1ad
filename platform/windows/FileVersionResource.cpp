/*
 * Reads and writes a file's version data in a UTF-8 text sidecar whose name is the file's path
 * with ".version" appended. The sidecar holds a FileVersion line of four dot-separated numbers
 * before any block, then bracketed block headers, each followed by name=value lines. load parses
 * it into the two fixed-version halves and per-block string tables. queryString answers
 * StringFileInfo lookups from those tables, but only after a successful load.
 */
#include "windows/FileVersionResource.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

namespace {

const QLatin1String kFileVersionKey("FileVersion");
const QLatin1String kStringFileInfo("StringFileInfo");

bool parseFixedVersion(const QString &text, quint32 &ms, quint32 &ls)
{
    const QStringList fields = text.trimmed().split(QLatin1Char('.'));
    if (fields.size() != 4)
        return false;
    quint32 numbers[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const uint value = fields.at(i).toUInt(&ok, 10);
        if (!ok || value > 0xFFFF)
            return false;
        numbers[i] = value;
    }
    ms = (numbers[0] << 16) | numbers[1];
    ls = (numbers[2] << 16) | numbers[3];
    return true;
}

} // namespace

QString FileVersionResource::sidecarPath(const QString &filePath)
{
    return filePath + QLatin1String(".version");
}

bool FileVersionResource::load(const QString &filePath)
{
    *this = FileVersionResource();
    // The versioned file itself must exist, but only its sidecar is read.
    if (filePath.isEmpty() || filePath.size() > maxPathLength || !QFileInfo(filePath).isFile())
        return false;
    QFile sidecar(sidecarPath(filePath));
    if (!sidecar.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream stream(&sidecar);
    stream.setCodec("UTF-8");
    if (!parse(stream.readAll())) {
        *this = FileVersionResource();
        return false;
    }
    m_loaded = true;
    return true;
}

bool FileVersionResource::parse(const QString &content)
{
    bool haveVersion = false;
    QString block;
    for (const QString &rawLine : content.split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            block = line.mid(1, line.size() - 2).trimmed();
            // A block header creates its table even when no entries follow.
            m_tables[block];
            continue;
        }
        const int equals = line.indexOf(QLatin1Char('='));
        // A line without '=', or one that starts with it, fails the whole parse.
        if (equals <= 0)
            return false;
        const QString name = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (block.isEmpty()) {
            // Before the first block only the FileVersion key is allowed, so an unknown name or a
            // bad version fails the parse.
            if (name != kFileVersionKey || !parseFixedVersion(value, m_versionMS, m_versionLS))
                return false;
            haveVersion = true;
        } else {
            m_tables[block].insert(name, value);
        }
    }
    // A sidecar with no FileVersion line fails even when its blocks parse.
    return haveVersion;
}

bool FileVersionResource::queryString(const QString &subBlock, QString &value) const
{
    QString path = subBlock;
    path.replace(QLatin1Char('/'), QLatin1Char('\\'));
    // Either slash works as a separator and empty parts are dropped, so
    // "\StringFileInfo\Block\Name" and "StringFileInfo/Block/Name" both resolve to table "Block",
    // entry "Name".
    const QStringList parts = path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    if (!m_loaded || parts.size() != 3 || parts.at(0) != kStringFileInfo)
        return false;
    const auto table = m_tables.constFind(parts.at(1));
    if (table == m_tables.constEnd() || !table->contains(parts.at(2)))
        return false;
    value = table->value(parts.at(2));
    return true;
}

bool FileVersionResource::write(const QString &filePath, const QString &fileVersion,
                                const QMap<QString, StringTable> &tables)
{
    // Only the sidecar is written, and the file at filePath need not exist. QSaveFile replaces the
    // old sidecar only when commit succeeds.
    QSaveFile file(sidecarPath(filePath));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    stream << kFileVersionKey << '=' << fileVersion << '\n';
    for (auto table = tables.cbegin(); table != tables.cend(); ++table) {
        // Blocks and entries are written in QMap key order, not in the order the caller inserted
        // them.
        stream << '[' << table.key() << "]\n";
        for (auto entry = table->cbegin(); entry != table->cend(); ++entry)
            stream << entry.key() << '=' << entry.value() << '\n';
    }
    stream.flush();
    return file.commit();
}
