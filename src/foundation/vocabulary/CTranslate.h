#pragma once

#include <QObject>
#include <QString>

// The catalogue of every text the plug-in shows, translated once into the interface language of
// the moment (translation context "CTranslate"). The members are read directly; placeholders
// "%1".."%4" of status texts are filled by showStatusMessage, any other "%N" by the reader.
//
// One process-wide instance: instance() builds it from the translators installed at that moment,
// release() forgets it. A pointer kept across a release is stale; fetch it again.
class CTranslate : public QObject
{
    Q_OBJECT

public:
    static CTranslate *instance();
    static void release();

    ~CTranslate() override;

    // Status lines of the main window and of the Eskol session: progress, stop of an export, prompts,
    // reloading the study list.
    const QString loadInProgress;
    const QString exportStoppedByUser;
    const QString clickOnExport;
    const QString clickOnStudy;
    const QString updatingProject;

    // Status lines while a study is exported.
    const QString linkToMaterialLibraries;
    const QString creatingExportFile;
    const QString deletingExportFile;
    const QString importGeneralLoadInformation;
    const QString exportGeneralLoadInformation;
    const QString generalInformationNotWritten;
    const QString generalInformationRefused;
    const QString studyFileNotWritten;
    const QString studyNotReplaced;
    const QString studyRemovedNewRefused;
    const QString studyNotCreated;
    // A study the program does not hold, asked to be shown (%1: the study's label).
    const QString studyNotInProgram;
    // A study the program holds but did not make current, so did not show (%1: its label).
    const QString studyNotShown;
    // The program stopped answering during the action; started again, it opened the project again.
    const QString programRestarted;
    // The program stopped answering during the action.
    const QString programStopped;
    // The program runs but left a call unanswered: the action called it no more.
    const QString programNotAnswering;
    // The program, started again, does not hold the project: it is not saved over the file.
    const QString projectNotReopened;
    // The program did not save the project, or the user gave it no new name: the file is as it was.
    const QString projectNotSaved;
    // A study the program holds whose project was not saved (%1: its label).
    const QString studyNotSaved;
    // The program stopped before a new study reached the project file (%1: its label).
    const QString studyLostProgramStopped;
    // The program stopped during a replacement; started again, it holds the earlier study (%1: its label).
    const QString studyKeptProgramStopped;
    const QString deletingUpdatingProject;

    // Status lines around the calls to Eskol; a shown study adds at most one caution text.
    const QString creatingUpdatingEskolProject;
    const QString deletingUpdatingEskolStudy;
    const QString creatingEskolStudy;
    const QString selectingEskolStudy;
    const QString ongoingEskolStudy;
    const QString cautionUnrecognisedProfiles;
    const QString cautionBrokenFibres;
    const QString cautionUnconnectedElements;
    const QString creatingNewEskolProject;
    const QString openingEskolProject;
    const QString savingEskolProject;

    // Status lines while a 3D study rebuilds its export scene in Sylvor.
    const QString creatingExportScene;
    const QString deletePreviousExport;
    const QString createBeamNeutralFibres;
    const QString createWallNeutralSurfaces;
    const QString displaySurfaces;

    // Status lines around BTL files and the import of sections and materials; "%1 --> %2" shows one change
    // (old name, new name).
    const QString eskolExportingBtl;
    const QString sylvorImportConnectionFile;
    const QString eskolImportSectionsMaterials;
    const QString eskolModifications;
    const QString sectionChanged;
    const QString materialChanged;
    const QString vantrelImportingBtl;
    const QString importBtlPlaceTruss;

    // Saving the Eskol project: title, question and refusal.
    const QString eskolCalculationProjectTitle;
    const QString saveCalculationProjectQuestion;
    const QString calculationProjectReadOnly;

    // Anchor parts of a column base: title and warning.
    const QString creatingConnectionTitle;
    const QString profileMissingInSylvor;

    // Naming a study in the Eskol project; plane check of the 2D studies.
    const QString exportStaticCalculationTitle;
    const QString studyExistsOverwrite;
    const QString studyExistenceTest;
    const QString export2DTitle;
    const QString partsOutside2DPlane;

    // Tutorial search of the main window.
    const QString tutorialSearchPlaceholder;
    const QString tutorialSearchTitle;
    const QString noTutorialFound;
    const QString tutorialSearchNotSetUp;

    // The update request's message when the analysis program is too old.
    const QString incompatibleEskolVersion;

    // Warnings before an export.
    const QString caution3DPartsOrBrokenFibres;
    const QString noPartToExport;

    // Material choices of the settings dialog.
    const QString byDefault;
    const QString noExport;

    // HTML status lines of the main window.
    const QString localisationClimaticData;
    const QString computationInProgress;
    const QString escapeToStopExport;

    // Status label while Eskol shows a study.
    const QString waitingForEskolToClose;

    // Main window: caption of the climatic-data button.
    const QString climaticData;
    const QString climaticSiaData;

    // Main window: prompt of the support buttons.
    const QString addSupport;
    const QString addSupportSteps;

    // Main window: labels and tool tips of the Eskol project; "Project name : " also starts the caption of
    // the report's PDF file.
    const QString eskolProjectDisconnected;
    const QString eskolProjectReadOnly;
    const QString newEskolProjectName;
    const QString projectNameLabel;

    // Report dialog.
    const QString reportProjectLabel;

    // File-dialog titles and filter.
    const QString selectEskolProject;
    const QString saveEskolProject;
    const QString selectDefaultCaseSets;
    const QString pdfFileFilter;

    // Selection prompts and refusal of the 2D, 3D and bracing studies.
    const QString selectPartOfSubGroup;
    const QString selectPartOfGroup;
    const QString selectPartOfColour;
    const QString selectNonVerticalPartOf2DPlane;
    const QString selectAllPartsOf2DPlane;
    const QString selectAllPartsOf3DModel;
    const QString selectAllWallsOfFrameModel;
    const QString adjustSelectionOf2DPlane;
    const QString adjustSelectionOf3DModel;
    const QString adjustSelectionOfBracingModel;
    const QString selectionNotPlane;

    // Progress lines while a study builds its wireframe model.
    const QString creatingWireframeModelParts;
    const QString creatingSupports;
    const QString creatingConnectionsByAxis;
    const QString creatingSurfaces;
    const QString creatingWalls;
    const QString openingAndWall;
    const QString wallContactDetection;
    const QString wallConnections;
    const QString creatingOpenings;
    const QString creatingWireframeModelBars;
    const QString fusionOfDoubleParts;
    const QString generatingLinksContacts;
    const QString deletePartEnds;
    const QString generatingContactsProgress;

    // Selection-count prompts.
    const QString selectAtLeast;
    const QString selectFromTo;

    // Progress lines of the model simplification.
    const QString simplificationMergingNodes;
    const QString simplificationAligningBrokenFibres;
    const QString simplificationCheckingAlignment;
    const QString simplificationCheckingNearFibres;

    // Selection prompts of the express studies and of the column base; refusal when a connection needs a
    // newer Eskol.
    const QString selectFloorParts;
    const QString selectParts;
    const QString selectPurlins;
    const QString selectRafters;
    const QString selectRoofParts;
    const QString selectDoubleSupportedBeam;
    const QString connectionNeedsNewerEskol;
    const QString copyAssemblySelectColumn;
    const QString selectColumn;

    // Selection prompts and numbered hints of the connection and express studies; prompt for the
    // connection to copy.
    const QString hintPartsProvidingEffort;
    const QString hintPartsReceivingEffort;
    const QString copyAssemblySelectTwoParts;
    const QString selectTwoPartsToConnect;
    const QString selectOneOrTwoPartsToConnect;
    const QString hintPartAndLoadingWidth;
    const QString hintBeamAndColumn;
    const QString hintBeamAndAlignedBeam;
    const QString hintSupportedAndSupportingBeam;
    const QString selectConnectionToCopy;
    const QString adjustDefaultSupports;
    const QString selectRoofElement;
    const QString selectEavesPurlins;
    const QString hintEavesPurlins;
    const QString selectTwoRafters;
    const QString hintRafters;

    // Progress and status lines of the host-access helpers.
    const QString generatingContact;
    const QString backupOfCurrent3DFile;

    // Main window: Eskol missing or too old.
    const QString eskolNotInstalled;
    const QString eskolVersionNotCompatible;
    const QString versionLabel;
    const QString contactSylvorReseller;

    // Main window: update notice.
    const QString newerVersionAvailable;
    const QString clickHereToUpdate;

    // Main window: suffixes of the two version lines of the Eskol message.
    const QString installedSuffix;
    const QString requiredSuffix;

    // Main window: tool tips of the project and study buttons (the two "Visualise" texts also serve the
    // project-data dialog).
    const QString tipLocateProject;
    const QString tipEurocodeZones;
    const QString tipSiaZones;
    const QString tipClimaticReport;
    const QString tipRafters;
    const QString tipPurlins;
    const QString tipRoofBeams;
    const QString tipDoubleSupportedBeams;
    const QString tipFloorBeams;
    const QString tipColumns;
    const QString tipGenericBeams;
    const QString tipHalfTruss;
    const QString tipTrussPalladio;
    const QString tipTrussA;
    const QString tipTrussB;
    const QString tipTrussL;
    const QString tipTrussC;
    const QString tipSingleWall;
    const QString tipTimberFrameDiaphragms;
    const QString tipVerticalStructure;
    const QString tipHorizontalStructure;
    const QString tipObliqueStructure;
    const QString tipBeamStructure;
    const QString tipBeamAndShellStructure;
    const QString tipGashConnection;
    const QString tipGashRafterTieBeam;
    const QString tipGashBracing;
    const QString tipGashRaftersPost;
    const QString tipGashBracingPost;

    // Wood connection with steel organs: title and refusals of its selection check.
    const QString assemblyCreationControl;
    const QString beamsMustDiffer;
    const QString partsInCollision;

    // Main window: tool tip (continued).
    const QString tipSteelOrgansConnection;

    // Wood connection with steel organs: family label, and the refusal of a joint whose fastener
    // definition the analysis program's working copy does not hold (%1: the study's UId).
    const QString directByOrgans;
    const QString fastenerDataNotFound;

    // Main window: tool tips of the connection buttons.
    const QString tipAuxiliaryPlatesConnection;
    const QString tipBeamColumnEndPlate;
    const QString tipBeamColumnCleats;
    const QString tipBeamBeamEndPlate;
    const QString tipBeamBeamSplices;
    const QString tipBeamBeamCleats;
    const QString tipPinnedBase;
    const QString tipFixedBase;

    // About dialog: update button.
    const QString downloadLatestVersion;

    // Settings dialog: tool tip of the combination option.
    const QString tipGenerateCombinations;

    // Button captions of the message box.
    const QString buttonOk;
    const QString buttonSave;
    const QString buttonCancel;
    const QString buttonYes;
    const QString buttonNo;
    const QString buttonYesToAll;
    const QString buttonNoToAll;

    // File names of the manual and of the news page, one per language.
    const QString manualFileName;
    const QString newsFileName;

    // Main window and settings dialog: labels and tool tips of the Eskol project and of the load
    // combinations.
    const QString eskolProjectLabel;
    const QString loadCombinationsLabel;
    const QString tipChangeEskolProject;
    const QString tipChangeEskolInit;

    // Project-data dialog: tool tip of the Sylvor data button; coordinates.
    const QString tipShowSylvorProjectData;
    const QString latitudeLongitude;

    // Countries.
    const QString countryFrance;
    const QString countrySwitzerland;
    const QString countryOthers;

    // Project-data dialog: snow caption.
    const QString snow;
    const QString snowNotSubjected;

    // Snow exposure of the site.
    const QString siteNormal;
    const QString siteProtected;
    const QString siteExposed;

    // Terrain categories: the list for every country but Switzerland (first eight), then the Swiss list.
    const QString terrainSea;
    const QString terrainLakes;
    const QString terrainOpenField;
    const QString terrainCountryside;
    const QString terrainIndustrial;
    const QString terrainDenseGrove;
    const QString terrainUrban;
    const QString terrainForests;
    const QString terrainLakeShore;
    const QString terrainGreatPlain;
    const QString terrainLocalities;
    const QString terrainLargeUrban;

    // Orography.
    const QString orographyFlat;
    const QString orographyObstacles;
    const QString orographyHillChain;
    const QString orographyCliff;
    const QString orographyIsolatedHills;
    const QString orographyUserDefined;

    // Seismic zones for every country but Switzerland.
    const QString seismicVeryLow;
    const QString seismicLow;
    const QString seismicModerate;
    const QString seismicMedium;
    const QString seismicStrong;

    // Importance categories: the list for every country but Switzerland (first four), then the Swiss list.
    const QString importanceNoLongActivity;
    const QString importanceIndividual;
    const QString importanceCollective;
    const QString importanceProtection;
    const QString importanceSwissResidential;
    const QString importanceSwissPublic;
    const QString importanceSwissProtection;

    // Project-data dialog: tool tips of the buttons that link a value to Sylvor.
    const QString tipLinkedToSylvor;
    const QString tipUnlinkedFromSylvor;

    // Project-data dialog: explanations of the zoning service.
    const QString zoningAccountCreated;
    const QString zoningIdentityMissing;
    const QString zoningLocationNeeded;

    // Project-data dialog: notes on the zoning data.
    const QString defaultDataFromPosition;
    const QString dataNotReturnedByNivalo;

    // Main window: status after the project data were refreshed.
    const QString updateLocalisation;
    const QString localisationChanged;
    const QString localisationUnknown;
    const QString userLoginFailed;

    // Errors of the zoning service.
    const QString buildingListedByOtherCompany;
    const QString calculationProcessError;

    // User-identification dialog: origin of the identity fields; refusals.
    const QString dataFromSylvorConfiguration;
    const QString userNameTooShort;
    const QString emailWrongFormat;

    // Parts-connection dialog: the two connection algorithms and the two kinds of part.
    const QString connectAllInContact;
    const QString connectOnlyAllowed;
    const QString allPartsExportable;
    const QString selectedPartsAreAssemblyParts;

    // Project record: title, question and notes when Nivalo's zones differ from the stored ones.
    const QString climateZonesTitle;
    const QString climateZonesMismatch;
    const QString climateZonesFromPosition;
    const QString websiteConnectionInterrupted;

    // Zoning-export dialog: the sixteen zone values.
    const QString zoneSnowRegion;
    const QString zoneSnowExposure;
    const QString zoneSnowThermal;
    const QString zoneWindRegion;
    const QString zoneWindReferencePressure;
    const QString zoneWindTerrainCategory;
    const QString zoneWindOrography;
    const QString zoneWindRelativeAltitude;
    const QString zoneWindObstacleHeight;
    const QString zoneWindObstacleLength;
    const QString zoneWindObstacleDistance;
    const QString zoneWindPressureHeight;
    const QString zoneSeismZone;
    const QString zoneSeismImportance;
    const QString zoneSeismSoilClass;
    const QString zoneSeismBehaviourFactor;

    // Load names built by the load map sets.
    const QString loadPermanent;
    const QString loadVariable;
    const QString loadFloorA;
    const QString loadFloorB;
    const QString loadFloorC;
    const QString loadFloorD;
    const QString loadFloorE;
    const QString loadCategoryF;
    const QString loadCategoryG;
    const QString loadRoofH;
    const QString loadSnow;
    const QString loadRedistribution;
    const QString loadExceptionalSnow;
    const QString loadExceptionalSnowShort;
    const QString loadNormalWind;
    const QString loadSeismic;
    const QString loadThermal;

    // Combination names, first series.
    const QString combinationUlsStr;
    const QString combinationUlsAccidental;
    const QString combinationUlsFire;
    const QString combinationUlsSeismic;
    const QString combinationSlsInstantaneous;
    const QString combinationSlsFinal;
    const QString combinationSlsGPhase1;
    const QString combinationSlsRare;
    const QString combinationSlsFrequent;
    const QString combinationSlsQuasiPermanent;
    const QString combinationSlsQpFinalMethod1;
    const QString combinationSlsQpInstantaneousMethod1;

    // Combination names, second series.
    const QString combination2UlsStr;
    const QString combination2UlsAccidental;
    const QString combination2UlsFire;
    const QString combination2UlsSeismic;
    const QString combination2SlsInstantaneous;
    const QString combination2SlsFinalRare;
    const QString combination2SlsFinalFrequent;
    const QString combination2SlsGPhase1;
    const QString combination2SlsRare;
    const QString combination2SlsFrequent;
    const QString combination2SlsQuasiPermanent;
    const QString combination2SlsQpFinalRare;
    const QString combination2SlsQpInstantaneousRare;
    const QString combination2SlsQpFinalFrequent;
    const QString combination2SlsQpInstantaneousFrequent;

    // Group, subgroups and part names of the elements that the steel connections create in Sylvor.
    const QString steelConnectionsGroup;
    const QString beamColumnSubgroup;
    const QString beamBeamSubgroup;
    const QString steelBaseSubgroup;
    const QString endPlatePart;
    const QString cleatPart;
    const QString splicePart;
    const QString stiffenerPart;
    const QString reinforcementPart;
    const QString concreteSupportPart;

    // Titles and refusals of the connection studies.
    const QString incorrectPartSelection;
    const QString incorrectPartsSelection;
    const QString steelProfileNotRecognised;
    const QString columnNotVertical;
    const QString profilesNotIdentical;
    const QString profilesNotInContact;
    const QString supportedSectionTooLarge;
    const QString supportedBottomTooLow;
    const QString yourProfilesNotInContact;
    const QString lengthAxesNotHorizontal;
    const QString widthAxesNotCompatible;
    const QString conflictingConnectorTitle;
    const QString profilesDifferInSylvorAndEskol;

    // Project-data dialog: change of the building definition.
    const QString buildingDefinitionChangedTitle;
    const QString pressureHeightChangedReset;

    // Express studies: title and refusals of the supports check.
    const QString simpleElementExportTitle;
    const QString missingSupport;
    const QString tooManySupports;
    const QString noDefaultSupport;
    // The study a run created in the program (%1: its label).
    const QString studyCreatedInEskol;
    const QString zoningServiceUnreachable;

    // Main window: assemblies found in a study, copy and delete errors, context menu of a study button.
    const QString steelConnector;
    const QString assembliesDetected;
    const QString assemblyUnknownCopy;
    const QString assemblyUnknownDelete;
    // A stored connection whose members no longer meet (%1: its label).
    const QString connectionNotRebuilt;
    // A connection document the project did not keep whole (%1: the connection's host key).
    const QString connectionNotStored;
    // A value of a connection document out of its range (%1: the value's name, %2: its text as
    // the document holds it, or the count or length worked out from the values read, %3 and %4:
    // the lowest and the highest it may be; counts whole, lengths in metres, angles in radians).
    const QString documentValueRefused;
    // A size of a connection document that is 0 or less, or beyond the sane bound (%1: the value's
    // name, %2: its text as the document holds it, %3: the bound it must be above, %4: the most it
    // may be, in metres).
    const QString documentSizeRefused;
    // A part of an accepted connection design the host did not create (%1: the connection's host
    // key, %2: the names of the parts).
    const QString connectionPartsRefused;
    // The design kept in the project for a connection that a new design of it could not read,
    // so the program designed it without (%1: the connection's host key).
    const QString storedDesignNotSent;
    // The same met by a delete of the connection, which went on (%1: the connection's host key).
    const QString storedDesignNotReadOnDelete;
    const QString menuCopyAssembly;
    const QString menuOpenStudy;
    const QString menuImportStudy;
    const QString menuDeleteAssembly;
    const QString menuActivateElements;
    const QString menuShowOnlyElements;
    const QString menuHideElements;
    const QString menuLinkStudy;
    const QString menuUnlinkStudy;
    const QString menuDeleteStudy;

    // Anchor rod kinds of the column base (kinds 1 to 4; any other kind reads the empty text).
    const QString anchorRodSimple;
    const QString anchorRodHook;
    const QString anchorRodCircularWasher;
    const QString anchorRodSquareWasher;
    const QString anchorRodNone;

    // Settings dialog.
    const QString toValue;

private:
    CTranslate();
    Q_DISABLE_COPY_MOVE(CTranslate)
};
