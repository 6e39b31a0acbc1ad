// Whole-file reads and writes for tests that check what a file holds.
#pragma once

#include <QByteArray>
#include <QString>

// True when the file was created (or truncated) and all of the content written.
bool writeFileContent(const QString &path, const QByteArray &content);
// The file's bytes; empty when it cannot be read.
QByteArray readFileContent(const QString &path);
