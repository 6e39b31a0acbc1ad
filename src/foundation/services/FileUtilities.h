#pragma once

#include "foundation/services/VersionNumber.h"

#include <QString>

// File helpers that reach beyond the plug-in: file tests, version resources,
// folder copies and the provisioning of the user's settings files from the
// embedded templates.

// True when a file (not a folder) exists at the path.
bool fileExists(const QString &path);

// The file version of a file's version resource; 0.0.0.0 when the file, its
// resource or a usable path is missing (a path too long for the platform names
// no file: it is never cut to another name).
VersionNumber readFileVersion(const QString &path);

// Copies the files and then the sub-folders of a folder into another (created
// when missing). False when the source does not exist or any copy fails; a file
// that already exists at the destination counts as a failure.
bool copyFolder(const QString &source, const QString &destination);

// Why a file cannot be written at the path: "is a directory", "is a symbolic link that loops",
// "is a symbolic link to nothing" (the link is then left alone, never replaced); empty when a
// file may be written there (an existing file or nothing yet).
QString unusableFileReason(const QString &path);

// Why the path cannot be read as a file: the reasons above, "does not exist" or "cannot be
// read"; empty when it names a readable file.
QString unreadableFileReason(const QString &path);

// Joins a folder and a name with exactly one "/" between them.
QString joinPath(const QString &folder, const QString &name);

// Makes sure the user's copy of a settings file exists and returns its path:
// userFolder + "Settings/" + name + "User.xml". A missing user file is moved
// from the legacy path when that file exists (unless force is set), else copied
// from the template ":/Settings/" + name; force restores the template over the
// user file. The user's data is never lost on the way: without a template the
// user file stays; a replacement is written aside first and then put in place;
// the legacy file is deleted only once the user file exists (and, when it was
// to be moved, only once its content arrived). Failures go to the debug output.
QString provisionUserFile(const QString &userFolder, const QString &name, const QString &legacyPath,
                          bool force);
// The same with the folder of the templates given (":/Settings/" above).
QString provisionUserFile(const QString &userFolder, const QString &name, const QString &legacyPath,
                          bool force, const QString &templateFolder);

// The path of a user settings file: the given path when there is one, else the provisioned user
// copy of the template `baseName` (moved from `legacyFolder` + `fileName` when only that exists).
QString userSettingsPath(const QString &path, const QString &userFolder, const QString &baseName,
                         const QString &legacyFolder, const QString &fileName, bool force);
