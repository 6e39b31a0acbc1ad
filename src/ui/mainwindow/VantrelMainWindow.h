#pragma once

// The plug-in's tool window beside the host's main window: it holds the project record, the
// session with the analysis program and the studies list of the open analysis project, opens
// the project once it is on the screen, swaps its sections for the calculation-in-progress panel
// during long operations, and on close asks to save the analysis project, saves the settings
// and frees the session.

#include "syapi3d/SyAPI3D.h"
#include "ui/mainwindow/ConnectionRebuildTable.h"
#include "ui/mainwindow/StudyEntry.h"

#include <QList>
#include <QMainWindow>
#include <QMargins>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class CTranslate;
class Configuration;
class DataProject;
class EskolBoxProject;
class EskolBoxStudy;
class EskolBoxStudyConnect;
class ISyAPI3DControllerFactory;
class QAction;
class QNetworkAccessManager;
class QMenu;
class QNetworkReply;
class QPushButton;
class QScrollArea;
struct StudyButtonSection;
class QTranslator;
class VLClient;
class WindowAction;
class VLLib_SoftwareManager;
class VersionNumber;
class XmlDocument;

namespace Ui {
class VantrelMainWindowClass;
}

class VantrelMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Opens the zoning service's report for the project (tests put in their own).
    using ReportOpener = std::function<void(VantrelMainWindow *, DataProject *, const QString &, const QRect &)>;

    // factory and translator are borrowed (the translator is the plug-in's process-wide one).
    VantrelMainWindow(QWidget *parent, ISyAPI3DControllerFactory *factory, QTranslator *translator);
    ~VantrelMainWindow() override;

    bool eventFilter(QObject *object, QEvent *event) override;

    // Places the window at the saved position when it lies on the virtual desktop, else near
    // the right edge of its parent (stored as the new position); its height fits the panels.
    // A shown window then moves into the available area of its screen, as at each show.
    void restoreWindowPosition(bool fromSettings);

    // The normal state (sections shown) or the calculation-in-progress state; a close is
    // refused while disabled.
    virtual void setUiEnabled(bool enabled);

    void openProjectSession();
    void restoreLastSection();
    void showInitFile(const QString &path, bool show);
    void showProjectFile(const QString &path, bool showFile);

    // 7 for the project-data section, 1 to 6 for the study sections, by the first checked
    // header; 0 when none is checked.
    int currentSectionIndex() const;

    // Unchecks the auto-exclusive push buttons below the widget.
    static void uncheckSectionButtons(QWidget *widget);
    // The status text for a missing or too old analysis program; empty when it will do.
    QString eskolVersionMessage(const VersionNumber &installed);

    // ---- Study runs (VantrelMainWindowStudies.cpp) ---------------------------------------
    // Runs the study in the session (its redo passes included) with the window disabled, then
    // the end step for the section's container. The session takes the study when it keeps it;
    // otherwise it is destroyed here.
    virtual void runStudy(std::unique_ptr<EskolBoxStudy> study, QWidget *container);

    // ---- Sections and panels --------------------------------------------------------------
    // Style sheets of the panels, then the dynamic texts.
    void applyPanelStyleSheets();
    void applyScaledStyleSheets();
    // Tooltips and texts that follow the language, the project's country and the files present.
    void updateDynamicTexts();
    // Sizes every section and sub-panel from the checked state of its opener.
    void updateSectionsAccordion();
    void setSectionOpen(QWidget *panel, QWidget *title, QWidget *contents, bool open);

    // ---- Display scale, fonts and languages ----------------------------------------------
    // Scales the form's fixed sizes by the ratio of the display factor to the one applied last.
    void applyDisplayScale();
    void loadApplicationFonts();
    // What is visible, enabled and open at every show, and the language menu.
    void initPanels();
    // "de", "fr", "it", "en", or "sy" to follow the host's language.
    void setLanguage(const QString &code);
    void updateLanguageMenu();
    double displayScale() const { return appliedScale; }

    // ---- Studies list, study views and stored connections --------------------------------
    // (VantrelMainWindowStudiesList.cpp, VantrelMainWindowViews.cpp, VantrelMainWindowConnections.cpp)
    // Reads the studies of the working copy (from the plug-in's version 2.8.0.0 on), offers the
    // import of the steel connections nested in the frame study of the UId, and sets the view
    // buttons.
    void reloadStudiesFromProject(const QString &uid);
    bool hasStudyOfType(const QString &studyType, const QString &pattern) const;
    // The study type number of the first entry of that UId; 0 when there is none.
    static int studyTypeOfUid(const QString &uid, const QList<StudyEntry> &entries);
    // Rebuilds each connection found on the elements from the program's document of the study.
    void updateConnectionsFromEskol(QWidget *parent, const ISyAPI3DElementIDList *elements, const QString &uid);
    void rebuildConnectionStudy(QWidget *parent, const QString &uid, const QString &connectionKey,
                                XmlDocument &document);
    // Makes the program's connection study of the UId a study of the plug-in and builds it.
    void importConnectionStudy(QWidget *parent, const QString &uid, bool nested);
    void updateStudiesScrollArea(QWidget *contents, const QString &studyType);
    void updateStudiesScrollArea(QWidget *contents, const QString &studyType, const QString &pattern);
    void viewStudy(const QString &key, const ISyAPI3DElementIDList *elements);
    // (De)activates every element whose export keys hold the key.
    void displayActiveElement(const QString &key, bool activation);
    // Shows the visible elements whose export keys hold the key.
    void displayMainStudyElement(const QString &key);
    void runConnectionCopy(QWidget *container);
    void copyConnection(QWidget *container, SyElementId element, const QString &uid);
    // The UId of the study of the kind that designed the stored connection of the part: the one
    // key of that kind the part carries, else the one its members (entries "_Beam1", "_Beam2")
    // share with it; empty when that names no single study.
    QString designingStudyOf(SyElementId part, const QString &hostKey, const QString &typeName) const;
    void deleteConnectionFromHost(const QString &hostKey);
    void detachConnectionFromHost(const ISyAPI3DElementIDList *elements, const QString &hostKey);
    // The connection studies the window rebuilds (tests add their own).
    ConnectionRebuildTable &connectionRebuildTable() { return rebuildTable; }
    QMenu *currentStudyMenu() const { return studyMenu; }

    // ---- For the tests and the other parts of the window ---------------------------------
    Ui::VantrelMainWindowClass *form() const { return ui.get(); }
    EskolBoxProject *eskolSession() const { return session.get(); }
    DataProject *projectData() const { return dataProject.get(); }
    const QList<StudyEntry> &studyEntries() const { return studies; }
    VLLib_SoftwareManager *updateManager() const { return softwareManager.get(); }
    QPushButton *projectDataCornerButton() const { return cornerButton; }
    void setReportOpener(ReportOpener opener);
    // Whether an action of the user is under way (its messages not yet taken by its end).
    bool isActionUnderWay() const { return currentAction != nullptr; }
    // Whether an action is under way or its end step shows what it met.
    bool isWithinAction() const { return currentAction != nullptr || endStepDepth > 0; }
    // The report's rectangle: the screen's available area from (0, 0), half its width and its
    // height, each less what the window's frame adds.
    static QRect reportGeometry(const QRect &available, const QRect &frame, const QRect &client);

signals:
    void closePluggin();

public slots:
    void afterWindowShown();
    void beforeWindowClosed();
    void initDataAndEskolProject(bool aForceLoading);
    void initDataAndEskolProject();
    void changeProjectEskolHasChanged(long aTypeOfChange);
    void logicielButtonClick();
    void woodOrSteelButtonClick();
    void aboutButtonClick();
    void btLanguageClick(QAction *triggeredAction);

    // ---- Study buttons (VantrelMainWindowStudies.cpp): the study of the sending button --
    void SimpleElementsButtonClick();
    void eskolExpressFermesButtonClick();
    void eskolExpressOssaturesButtonClick();
    void eskolTecto2DTypeButtonClick();
    void eskolTecto3DTypeButtonClick();
    void eskolConnectSteelButtonClick();
    void eskolConnectWoodButtonClick();
    // The parts-connection dialog over the selection, with every element shown meanwhile.
    void eskolTectoConnexionClick();

    // ---- Help, the tutorial search and the settings --------------------------------------
    void manualPDFButtonClick();
    void newsHTMLMenuClick();
    void openVideoTutorialsInBrowser();
    // Turns the status view into the one-line search field.
    void openVideoHelpInBrowser();
    // Posts the search to the tutorial service; an empty text sends nothing, and without the
    // service's key the status line says the search is not set up.
    void searchTutoraRequest(const QString &aSearch);
    // Opens the tutorial the service links to, or offers a new search.
    void replyTutoraFinish(QNetworkReply *anReply);
    void parametrageButtonClick();

    // ---- The analysis project, project data and zoning replies ---------------------------
    void projetEskolChangeClick();
    void initEskolChangeClick();
    void btInitClick();
    void resetEskolClick();
    void resetParameterClick();
    void dataProjectButtonClick();
    void exportBtl(bool state);
    void exportXEskol(bool state);
    void supportButtonClick();
    void refreshProjectData(int type);
    void refreshProjectErrorCity(int error);
    void refreshParameterProjectData(int type);
    void nivaloAuthentificationOK(int type);
    void nivaloAuthentificationKO(int type);
    // Ends the session and starts the analysis program by itself on the project file.
    void openStandAloneClick();
    // The host's own project-data dialog, then the project data read again.
    void dataSylvorProjectButtonClick();
    // The login to the zoning service, whose reply opens the report.
    void dataPrintProjectButtonClick();
    // The sample study of the test menu's action that sent it, created in the program.
    void exportFileTest();
    void supportArtClick();
    void supportRHClick();
    void supportEncClick();

    // ---- Update check --------------------------------------------------------------------
    void updateButtonClick();
    // Called back by the software-manager library.
    void updateXmlIsLoaded(bool anAvailableUpdate);
    void updateSetupIsLoaded(bool aSetupIsLaunch);

    // ---- Study views, the study menu and connection copies ------------------------------
    void simpleElementsViewStudiesClick();
    void trussViewStudiesClick();
    void mobViewStudiesClick();
    void tecto2DViewStudiesClick();
    void tecto3DViewStudiesClick();
    void connectWood1ViewStudiesClick();
    void connectWoodViewStudiesClick();
    void connectSteel1ViewStudiesClick();
    void connectSteel2ViewStudiesClick();
    void connectSteel3ViewStudiesClick();
    void displayEskolStudyClick();
    void showStudyMenu(const QPoint &position);
    void doActionfromEskolStudy();
    void doMenuAboutToHide();
    void eskolConnectSteelCopyClick();
    void openEskolClick();

protected:
    // The end step of an action that asks for it all (WindowAction::Ending::Finish): the ready
    // message and the section's buttons unchecked. The window is enabled, raised and activated
    // after it, once the action is over. container may be null.
    virtual void finishStudy(QWidget *container, const QString &result, const QString &uid);

    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void connectSignals();
    void connectHelpActions();
    void connectProjectActions();
    void connectStudyButtons();
    void startStudyFromButton(const StudyButtonSection &section);
    // Sends the general hypothesis to the analysis program, or keeps it for the next session.
    void pushGeneralHypothesis();
    // The status line while the project data is read.
    void showProjectDataStatus();
    // Loads the support file of the plug-in's support folder and lets the user place copies.
    void supportElementFile(const QString &file);
    void createDataProject();
    // Asks for the user name and the e-mail address the zoning requests carry when either is
    // missing (VantrelMainWindowIdentity.cpp); on Accepted the project data is read again,
    // which sends the zoning request. True when the user completed the identity.
    bool identifyUser();
    void setUpSoftwareManager();
    void enterSearchMode();
    // Return (not the keypad's Enter) pressed in the status view while it is the search field.
    bool isSearchReturn(QObject *object, QEvent *event) const;
    void searchFromStatusView();
    // False when the search is not set up (the status line then says so).
    bool postTutorialSearch(const QString &aSearch);
    void openHelpFile(const QString &fileName) const;
    void checkLastSectionHeader(const QString &last);
    // The working copy of the analysis project in force; without one the studies list empties.
    // True when the working copy is another one now.
    bool followWorkingCopy();
    void updatePrintButton();
    void scaleFixedSizes(double ratio);
    // The steel groups' openers beside the buttons that start their studies, at the current scale.
    void fitSteelGroupTitles();
    // The section headers and study rows as wide as their texts need, at the current scale and in
    // the current language, the wood rows included.
    void fitSectionsToTexts();
    // A header wider than its section takes the section with it.
    void fitSectionHeadersToTexts();
    // The sections' page as wide as the widest section: the tab widget takes the strip beside the
    // VANTREL bar, and the window widens by what that strip lacks.
    void fitSectionsPageToSections();
    // The project-data section's buttons as wide as their texts need (the climatic one's follows
    // the site's country); the section widens with them.
    void fitProjectDataButtonsToTexts();
    // The wood connections' rows as wide as their launchers' texts need, with the view buttons shown
    // or not; the wood panel's indent gives way where the panel is too narrow for them.
    void fitWoodRowsToTexts();
    // The sections scroll within their tab page, beside the tab bar, when the screen is too low
    // for the panel; the tab widget is as high as its panel.
    void wrapSectionsInScrollArea();
    // On a screen too low for the sections' panel and the status view, both give way in
    // proportion to their full heights.
    void shareHeightWithStatusView();
    // Once the window manager has framed the shown window, or changed its frame, the heights
    // shared with another frame (the host window's, standing in for it) are shared again.
    void refitToOwnFrame();
    // Scrolls the open section into view.
    void scrollSectionIntoView(QWidget *section);
    // The sections keep their fixed width: while they scroll, the window grows by their slim
    // scroll bar's width.
    void fitSectionsScrollBar();
    // Widens the window, its sections' panel and tab widget and the status view by `room` beyond their
    // scaled widths.
    void widenForSectionsScrollBar(int room);
    // The menu bar's corner button as high and as wide as the bar, within its right end.
    void fitCornerButton();
    // Moves the shown window, as little as it can, into the available area of its screen.
    void keepOnScreen();
    void enableProjectActions();
    void applyViewButtonStates();
    bool swapIcon(QObject *object, QEvent *event);
    void readStudiesList(const QString &uid);
    // After the program stopped during the action: the list becomes that of the program holding
    // the project now (empty when none does), and each study of the list before that the new
    // one lacks is told as lost.
    void followProgramAfterStop();
    QString elementAttribute(SyElementId element, int number) const;
    int exportAttribute() const;
    void connectViewActions();
    // The view slots' common steps for the section of that index (VantrelMainWindowViews.cpp).
    void showSectionStudies(int section);
    // The distinct non-empty connection keys of the elements, in first-seen order.
    QStringList connectionKeysOf(const ISyAPI3DElementIDList *elements) const;
    // The same for the elements of a steel connection study of the list; none for any other.
    QStringList steelConnectionKeysOf(const QString &uid, const ISyAPI3DElementIDList *elements) const;
    // The element a copy of the study's connection starts from: the first part of a connection
    // among the study's elements, else the first element (which the copy refuses).
    SyElementId copySource(const ISyAPI3DElementIDList *elements) const;
    // Takes the study's key out of the elements' export attribute.
    void removeExportKey(const ISyAPI3DElementIDList *elements, const QString &key);
    bool highlightStudyOnHover(QObject *object, QEvent *event);
    // Asks (unless Yes to All or No to All is in force) and imports or updates the connection.
    void offerNestedConnection(const StudyEntry &entry, const QString &parentUid, const QSet<QString> &previousKeys,
                               int *answerInForce);
    // The study of the table's row, named after the row's form buttons; null for no row.
    std::unique_ptr<EskolBoxStudyConnect> buildConnectionStudy(const ConnectionRebuildTable::Row *row);
    // The stored connection of the host key, rebuilt; null (after the message) for an unknown type.
    std::unique_ptr<EskolBoxStudyConnect> rebuildStoredConnection(const QString &hostKey, XmlDocument &document,
                                                                  const QString &unknownMessage);
    void endConnectionAction(QWidget *container, const QString &result);
    // An action of the user starts and ends only with a WindowAction's scope.
    friend class WindowAction;
    // The session's messages are this action's from here on.
    void startAction(WindowAction *action);
    // The action's end, once: the push of the general hypotheses that waited for it, the
    // studies list of the program's project, then the ending the action asks for.
    void endAction(const WindowAction &action);
    // The action under way is over (its messages taken): what is handled from here on is an
    // action of its own.
    void leaveAction();
    // The push of the general hypotheses that became pending after the action's end had sent
    // what it held back, as an action of its own.
    void sendPendingGeneralHypothesis();
    // The window enabled, raised and activated after an action's end step.
    void restoreAfterAction();
    // Hides the progress bar and shows the result (or, without one, reloads the studies list
    // for the UId) followed by the ready hint; the confirmation of a study just created and the
    // failures the session kept come first.
    void showReadyMessage(const QString &message, const QString &uid);
    // The question whether to save the analysis project with studies, when it is not saved by
    // itself, and the save: false when the user cancels, or chose to save and it was not done.
    bool saveBeforeClosing();
    // The settings with the window's corner saved, then the session, the project data, the
    // software manager, the configuration and the catalogue freed.
    void releaseOnClose();
    // What the action confirmed and the failures it met (the calls the program stopped
    // answering among them), then the message and the ready hint, in the status view; the
    // action's messages are shown once, so none is left. Only an action's end shows them, and
    // the action is over once they are taken.
    void showActionOutcome(const QString &message);
    QString connectionDocumentPath() const;
    // The heights of the panels below the menu bar, added.
    int panelsHeight() const;

    std::unique_ptr<Ui::VantrelMainWindowClass> ui;
    QPushButton *cornerButton = nullptr;
    // The sections' scroll area within the first tab's page (wrapSectionsInScrollArea).
    QScrollArea *sectionsArea = nullptr;
    CTranslate *catalogue = nullptr;
    Configuration *configuration = nullptr;
    QNetworkAccessManager *networkManager = nullptr;
    QMenu *studyMenu = nullptr;
    ISyAPI3DControllerFactory *hostFactory = nullptr;
    QTranslator *translator = nullptr;
    bool webRequestsEnabled = false;
    bool generalHypothesisPending = false;
    // The action of the user under way; null between actions.
    WindowAction *currentAction = nullptr;
    // How many actions' end steps are running (one within another's when its events start one).
    int endStepDepth = 0;
    QList<StudyEntry> studies;
    QString workingCopyPath;
    // The confirmation of the study the last run created, shown with the next ready message.
    bool closeAccepted = true;
    QString logFilePath;
    std::unique_ptr<DataProject> dataProject;
    std::unique_ptr<EskolBoxProject> session;
    int currentSection = 0;
    double appliedScale = 1.0;
    // The status view's height at the applied scale, which it keeps on a screen high enough.
    int statusViewHeight = 0;
    // The frame the heights were last shared for.
    QMargins sharedFrame;
    // The width the window has grown by for the sections' scroll bar.
    int sectionsScrollBarRoom = 0;
    bool ownLanguageChange = true;
    std::unique_ptr<VLClient> client;
    std::unique_ptr<VLLib_SoftwareManager> softwareManager;
    ReportOpener reportOpener;
    ConnectionRebuildTable rebuildTable = ConnectionRebuildTable::standard();
};
