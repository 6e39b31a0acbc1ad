#pragma once

// The plug-in's session with the analysis program for the open host project: it owns the
// connection, the studies made during the session, the material library and the steel-section
// catalogue the studies are bound to, and it opens, saves and closes the analysis project the
// project data name. No session is started for an analysis program older than 6.0.7.0.

#include "catalogue/SteelSectionCatalogue.h"
#include "eskol/ActionMessages.h"
#include "eskol/AnalysisProjectState.h"
#include "foundation/services/VersionNumber.h"
#include "model/Material.h"
#include "syapi3d/SyAPI3D.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <optional>

class Configuration;
class CTranslate;
class DataProject;
class EskolBoxStudy;
class IIE6BoxMain;
class QLabel;
class QProgressBar;
class QTextEdit;
class XmlDocument;
class XmlElement;

class EskolBoxProject : public QObject
{
    Q_OBJECT

public:
    // None of the arguments is owned; the widgets may be null. The section index is the main
    // window's tool section at the start.
    EskolBoxProject(ISyAPI3DControllerFactory *hostFactory, QObject *mainWindow,
                    DataProject *dataProject, QTextEdit *logView, QLabel *abortLabel,
                    QProgressBar *progressBar, int sectionIndex = 0);
    // Deletes the studies, the libraries and the connection, which ends the program's session.
    ~EskolBoxProject() override;

    bool hasSession() const { return m_session != nullptr; }
    IIE6BoxMain *session() const { return m_session.get(); }

    // ---- The analysis project ----------------------------------------------------------
    // Opens the project file again; false without a session.
    bool reopenProject();
    // Saves the project, first under a new name when the program asked for one. False without a
    // session, for a read-only project, a project not opened, a file without write access, a
    // cancelled save-as (the project then still needs a name) and a refused save; the user is
    // told, once the action has ended, that a cancelled or refused save left the file as it was.
    bool saveProject();
    // Ends the program's session (the next operation reconnects); false without a session.
    bool closeSession();
    void setProjectOpened(bool opened) { m_project.setOpened(opened); }
    bool isProjectOpened() const { return m_project.isOpened(); }
    bool isReadOnlyProject() const { return m_project.isReadOnly(); }
    bool needsSaveAs() const { return m_project.needsNewName(); }

    // ---- Libraries and host elements ----------------------------------------------------
    // Reads the material library and the steel-section catalogue again. A library that cannot
    // be read leaves the libraries as they were; false then.
    bool reloadLibraries();
    // Every element of the host model, and the connector part names of the project.
    void refreshHostElements();
    // The same over the host's selection (its active elements).
    void refreshSelectedHostElements();
    void refreshTranslations();

    // ---- Studies in the program ----------------------------------------------------------
    // The program's answer to a request about a study; 0 without a session.
    long getStudyInfo(const QString &name, const QString &request);
    // Removes the study in the program (its answer is not examined); false without a session.
    bool removeStudy(const QString &name);
    // Makes the study current and shows the program; true only when that succeeded, the
    // project is saved automatically and the save succeeded. A study the program does not hold
    // is not shown, and the user is told (a report kept for the window).
    bool viewStudy(const QString &name);
    bool viewStudy(const QString &uId, int type);

    bool hasStudies() const { return !m_studies.isEmpty(); }
    QString firstStudyUId() const;
    QString lastStudyUId() const;
    const QList<EskolBoxStudy *> &studies() const { return m_studies; }
    // Takes the study over; a kept study of the same UId is deleted and replaced.
    EskolBoxStudy *keepStudy(std::unique_ptr<EskolBoxStudy> study);

    // ---- The study road (EskolBoxProjectStudyRoad.cpp) --------------------------------
    // Carries a study from the host selection to the analysis program: the study builds its
    // model and takes materials, sections and loads; it is named, written, created, made current
    // and shown; then it reads back what the program computed and tags its host elements. The
    // session takes the study over: it keeps it once the program holds it and deletes it
    // otherwise. The answer is "ABORT" without a session or when the naming
    // was dismissed, the answer of the study's connection read ("REDO_ASS" asks for a second
    // pass), the report of the sections and materials the program changed, or else "".
    QString createStudy(std::unique_ptr<EskolBoxStudy> study, bool show);
    // The same road for a caller that holds the study: the session takes it out of `study` only
    // when it keeps it; a study the road ends with before stays in `study` for the caller.
    QString runStudyRoad(std::unique_ptr<EskolBoxStudy> &study, bool show);
    // The second pass of a kept study whose first pass answered "REDO_ASS": the study reads the
    // selection again, and a steel connection study applies the document (the one kept in the
    // host project when none is given) and answers as it does. Nothing else of the road runs,
    // so the study stays kept as it is. "ABORT" without a session or for a study not kept.
    QString redoStudy(EskolBoxStudy *study, const XmlDocument *document = nullptr);
    // The same pass; a document without a document element stands for the one kept in the host
    // project.
    QString redoStudy(EskolBoxStudy *study, const XmlDocument &document);
    // The same pass for a study the session does not keep (a stored connection copied onto
    // further members): it applies the document given. "ABORT" without a session.
    QString redoDetachedStudy(EskolBoxStudy *study, const XmlDocument &document);
    // Deletes a kept study (one whose run was aborted); nothing for a study not kept.
    void discardStudy(EskolBoxStudy *study);
    // Names the study after the studies of its prefix in the program (its UId type name, "_",
    // id, "_", index; the label gets " - " and the index + 1 past the first), asking whether an
    // existing one is to be replaced: namingAccepted, or namingDismissed when the user closed
    // the question or every index is taken.
    enum NamingAnswer { namingAccepted = 1, namingDismissed = 5 };
    int nameStudy(EskolBoxStudy *study);
    // Sends an existing exchange file as the study (the study is not kept); false without a
    // session or when the naming was dismissed.
    bool exportStudyTest(EskolBoxStudy *study, const QString &file);
    // The HTML report of the sections and materials of the study the program changed, from its
    // answer files (each removed once read); "" when nothing changed.
    QString checkImportedSectionMaterial(const QString &sectionFile, const QString &materialFile,
                                         const EskolBoxStudy *study) const;

    // ---- Exchange file -----------------------------------------------------------------
    // Writes the exchange file into the folder and answers its path: with an empty uId every
    // kept study, in the file named after the analysis project; otherwise only the first study
    // of that UId, in the file named after its label (the project's name when none has it).
    // A null path, with a warning naming the file, when it could not be written; an earlier
    // file of that name is then left as it was.
    QString writeStudyFile(const QString &folder, const QString &uId);

    // ---- Element filters (EskolBoxProjectFilters.cpp) ---------------------------------
    // Which host elements belong to a structural model. All are queries on the host model;
    // only applyElementVisibility changes the host's display.
    // An element whose name is a connector part, or whose connection attribute reads as two
    // parts joined by "_".
    bool isConnectionPart(SyElementId element) const;
    // A connection part, or an element of the kinds that never enter a model (connectors and
    // machinings, type tests 8 and 9).
    bool isExcludedElement(SyElementId element) const;
    bool isSurfaceElement(SyElementId element) const; // type test 11
    bool isWallElement(SyElementId element) const;    // type tests 14, 16 or 17
    bool isOpeningElement(SyElementId element) const; // type test 15
    bool isBracingWall(SyElementId element) const;
    bool isBracingOpening(SyElementId element) const;
    bool isWallKind(SyElementId element) const;
    // Supports and excluded elements pass; any other element passes unless its material is in
    // the material library and marked as not exported.
    bool passesMaterialFilter(SyElementId element) const;
    // The element filter of the frame studies: an exportable kind that passes the material
    // filter and, when the small-volume check is on, is not a compact block below the minimum
    // volume; connectors and machinings only when they are short and thin.
    bool isModelElement(SyElementId element, bool surfaces, bool envelopes) const;
    // Shows the elements that the tool section works on and hides the others of the list;
    // nothing when there is no list, no previous section, or the move is between sections 4
    // and 5.
    void applyElementVisibility(const ISyAPI3DElementIDList *elements, int section, int previousSection);

    // ---- General hypotheses (EskolBoxProjectGeneralHypothesis.cpp) ---------------------
    // Appends the general-hypothesis study to the root when the project has a valid location;
    // false in both cases.
    bool writeGeneralHypothesisStudy(XmlDocument &document, XmlElement &root);
    // Writes folder/GHSnowWindSeism.eebox6 and returns its path; null when it cannot be written.
    QString writeGeneralHypothesisFile(const QString &folder);
    // Sends the project's site and climate data to the program as its general-hypothesis
    // study, or the default location when the project has no valid location. Without a
    // session nothing happens.
    void pushGeneralHypothesis();
    // Asks the program for its general hypotheses and imports them into the project data
    // when the analysis project file is newer than the stored zoning result.
    void pullGeneralHypothesis();

    // ---- What the user is to read once the action ends ---------------------------------
    // What the session and its studies met during the window's current action; the window
    // shows it once the action has ended, before its ready hint.
    ActionMessages &actionMessages() { return m_actionMessages; }
    // The window's next action begins: what an earlier one left unshown is not its to tell, and
    // a program that left a call of an earlier action unanswered is called again.
    void beginAction();
    // Tells the calls the program stopped answering that no restart has told yet, and a program
    // that left a call unanswered; the window calls it as the action ends, as the program may be
    // started again before.
    void reportBrokenCalls();
    // Whether the action has anything to tell: a message, or a call the program stopped answering.
    bool hasUntoldReports() const;
    // Whether the program stopped during the window's current action (a call its death broke).
    bool programStoppedInAction() const;
    // After such a stop, a program holds the project again: the one the action started, or one
    // started now on the project file. False when none could be started or open it: no program
    // holds the project then until a later call connects to one.
    bool holdsProjectAfterStop();
    bool isProgramGone() const;
    // The study the stopped program held and the project file lacks, told once as lost, and no
    // longer one of the session's studies (nothing of it is left to save).
    void reportLostStudy(const QString &uId, const QString &label);

    // ---- Accessors ---------------------------------------------------------------------
    const VersionNumber *installedVersion() const { return &m_installedVersion; }
    bool isNewerThan6300() const { return m_newerThan6300; }
    Configuration *configuration() const { return m_configuration; }
    DataProject *dataProject() const { return m_dataProject; }
    ISyAPI3DControllerFactory *hostFactory() const { return m_hostFactory; }
    ISyAPI3DElementIDList *hostElementIds() const { return m_hostElementIds; }
    const QStringList &linkedPartNames() const { return m_linkedPartNames; }
    const MaterialList &materialLibrary() const { return m_materialLibrary; }
    const SteelSectionList &steelSections() const { return m_steelSections; }
    bool isCreationStarted() const { return m_creationStarted; }
    // The name of the study that the last road created in the program, and its label; an empty
    // name when that road created nothing.
    const QString &createdStudyName() const { return m_createdStudyName; }
    const QString &createdStudyLabel() const { return m_createdStudyLabel; }
    bool replaceExisting() const { return m_replaceExisting; }
    int sectionIndex() const { return m_sectionIndex; }
    void setSectionIndex(int index) { m_sectionIndex = index; }
    QTextEdit *logView() const { return m_logView; }
    QLabel *abortLabel() const { return m_abortLabel; }
    QProgressBar *progressBar() const { return m_progressBar; }

signals:
    // The answer of every open, and 1 after a save under a new name and after closing.
    void changeProjectEskol(long aTypeOf);

private:
    // How a save ended: saved; not possible, silently (no session, a read-only or closed
    // project); refused by a read-only file (the user was told at once); no new name given;
    // the program does not hold the project; or the program did not save it.
    enum class SaveOutcome { Saved, NotPossible, FileReadOnly, NoNewName, NotHeld, Refused };
    SaveOutcome trySaveProject();
    // The parts of the study road.
    void startRoad(EskolBoxStudy *study);
    QString redoPass(EskolBoxStudy *study, const XmlDocument *document);
    QString sendStudy(std::unique_ptr<EskolBoxStudy> &study, bool show);
    void prepareLoads(EskolBoxStudy *study);
    bool confirmBrokenFibres() const;
    // What a creation the program did not confirm left in the program: nothing refused, a new
    // study not created, or a replacement refused with the old study kept or removed; or, the
    // program having stopped and been started again on the project file, the new study lost or
    // the old one of a replacement kept from the file.
    enum class Refusal { None, NotCreated, OldStudyKept, OldStudyRemoved, StoppedNotCreated, StoppedOldKept };
    // Asks the program whether it holds a study of the name after a creation it did not
    // confirm, and logs a refusal; `removed`: the old study of a replacement was removed first;
    // `connection`: the connection the road sent the study on.
    Refusal checkRefusal(const QString &uId, bool removed, int connection) const;
    // What a program stopped and started again since the study was sent holds of it, as the
    // project file does (`held`: it holds a study of that name); logged.
    Refusal refusalAfterStop(const QString &uId, bool held) const;
    // Tells the user what the refusal left: the study not created, or what became of the one a
    // refused replacement was to replace.
    void reportRefusal(Refusal refusal, const QString &label);
    // Saves the project after a study was created and tells what the file holds (`confirm`: the
    // study's creation too, once the file holds it): true when the program still holds the study,
    // saved or not; false when the program stopped and lost it.
    bool saveCreatedStudy(const QString &uId, const QString &label, bool confirm);
    // Keeps the failure for the window, which shows it once the action has ended.
    void reportToUser(const QString &text);
    // The label of the kept study of that UId; the UId itself when none is kept.
    QString studyLabel(const QString &uId) const;
    // The kept study of that UId; null when none is kept.
    EskolBoxStudy *keptStudy(const QString &uId) const;
    void selectInHost(const EskolBoxStudy *study) const;
    QString readBack(EskolBoxStudy *study);
    QString readConnectionProperties(EskolBoxStudy *study);
    void showRoadStatus(const QString &text) const;
    // Writes the studies into folder/baseName.eebox6; a null path when it cannot be written.
    QString writeStudiesFile(const QString &folder, const QString &baseName,
                             const QList<EskolBoxStudy *> &studies);

    void openProject();
    // Opens the project file in the program and keeps its answer; answers it.
    long openProjectFile();
    // The program was started again: a project the session had opened is opened again before
    // the call that started it goes on, and the user is told when the program had stopped.
    void reopenAfterRestart();
    // Whether the program holds the session's project, so that saving it cannot write another
    // project over the user's file.
    bool holdsProject(const QString &file) const;
    bool askNewProjectName(const QString &file);
    void refreshFrom(const ISyAPI3DElementIDList *elements);
    bool hasTypeTest(SyElementId element, std::initializer_list<int> tests) const;
    bool isSmallVolume(SyElementId element) const;
    bool isShownInSection(SyElementId element, int section) const;
    const Material *libraryMaterial(const QString &name) const;
    // The program's answer to the default location; none when it could not be sent.
    std::optional<long> sendDefaultLocation();

    CTranslate *m_translate;
    ISyAPI3DControllerFactory *m_hostFactory;
    ISyAPI3DElementIDList *m_hostElementIds = nullptr;
    std::unique_ptr<IIE6BoxMain> m_session;
    Configuration *m_configuration;
    DataProject *m_dataProject;
    VersionNumber m_installedVersion;
    QObject *m_mainWindow;
    bool m_newerThan6300 = false;
    AnalysisProjectState m_project;
    // Set while the session itself opens the project: the connection the open makes is not a
    // restart to be answered by opening it once more.
    bool m_openingProject = false;
    // The program stopped during the current action: what it held and had not saved is gone.
    bool m_stoppedInAction = false;
    // The connection after which no program held the project any more; -1 while one does.
    int m_goneAfterConnection = -1;
    bool m_creationStarted = false;
    bool m_creationCancelled = false;
    QString m_createdStudyName;
    QString m_createdStudyLabel;
    ActionMessages m_actionMessages;
    QTextEdit *m_logView;
    QLabel *m_abortLabel;
    QProgressBar *m_progressBar;
    int m_sectionIndex;
    QStringList m_linkedPartNames;
    MaterialList m_materialLibrary;
    // The first library entry of each host material name, built on first use.
    mutable QHash<QString, const Material *> m_materialsByName;
    SteelSectionList m_steelSections;
    QList<EskolBoxStudy *> m_studies;
    bool m_replaceExisting = false;
};
