#pragma once

#include "eskolapi/IBoxServer.h"
#include "eskolsim/SimEskolConnectionDesign.h"
#include "eskolsim/SimEskolProject.h"

#include <QMap>
#include <QString>

// The simulated analysis program: one session, one open project with its studies, and the files
// it writes on request. It answers as the real program does: 1 for success, -1 / -10 from
// OpenProject for a project to be saved under a new name / a read-only project, 0 for anything it
// refuses (no session, a relative path, an unknown study, a study name already in use, a
// malformed exchange file or request). The general-hypothesis study is the one study created
// again under its name: the project's hypotheses sent anew take the place of the old.
class SimEskolCore : public IBoxServer
{
public:
    // The session names the sub-folder of the user folder that holds the working copies.
    explicit SimEskolCore(const QString &session = QString());

    HResult Init(const char16_t *application, long mode, long *answer) override;
    HResult End(long *answer) override;
    HResult Show(long *answer) override;
    HResult OpenProject(const char16_t *file, long *answer) override;
    HResult SaveProject(const char16_t *file, long *answer) override;
    HResult CreateStudy(const char16_t *name, const char16_t *type, const char16_t *file, long *answer) override;
    HResult ChangeCurrentStudy(const char16_t *name, long *answer) override;
    HResult RemoveStudy(const char16_t *name, long *answer) override;
    HResult GetStudyInfo(const char16_t *name, const char16_t *request, long *answer) override;

    bool isSessionStarted() const { return m_sessionStarted; }
    long sessionMode() const { return m_mode; }
    bool isShown() const { return m_shown; }
    const QString &currentStudy() const { return m_currentStudy; }
    SimEskolProject &project() { return m_project; }
    // The user makes a study inside another one (a joint in a frame study): it is listed in the
    // working copy at once. False when the project holds no study of the outer name.
    bool addDetailStudy(const QString &outer, const SimEskolStudy &detail);
    const SimEskolProject &project() const { return m_project; }

    // What the user changes in the current study each time the program is shown: the values of
    // these names in the answer files written for it afterwards.
    void setEditsOnShow(const QMap<QString, QString> &edits) { m_editsOnShow = edits; }

    // Values a test sets in every connection design from now on, over the kind's own: in the
    // result documents written afterwards and in the working copy, which is written again.
    void setDesignOverrides(const SimEskolConnectionDesign &overrides);
    const SimEskolConnectionDesign &designOverrides() const { return m_designOverrides; }

    // Eskol's folder of working copies, from the user's registry settings of the program.
    static QString userFolder();
    // The working copy of the open project; empty when none was written.
    const QString &workingCopy() const { return m_workingCopy; }

private:
    long createStudy(const QString &name, const QString &type, const QString &file);
    long studyInfo(const QString &name, const QString &request);
    void projectChanged();
    // The working data of a study of that type: its kind's design with the overrides.
    QVector<SimEskolDesignValue> workingData(const QString &type) const;

    QString m_session;
    SimEskolProject m_project;
    QString m_currentStudy;
    QString m_workingCopy;
    long m_mode = 0;
    bool m_sessionStarted = false;
    bool m_shown = false;
    QMap<QString, QString> m_editsOnShow;
    SimEskolConnectionDesign m_designOverrides;
};
