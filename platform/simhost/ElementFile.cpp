/*
 * Loads an element file, which is an SQLite database, into an ElementFile through a read-only Qt
 * SQL connection. ElementFile::read first checks that the path is a readable regular file and that
 * the SQLite driver is present. It copies a non-native path, such as a Qt resource, into a
 * temporary directory, then passes the database path to readDatabase. readDatabase opens a
 * uniquely named ReadOnlyDatabase connection and runs DatabaseReader, which checks the tables and
 * the version, then reads the data keys, the names and the ordered parts into a local ElementFile.
 * The caller's ElementFile is assigned only after every step has passed, and each refusal message
 * is prefixed with the file path.
 */
#include "simhost/ElementFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <utility>

namespace {

const QString formatName = QStringLiteral("vantrel-standard-element");
const QString driverName = QStringLiteral("QSQLITE");

// Stores the message only when the caller asked for one and always answers false, so a caller can
// return its result directly to refuse.
bool refuseElementFile(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

// A read-only connection of its own to one database file, removed when it goes out of scope.
class ReadOnlyDatabase
{
public:
    // Each instance takes a fresh counter value for its connection name, so readers alive at the
    // same time do not share a Qt connection.
    explicit ReadOnlyDatabase(const QString &path)
        : m_name(QStringLiteral("vantrel-element-file-%1").arg(nextConnection()))
    {
        m_database = QSqlDatabase::addDatabase(driverName, m_name);
        m_database.setDatabaseName(path);
        // The connection is opened read-only, so reading cannot alter the element file.
        m_database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    }
    ~ReadOnlyDatabase()
    {
        m_database.close();
        // The handle is reset before removeDatabase because Qt warns and keeps the connection
        // while a QSqlDatabase still refers to it.
        m_database = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    ReadOnlyDatabase(const ReadOnlyDatabase &) = delete;
    ReadOnlyDatabase &operator=(const ReadOnlyDatabase &) = delete;

    bool open() { return m_database.open(); }
    QString errorText() const { return m_database.lastError().text(); }
    const QSqlDatabase &database() const { return m_database; }

private:
    static int nextConnection()
    {
        // The counter is atomic, so connections made from different threads still get distinct
        // numbers.
        static std::atomic<int> counter{0};
        return ++counter;
    }

    QString m_name;
    QSqlDatabase m_database;
};

// Runs a fixed statement with bound values; on failure puts the driver's message in `error`.
bool run(QSqlQuery &query, const QString &statement, const QVariantList &values, QString *error)
{
    // Each result set is read once, in order, so the driver need not keep rows it has already
    // passed.
    query.setForwardOnly(true);
    // Callers pass a local string here and word the refusal themselves around the driver's
    // message.
    if (!query.prepare(statement)) {
        *error = query.lastError().text();
        return false;
    }
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        *error = query.lastError().text();
        return false;
    }
    return true;
}

bool isInteger(const QVariant &value)
{
    // Both integer types are accepted, since the driver may hand back either one for an SQLite
    // INTEGER.
    return value.userType() == QMetaType::LongLong || value.userType() == QMetaType::Int;
}

// A finite number (an integer or a real of the database) into `number`.
bool readNumber(const QVariant &value, double *number)
{
    // Only integer and real storage types pass, so the text "12" is refused rather than converted;
    // a NaN or infinite real is refused after conversion.
    if (value.isNull() || (!isInteger(value) && value.userType() != QMetaType::Double))
        return false;
    *number = value.toDouble();
    return std::isfinite(*number);
}

// A size: NULL (left as it is) or a finite number >= 0.
bool readSize(const QVariant &value, double *size)
{
    double number = 0.0;
    // A NULL value leaves the field at its default, e.g. a head with no Width keeps width 0.0.
    if (value.isNull())
        return true;
    if (!readNumber(value, &number) || number < 0.0)
        return false;
    *size = number;
    return true;
}

// A count: absent (left as it is) or a whole number from 0 to the int maximum; the range is
// checked before the conversion, which is undefined outside it.
bool readCount(const QVariant &value, int *count)
{
    double number = 0.0;
    if (!value.isValid())
        return true;
    // Unlike readSize, a key that is present with a NULL value is refused here; only an absent key
    // keeps the default. For example, 2.5 fails the floor test, 3e9 fails the range test before
    // the cast, and 4.0 gives 4.
    if (!readNumber(value, &number) || number < 0.0 || !(number <= std::numeric_limits<int>::max())
        || number != std::floor(number))
        return false;
    *count = static_cast<int>(number);
    return true;
}

class DatabaseReader
{
public:
    explicit DatabaseReader(const QSqlDatabase &database) : m_database(database) {}

    // Order matters: readData sets kind before readStructure chooses the allowed part kinds
    // through isSupport. Reading into a local result keeps *file unchanged on any refusal.
    bool read(ElementFile *file, QString *error)
    {
        ElementFile result;
        if (!readable(error) || !hasTables(error) || !readVersion(error) || !readData(&result, error)
            || !readNames(&result, error) || !readStructure(&result, error))
            return false;
        *file = result;
        return true;
    }

private:
    // Anything that is not an SQLite database, or a damaged one, fails its first statement.
    bool readable(QString *error)
    {
        QSqlQuery query(m_database);
        QString message;
        // sqlite_master exists in every SQLite database, so this count succeeds on any healthy
        // one, even an empty one.
        if (!run(query, QStringLiteral("SELECT count(*) FROM sqlite_master"), {}, &message))
            return refuseElementFile(error, QStringLiteral("not a readable SQLite database (%1)").arg(message));
        return true;
    }

    bool hasTables(QString *error)
    {
        // Each required table is looked up by name, and the refusal names the first one that is
        // missing.
        for (const QString &table : {QStringLiteral("Version"), QStringLiteral("ElementNames"),
                                     QStringLiteral("ElementStructure"), QStringLiteral("ElementData")}) {
            QSqlQuery query(m_database);
            QString message;
            if (!run(query, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?"),
                     {table}, &message))
                return refuseElementFile(error, QStringLiteral("cannot be read (%1)").arg(message));
            if (!query.next())
                return refuseElementFile(error, QStringLiteral("not a standard-element file (no table %1)").arg(table));
        }
        return true;
    }

    bool readVersion(QString *error)
    {
        QSqlQuery query(m_database);
        QString message;
        if (!run(query, QStringLiteral("SELECT Format, Number FROM Version"), {}, &message))
            return refuseElementFile(error, QStringLiteral("cannot be read (%1)").arg(message));
        // Only the first row of Version is read. Format must be stored as text and equal
        // formatName, and Number must be an integer from 1 to formatVersion; with formatVersion 1,
        // a stored 2 or a text "1" is refused.
        if (!query.next() || query.value(0).userType() != QMetaType::QString || query.value(0).toString() != formatName)
            return refuseElementFile(error, QStringLiteral("not a standard-element file"));
        const QVariant version = query.value(1);
        if (!isInteger(version) || version.toLongLong() < 1 || version.toLongLong() > ElementFile::formatVersion)
            return refuseElementFile(error, QStringLiteral("unsupported version %1").arg(version.toString()));
        return true;
    }

    // The value of a key of ElementData; an invalid QVariant when the key is absent.
    bool dataValue(const QString &key, QVariant *value, QString *error)
    {
        QSqlQuery query(m_database);
        QString message;
        if (!run(query, QStringLiteral("SELECT Value FROM ElementData WHERE Key = ?"), {key}, &message))
            return refuseElementFile(error, QStringLiteral("cannot be read (%1)").arg(message));
        *value = query.next() ? query.value(0) : QVariant();
        return true;
    }

    bool readData(ElementFile *result, QString *error)
    {
        QVariant name, kind;
        if (!dataValue(QStringLiteral("Name"), &name, error) || !dataValue(QStringLiteral("Kind"), &kind, error))
            return false;
        // A name that is not stored as text becomes empty and is refused like a missing one.
        result->name = name.userType() == QMetaType::QString ? name.toString() : QString();
        if (result->name.isEmpty())
            return refuseElementFile(error, QStringLiteral("the element has no name"));
        // A present Kind must equal supportKind; any other value, including a non-text one turned
        // into an empty string, is refused. A support skips Family, Diameter, Washers and Nuts
        // entirely.
        if (kind.isValid()) {
            result->kind = kind.userType() == QMetaType::QString ? kind.toString() : QString();
            if (!result->isSupport())
                return refuseElementFile(error, QStringLiteral("unknown element kind \"%1\"").arg(kind.toString()));
            return true;
        }
        // This point is reached only when Kind is absent, that is, for a standard element.
        return readStandardData(result, error);
    }

    // Family, shank diameter and the counts of a bolt or an anchor rod.
    bool readStandardData(ElementFile *result, QString *error)
    {
        QVariant family, diameter, washers, nuts;
        if (!dataValue(QStringLiteral("Family"), &family, error) || !dataValue(QStringLiteral("Diameter"), &diameter, error)
            || !dataValue(QStringLiteral("Washers"), &washers, error) || !dataValue(QStringLiteral("Nuts"), &nuts, error))
            return false;
        // A Family that is not text becomes empty without a refusal, and its value is not checked
        // against any list.
        result->family = family.userType() == QMetaType::QString ? family.toString() : QString();
        // A missing, NULL, textual, zero or negative diameter is refused; only a finite number
        // above 0 passes.
        if (!readNumber(diameter, &result->diameter) || result->diameter <= 0.0)
            return refuseElementFile(error, QStringLiteral("the element has no valid diameter"));
        // Each pair ties a key's name, used in the message, to its value and to the field it
        // fills.
        for (const auto &count : {std::make_pair(QStringLiteral("Washers"), std::make_pair(washers, &result->washers)),
                                  std::make_pair(QStringLiteral("Nuts"), std::make_pair(nuts, &result->nuts))}) {
            if (!readCount(count.second.first, count.second.second))
                return refuseElementFile(error, QStringLiteral("invalid number of washers or nuts: \"%1\" is not a whole number "
                                                  "from 0 to %2").arg(count.first).arg(std::numeric_limits<int>::max()));
        }
        return true;
    }

    bool readNames(ElementFile *result, QString *error)
    {
        QSqlQuery query(m_database);
        QString message;
        if (!run(query, QStringLiteral("SELECT Language, Name FROM ElementNames ORDER BY Language"), {}, &message))
            return refuseElementFile(error, QStringLiteral("cannot be read (%1)").arg(message));
        // Rows whose language or name is not text are skipped rather than refused, and a language
        // given twice keeps whichever row comes later.
        while (query.next()) {
            if (query.value(0).userType() == QMetaType::QString && query.value(1).userType() == QMetaType::QString)
                result->names.insert(query.value(0).toString(), query.value(1).toString());
        }
        return true;
    }

    bool readStructure(ElementFile *result, QString *error)
    {
        static const QStringList standardKinds = {QStringLiteral("shank"), QStringLiteral("head"),
                                                  QStringLiteral("washer"), QStringLiteral("nut")};
        static const QStringList supportKinds = {QStringLiteral("block")};
        // The allowed kinds depend on kind, so a "block" in a bolt or a "nut" in a support makes
        // that part invalid.
        const QStringList &kinds = result->isSupport() ? supportKinds : standardKinds;
        QSqlQuery query(m_database);
        QString message;
        if (!run(query,
                 QStringLiteral("SELECT Kind, Diameter, Width, Height, Thickness FROM ElementStructure ORDER BY Position"),
                 {}, &message))
            return refuseElementFile(error, QStringLiteral("cannot be read (%1)").arg(message));
        while (query.next()) {
            ElementFile::Part part;
            part.kind = query.value(0).toString();
            if (query.value(0).userType() != QMetaType::QString || !kinds.contains(part.kind)
                || !readSize(query.value(1), &part.diameter) || !readSize(query.value(2), &part.width)
                || !readSize(query.value(3), &part.height) || !readSize(query.value(4), &part.thickness))
                return refuseElementFile(error, QStringLiteral("part %1 is invalid").arg(result->parts.size() + 1));
            result->parts.append(part);
        }
        // next() also answers false on a read error, so lastError separates a failure part-way
        // through from a normal end.
        if (query.lastError().isValid())
            return refuseElementFile(error, QStringLiteral("cannot be read (%1)").arg(query.lastError().text()));
        // A standard element may have no parts at all, while a support needs exactly one valid
        // block.
        if (result->isSupport() && !hasValidBlock(*result))
            return refuseElementFile(error, QStringLiteral("the support has no valid block"));
        return true;
    }

    // One block, with a size in each direction.
    static bool hasValidBlock(const ElementFile &file)
    {
        const ElementFile::Part *block = file.block();
        // Requiring a single part makes that part the block. A support with a block and a shank
        // fails, as does a block whose thickness is 0 or was left at 0 by a NULL.
        return file.parts.size() == 1 && block && block->width > 0.0 && block->height > 0.0
            && block->thickness > 0.0;
    }

    const QSqlDatabase &m_database;
};

bool readDatabase(const QString &path, ElementFile *file, QString *error)
{
    // The connection stays registered until this function returns, after the reader and all its
    // queries are done.
    ReadOnlyDatabase database(path);
    if (!database.open())
        return refuseElementFile(error, QStringLiteral("cannot be opened (%1)").arg(database.errorText()));
    return DatabaseReader(database.database()).read(file, error);
}

bool writeCopy(QFile &input, const QTemporaryDir &dir, const QString &path)
{
    QFile copy(path);
    // The steps short-circuit: an invalid temporary directory stops before the copy is opened. The
    // whole input is read into memory at once.
    return dir.isValid() && copy.open(QIODevice::WriteOnly) && copy.write(input.readAll()) >= 0 && copy.flush();
}

} // namespace

const QString ElementFile::supportKind = QStringLiteral("support");

const ElementFile::Part *ElementFile::block() const
{
    // Answers the first part of kind "block". The pointer points into parts, so it stays valid
    // only while parts is unchanged.
    for (const Part &part : parts) {
        if (part.kind == QLatin1String("block"))
            return &part;
    }
    return nullptr;
}

QString ElementFile::displayName(const QString &language) const
{
    // Falls back to the element name, e.g. names holding only "en" and language "fr" give name.
    return names.value(language, name);
}

double ElementFile::envelopeDiameter() const
{
    // Starts from the shank diameter and takes the largest diameter or width of any part; height
    // and thickness are ignored. For example, a shank of 16, a washer diameter of 30 and a nut
    // width of 24 give 30.
    double envelope = diameter;
    for (const Part &part : parts)
        envelope = std::max({envelope, part.diameter, part.width});
    return envelope;
}

bool ElementFile::read(const QString &path, ElementFile *file, QString *error)
{
    const QFileInfo info(path);
    QFile input(path);
    if (!info.isFile() || !input.open(QIODevice::ReadOnly)) {
        // An existing path that is not a regular file, such as a directory, gets its own reason;
        // otherwise QFile's error string is used.
        const QString reason = info.exists() && !info.isFile() ? QStringLiteral("not a regular file") : input.errorString();
        return refuseElementFile(error, QStringLiteral("Element file %1 cannot be read: %2").arg(path, reason));
    }
    // Checked before any copy is made, so a missing driver is reported without writing anything.
    if (!QSqlDatabase::isDriverAvailable(driverName))
        return refuseElementFile(error, QStringLiteral("Element file %1 cannot be read: Qt SQL has no SQLite driver (%2)")
                               .arg(path, driverName));
    // A resource is read from a private copy on disk, where the database driver can open it.
    QTemporaryDir copyDir;
    // isNativePath is false for Qt resource paths such as ":/...", which the driver cannot open,
    // so those are copied. The copy is removed with copyDir at return, after readDatabase has
    // finished.
    const QString databasePath = info.isNativePath() ? path : copyDir.filePath(QStringLiteral("element.stdvbm"));
    if (!info.isNativePath() && !writeCopy(input, copyDir, databasePath))
        return refuseElementFile(error, QStringLiteral("Element file %1 cannot be read: no temporary copy").arg(path));
    // Closed before the database driver opens the same file.
    input.close();
    QString message;
    if (!readDatabase(databasePath, file, &message))
        return refuseElementFile(error, QStringLiteral("Element file %1: %2").arg(path, message));
    return true;
}
