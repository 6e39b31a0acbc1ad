// Reading and writing the program's XML files.
//
// Writing: every XML file the program writes goes through saveLatin1XmlFile (or latin1XmlBytes).
// The file starts with the declaration of version "1.0" and encoding "iso-8859-1" and is
// encoded so; a character outside Latin-1 is written as a character reference. Elements come
// out in document order and attributes in the order in which they were set, so the same
// document gives the same bytes in every run. The writer never writes what its reader refuses:
// - a character XML 1.0 cannot carry (a control character other than tab, line feed and
//   carriage return, U+FFFE, U+FFFF, a lone surrogate) in a text or an attribute value is
//   written as U+FFFD;
// - tab, line feed and carriage return in attribute values, and carriage return in text, are
//   written as references, so that they read back as they were;
// - a name that is not an XML name in Latin-1 has each character it cannot hold written as "_"
//   (and "_" in front when it cannot start so): the letters U+00AA, U+00B5 and U+00BA are no
//   name characters, a tag or an attribute name holds at most one colon, between a prefix and a
//   local name, and the target of a processing instruction none (nor is it "xml" in any case,
//   which gets "_" in front); an attribute whose name so written is another attribute's of its
//   element gets "_2" (or the first free number) after it, so that both are kept ("a@b" and
//   "a_b" are written "a_b_2" and "a_b"); an attribute without a name is left out;
// - processing instructions and comments cannot hold references: a character that Latin-1 or
//   XML cannot carry is written as "?", "?>" in an instruction as "? >", "--" in a comment as
//   "- -" (and a final "-" gets a space after it); a carriage return in either as the line feed
//   a reader makes of it, and the blanks an instruction's data starts with, which a reader takes
//   for the separator after its target, are left out.
// So whatever the reader accepts is written, and reads back. A processing instruction of the
// target "xml" at the top level (a declaration) is left out, since the writer writes its own. Each of these
// changes is logged (vantrel.foundation).
// Layout: one element per line, indented by `indent` spaces per level; an element without child
// elements is written on one line as it stands, texts, comments and instructions with nothing
// added between them (<Key Name="Left">-1</Key>, <v><!--grade-->S 355</v>), so that it reads
// back with the same texts.
//
// Reading: readXmlFile and parseXml are strict and bounded. A document that is not well-formed
// (XML 1.0 as the stream reader checks it: encoding, characters, attributes, structure) or whose
// elements nest deeper than maximumXmlDepth is refused whole. White space between two pieces of
// markup in an element that holds child elements is indentation, and dropped; all other white
// space is text and kept as written (the whole text of an element holding nothing else, blanks
// next to text or a CDATA section, blanks around a comment in an element without child
// elements). Namespace prefixes and declarations stay as written (tags and attributes keep
// their qualified names), so that a document read and saved again keeps them. Attributes keep
// the document order. The tree is built in time linear in the file (the stream reader's own
// check for a repeated attribute compares each attribute of an element with those before it).
#pragma once

#include "foundation/services/XmlDocument.h"

#include <QByteArray>
#include <QString>

// The deepest nesting of elements any reader of the program accepts.
constexpr int maximumXmlDepth = 1000;

// The document as file content (never empty: the declaration at least). Whatever the writer
// renames, replaces or leaves out is logged (vantrel.foundation).
QByteArray latin1XmlBytes(const XmlDocument &document, int indent = 1);

// Writes latin1XmlBytes through a temporary file put in place only once complete, so that a
// failed save leaves the previous file as it was. False, with the reason in `error`, when
// nothing was written. A path that is a folder, or a symbolic link that loops or leads nowhere,
// is refused and left as it is.
bool saveLatin1XmlFile(const QString &path, const XmlDocument &document, int indent = 1,
                       QString *error = nullptr);

// Parses the content into the document; false, with the reason in `error`, when it is refused
// (the document is then left empty).
bool parseXml(const QByteArray &content, XmlDocument &document, QString *error = nullptr);
// Parses a text already decoded (as a host keeps a document among its project data): the
// encoding its declaration names is not applied again.
bool parseXmlText(const QString &text, XmlDocument &document, QString *error = nullptr);

// Reads and parses the file; false, with the reason in `error` ("cannot be read", "is a
// folder", the parse error with its line), when it cannot be read or is refused.
bool readXmlFile(const QString &path, XmlDocument &document, QString *error = nullptr);
