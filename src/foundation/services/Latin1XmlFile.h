// Reading and writing the program's XML files: declared iso-8859-1 and encoded so, every character outside
// Latin-1 written as a character reference, so that any text survives a save and a reload.
#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QString>

// The document as file content: the declaration (version "1.0", encoding "iso-8859-1") and the
// document's nodes after its own declaration, indented by `indent` spaces per level.
QByteArray latin1XmlBytes(const QDomDocument &document, int indent = 1);

// Writes latin1XmlBytes through a temporary file put in place only once complete, so that a
// failed save leaves the previous file as it was. False when nothing was written.
bool saveLatin1XmlFile(const QString &path, const QDomDocument &document, int indent = 1);

// Parses the file into the document; false, with the reason in `error` when given, when the file
// cannot be opened or is not well-formed XML (the document is then left empty).
bool readXmlFile(const QString &path, QDomDocument &document, QString *error = nullptr);
