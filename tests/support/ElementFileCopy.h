// Element files for tests: a copy of one of the embedded standard-element files, changed by
// statements run on the copy.
#pragma once

#include <QString>
#include <QStringList>

// Copies ":/Steel/" + element to path (replacing it) and runs the statements on the copy. False
// with the reason in `error` when the copy or a statement fails.
bool writeElementFileCopy(const QString &element, const QString &path, const QStringList &statements,
                          QString *error = nullptr);
