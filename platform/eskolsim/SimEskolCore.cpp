/*
 * Simulates the analysis server behind IBoxServer. Init opens a session, the project and study
 * calls then act on one SimEskolProject, and End closes the session, deletes the working copy's
 * folder and resets the project. Every change to the project goes through projectChanged, which
 * writes a working copy into the folder from userFolder and keeps its path. Every public call
 * reports through answered, so the result code reaches the caller by the answer pointer, while the
 * HResult only says whether that pointer could be written. Connection studies carry working data
 * built from their type's design plus the overrides a test sets.
 */
#include "eskolsim/SimEskolCore.h"

#include "eskolsim/SimEskolAnswerFiles.h"
#include "eskolsim/SimEskolRequests.h"
#include "windows/RegistryStore.h"
#include "windows/WideText.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

namespace {

// The application name Init must receive for a session to start; any other name is answered 0.
const QString kApplication = QStringLiteral("ESKOL");
const QString kUserKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Praxon\\ESKOL");
// Settings versions tried in this order; the first one holding a non-empty temporary path decides
// the folder.
const char *const kUserVersions[] = {"6.3.2", "6.3.1", "6.3.0"};
// The study that holds the project's one set of general hypotheses (site, snow, wind and
// seism): each one sent takes the place of the last.
const QString kGeneralHypothesisType = QStringLiteral("GHSnowWindSeism");
const QString kGeneralHypothesisStudy = QStringLiteral("GHSnowWindSeism_1");

// Writes value to the caller's answer and reports ok. A null answer gives invalidArgument and
// writes nothing.
HResult answered(long *answer, long value)
{
    if (!answer)
        return ComResult::invalidArgument;
    *answer = value;
    return ComResult::ok;
}

} // namespace

// Without a given name the session is named from the process id, so pid 4242 gives "Session_4242".
SimEskolCore::SimEskolCore(const QString &session)
    : m_session(session.isEmpty() ? QStringLiteral("Session_") + QString::number(QCoreApplication::applicationPid())
                                  : session)
{
}

QString SimEskolCore::userFolder()
{
    const RegistryStore settings(kUserKey);
    for (const char *version : kUserVersions) {
        // A folder found is returned with forward slashes, so C:\Temp\X becomes C:/Temp/X; when no
        // version has one the result is empty.
        const QString folder = settings.stringValue(QLatin1String(version) + QStringLiteral("/ClientUserTMPPath"));
        if (!folder.isEmpty())
            return QDir::fromNativeSeparators(folder);
    }
    return QString();
}

bool SimEskolCore::addDetailStudy(const QString &outer, const SimEskolStudy &detail)
{
    // An outer name holding ':' is never looked up and fails as if no such study existed.
    SimEskolStudy *study = outer.contains(QLatin1Char(':')) ? nullptr : m_project.study(outer);
    if (!study)
        return false;
    study->details.push_back(detail);
    // A detail that arrives with its own working data keeps it; otherwise it gets its type's
    // design with the current overrides.
    if (study->details.back().workingData.isEmpty())
        study->details.back().workingData = workingData(detail.type);
    projectChanged();
    return true;
}

QVector<SimEskolDesignValue> SimEskolCore::workingData(const QString &type) const
{
    if (!isConnectionStudyType(type))
        return {};
    return designedConnection(type, m_designOverrides).workingData;
}

void SimEskolCore::setDesignOverrides(const SimEskolConnectionDesign &overrides)
{
    m_designOverrides = overrides;
    // Only top-level studies are recomputed here, each replacing what it had; detail studies keep
    // the working data they were given.
    for (SimEskolStudy &study : m_project.studies())
        study.workingData = workingData(study.type);
    // The working copy is rewritten only once the project has a file.
    if (!m_project.file().isEmpty())
        projectChanged();
}

void SimEskolCore::projectChanged()
{
    // The returned path is kept so that End can remove the folder it sits in.
    m_workingCopy = m_project.writeWorkingCopy(userFolder(), m_session);
}

HResult SimEskolCore::Init(const char16_t *application, long mode, long *answer)
{
    // Only the expected name starts a session; mode is stored unchecked and read back through
    // sessionMode.
    if (wideText(application) != kApplication)
        return answered(answer, 0);
    m_sessionStarted = true;
    m_mode = mode;
    return answered(answer, 1);
}

HResult SimEskolCore::End(long *answer)
{
    if (!m_sessionStarted)
        return answered(answer, 0);
    // The whole folder holding the working copy is removed, not just the file.
    if (!m_workingCopy.isEmpty())
        QDir(QFileInfo(m_workingCopy).absolutePath()).removeRecursively();
    m_workingCopy.clear();
    m_sessionStarted = false;
    m_shown = false;
    m_currentStudy.clear();
    m_project = SimEskolProject();
    return answered(answer, 1);
}

HResult SimEskolCore::Show(long *answer)
{
    if (!m_sessionStarted)
        return answered(answer, 0);
    m_shown = true;
    // The edits apply only while a current study is set and still exists; showing twice writes the
    // same values over the same keys.
    if (SimEskolStudy *current = m_project.study(m_currentStudy)) {
        for (auto it = m_editsOnShow.cbegin(); it != m_editsOnShow.cend(); ++it)
            current->edits[it.key()] = it.value();
    }
    return answered(answer, 1);
}

HResult SimEskolCore::OpenProject(const char16_t *file, long *answer)
{
    const QString path = wideText(file);
    if (!m_sessionStarted || !QDir::isAbsolutePath(path))
        return answered(answer, 0);
    const SimEskolProject::Open opened = m_project.open(path);
    // On refusal the current study and the working copy are left untouched.
    if (opened == SimEskolProject::Open::Refused)
        return answered(answer, 0);
    // Any other outcome means a new project: the current study is dropped and a working copy is
    // written before the answer code is chosen.
    m_currentStudy.clear();
    projectChanged();
    switch (opened) {
    case SimEskolProject::Open::ReadOnly:
        return answered(answer, -10);
    case SimEskolProject::Open::NeedsNewName:
        return answered(answer, -1);
    default:
        return answered(answer, 1);
    }
}

HResult SimEskolCore::SaveProject(const char16_t *file, long *answer)
{
    const QString path = wideText(file);
    // A read-only project is never saved, and one that needs a new name cannot be saved over its
    // own file, compared as QFileInfo.
    if (!m_sessionStarted || !QDir::isAbsolutePath(path) || m_project.isReadOnly()
        || (m_project.needsNewName() && QFileInfo(path) == QFileInfo(m_project.file())))
        return answered(answer, 0);
    if (!m_project.save(path))
        return answered(answer, 0);
    projectChanged();
    return answered(answer, 1);
}

HResult SimEskolCore::CreateStudy(const char16_t *name, const char16_t *type, const char16_t *file, long *answer)
{
    return answered(answer, createStudy(wideText(name), wideText(type), wideText(file)));
}

long SimEskolCore::createStudy(const QString &name, const QString &type, const QString &file)
{
    if (!m_sessionStarted || name.isEmpty() || type.isEmpty() || !QDir::isAbsolutePath(file))
        return 0;
    // A study is created under a free name only: one that replaces another comes after its
    // removal. The general hypotheses alone are sent anew over the last ones.
    const bool hypotheses = name == kGeneralHypothesisStudy && type == kGeneralHypothesisType;
    // A second "Frame_1" while one exists answers 0, but the hypotheses study under its fixed name
    // and type goes on to replace the old one.
    if (!hypotheses && m_project.study(name))
        return 0;
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        return 0;
    SimEskolStudy study;
    study.exchange = input.readAll();
    QDomDocument document;
    // An unreadable file, XML that does not parse, a different root or a missing child each
    // answers 0 before the project is touched.
    if (!document.setContent(study.exchange) || document.documentElement().tagName() != QLatin1String("ExpressBoxProject"))
        return 0;
    const QDomElement element = document.documentElement().firstChildElement(QStringLiteral("VizarudAveRevir"));
    if (element.isNull())
        return 0;
    study.name = name;
    study.type = type;
    // The exchange bytes are kept whole in the study, and only these three attributes are read; a
    // missing attribute gives empty text.
    study.label = element.attribute(QStringLiteral("Name"));
    study.id = element.attribute(QStringLiteral("Id"));
    study.layoutId = element.attribute(QStringLiteral("LayoutId"));
    study.workingData = workingData(type);
    // putStudy lets a resent set of hypotheses take the place of the last; every other study is
    // appended after the name check above.
    if (hypotheses)
        m_project.putStudy(study);
    else
        m_project.studies().append(study);
    projectChanged();
    return 1;
}

HResult SimEskolCore::ChangeCurrentStudy(const char16_t *name, long *answer)
{
    const QString study = wideText(name);
    if (!m_sessionStarted || !m_project.study(study))
        return answered(answer, 0);
    // The name is kept as text, so RemoveStudy, OpenProject and End clear it when the study can no
    // longer be found.
    m_currentStudy = study;
    return answered(answer, 1);
}

HResult SimEskolCore::RemoveStudy(const char16_t *name, long *answer)
{
    const QString study = wideText(name);
    if (!m_sessionStarted || !m_project.removeStudy(study))
        return answered(answer, 0);
    if (m_currentStudy == study)
        m_currentStudy.clear();
    projectChanged();
    return answered(answer, 1);
}

HResult SimEskolCore::GetStudyInfo(const char16_t *name, const char16_t *request, long *answer)
{
    return answered(answer, studyInfo(wideText(name), wideText(request)));
}

long SimEskolCore::studyInfo(const QString &name, const QString &request)
{
    // Without a session the study counts as missing and the answer is 0.
    const SimEskolStudy *study = m_sessionStarted ? m_project.study(name) : nullptr;
    QVector<SimEskolRequest> requests;
    if (!study || !parseStudyInfoRequests(request, requests))
        return 0;
    // Requests are answered in order, and the first write that fails stops the rest with 0; files
    // already written stay.
    for (const SimEskolRequest &one : qAsConst(requests)) {
        if (!writeStudyAnswer(*study, m_project.name(), one, m_designOverrides))
            return 0;
    }
    return 1;
}
