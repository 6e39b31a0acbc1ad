/*
 * Creates a writable copy of an embedded element file and runs SQL statements on it through a
 * temporary SQLite connection named after the path. The copy is made owner read-write so that the
 * statements can change it.
 */
#include "support/ElementFileCopy.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

bool runStatements(const QString &path, const QStringList &statements, QString *error)
{
    const QString connection = QStringLiteral("element-file-copy:") + path;
    bool done = true;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(path);
        done = database.open();
        if (!done && error)
            *error = database.lastError().text();
        for (const QString &statement : statements) {
            // Once a step fails, the remaining statements are skipped, so error holds the first
            // failure.
            if (!done)
                break;
            QSqlQuery query(database);
            done = query.exec(statement);
            if (!done && error)
                *error = statement + QStringLiteral(": ") + query.lastError().text();
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return done;
}

} // namespace

bool writeElementFileCopy(const QString &element, const QString &path, const QStringList &statements, QString *error)
{
    // QFile::copy does not overwrite, so any earlier file at path is removed first.
    QFile::remove(path);
    if (!QFile::copy(QStringLiteral(":/Steel/") + element, path)
        || !QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner)) {
        if (error)
            *error = QStringLiteral("cannot copy the element file ") + element;
        return false;
    }
    return runStatements(path, statements, error);
}
