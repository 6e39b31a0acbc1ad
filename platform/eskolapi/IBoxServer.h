#pragma once

// The automation interface of the analysis program (Eskol), as its server publishes it. Header
// only: the plug-in calls it, the simulated program implements it.
//
// Nine operations in this order. Each writes its answer into a long, in which 1 means success;
// the return value is the status of the call itself (an HResult), negative when the call did not
// reach the program or its answer did not come back. Texts are zero-terminated UTF-16.

#include "windows/ComResult.h"

#include <QString>

// The registered name of the program's automation class and the identifier of the interface.
inline const QString boxServerProgId = QStringLiteral("ESKOL6BoxMCOM.ESKOL6_Box_M");
inline const QString boxServerInterfaceId = QStringLiteral("{14662BDC-FECD-4FC8-8C8A-D0A7025D0CB4}");

// The operations by their place in the interface (the numbers travel on the wire).
enum class BoxMethod : int {
    Init = 1,
    End = 2,
    Show = 3,
    OpenProject = 4,
    SaveProject = 5,
    CreateStudy = 6,
    ChangeCurrentStudy = 7,
    RemoveStudy = 8,
    GetStudyInfo = 9,
};
constexpr int boxMethodCount = 9;

// The name of an operation as the logs write it; empty for a number outside the interface.
inline QString boxMethodName(int method)
{
    static const char *const names[] = {"Init", "End", "Show", "OpenProject", "SaveProject",
                                        "CreateStudy", "ChangeCurrentStudy", "RemoveStudy",
                                        "GetStudyInfo"};
    return method >= 1 && method <= boxMethodCount ? QString::fromLatin1(names[method - 1]) : QString();
}

class IBoxServer
{
public:
    virtual ~IBoxServer() = default;

    // Starts a session; application is always "ESKOL".
    virtual HResult Init(const char16_t *application, long mode, long *answer) = 0;
    virtual HResult End(long *answer) = 0;
    virtual HResult Show(long *answer) = 0;
    // 1 opened; -1 the project is to be saved under a new name before it is saved again;
    // -10 the project must not be saved (read-only).
    virtual HResult OpenProject(const char16_t *file, long *answer) = 0;
    virtual HResult SaveProject(const char16_t *file, long *answer) = 0;
    virtual HResult CreateStudy(const char16_t *name, const char16_t *type, const char16_t *file,
                                long *answer) = 0;
    virtual HResult ChangeCurrentStudy(const char16_t *name, long *answer) = 0;
    virtual HResult RemoveStudy(const char16_t *name, long *answer) = 0;
    // An empty request tests that the study exists; otherwise bracketed requests
    // "[GetSections:<file>]", "[GetMaterials:<file>]", "[GetStudyXProperties:<file>]" and
    // "[GetBTL:<file>]" ask the program to write those files (absolute paths).
    virtual HResult GetStudyInfo(const char16_t *name, const char16_t *request, long *answer) = 0;
};
