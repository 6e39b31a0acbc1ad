#pragma once

#include <QString>

// Registers the simulated program as the installed analysis program, into the current registry
// root (RegistryStore::setRoot): the installation folder and version that the plug-in's install
// readers look up ("<install>/bin/ESKOL.exe", a link to the program, with its version resource),
// the user folder of its working copies, and its automation class under the program's ProgID with
// the program as local server.
struct SimEskolInstallation
{
    // The class the simulated program serves.
    static const QString classId;

    QString program;       // the eskol-sim executable, absolute
    QString installFolder; // where "bin/ESKOL.exe" is made
    QString userFolder;    // the folder of the working copies
    QString version = QStringLiteral("6.3.1.0");
    QString logFile;       // the program's call log; none when empty
    QString faultFile;     // the program's planned faults; none when empty

    // The command line the class is registered with.
    QString commandLine() const;
    // False when a file or a registry key could not be written.
    bool registerProgram() const;
    // Registers only the class under the ProgID, to be served in this process.
    static bool registerInProcessClass();
};
