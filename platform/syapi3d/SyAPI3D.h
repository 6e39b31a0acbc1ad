// Sylvor's plug-in API: the abstract interfaces through which a plug-in reads and changes
// the Sylvor model.
//
// Conventions shared by every interface below:
// - An element id is an unsigned 64-bit integer (SyElementId).
// - A getter takes one element id; an operation that changes elements, or acts on several,
//   takes an ISyAPI3DElementIDList (a single id is wrapped with
//   ISyAPI3DControllerFactory::toElementIdList).
// - Texts come back as ISyAPI3DString, whose data() is zero-terminated UTF-16 that the caller
//   copies at once. Texts handed to Sylvor are zero-terminated UTF-16 (const char16_t *).
// - Points and vectors are HostXYZ in millimetres. A point getter writes into a buffer the
//   caller supplies and returns its address; ISyAPI3DVertexList::at does the same.
// - Lists index from 0 to count() - 1.
// - Every object handed out (controllers, lists, strings, type objects) stays Sylvor's: the
//   plug-in never releases or deletes one (the destructors are protected for that reason).
// - Every call is synchronous, on Sylvor's GUI thread; interactive operations (picking,
//   placing) return when the user has finished.
//
// Operations known by their position in an interface are declared in that order; unknown
// positions are declared as reservedN(). Each controller keeps its operations grouped by
// theme so that additions stay local.
#pragma once

#include <cstdint>

using SyElementId = std::uint64_t;
using SyMaterialId = std::uint64_t;   // 0 means "no such material"

// A point or a vector of three doubles, in millimetres in Sylvor's global frame.
struct HostXYZ
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// ---------------------------------------------------------------------------------------------
// Strings and lists
// ---------------------------------------------------------------------------------------------

class ISyAPI3DString
{
public:
    // Zero-terminated UTF-16 text, valid while the host lives; copy it at once.
    virtual const char16_t *data() const = 0;

protected:
    virtual ~ISyAPI3DString() = default;
};

class ISyAPI3DElementIDList
{
public:
    virtual int count() const = 0;
    virtual SyElementId at(int index) const = 0;
    virtual void append(SyElementId id) = 0;
    virtual void appendList(const ISyAPI3DElementIDList *other) = 0;

protected:
    virtual ~ISyAPI3DElementIDList() = default;
};

class ISyAPI3DVertexList
{
public:
    virtual int count() const = 0;
    // Writes point `index` into `out` and returns `out`.
    virtual HostXYZ *at(int index, HostXYZ *out) const = 0;
    virtual void append(const HostXYZ &point) = 0;

protected:
    virtual ~ISyAPI3DVertexList() = default;
};

// A list of texts (the names of the standard elements the model holds).
class ISyAPI3DStringList
{
public:
    virtual int count() const = 0;
    virtual ISyAPI3DString *at(int index) const = 0;

protected:
    virtual ~ISyAPI3DStringList() = default;
};

class ISyAPI3DPolygonList
{
public:
    virtual int count() const = 0;
    virtual ISyAPI3DVertexList *at(int index) const = 0;

protected:
    virtual ~ISyAPI3DPolygonList() = default;
};

// The facets of an element: planar polygons whose points run counter-clockwise seen from
// outside the element, so that the right-hand normal points outwards.
class ISyAPI3DFacetList
{
public:
    virtual int count() const = 0;
    // The outline of facet `index` (the same list as getOutline).
    virtual ISyAPI3DVertexList *at(int index) const = 0;
    // The closed outline of the element's side face (its profile in the local x-z plane).
    virtual ISyAPI3DVertexList *getProfileOutline() const = 0;
    virtual ISyAPI3DVertexList *getOutline(int index) const = 0;
    // The holes of facet `index` (empty list when it has none).
    virtual ISyAPI3DPolygonList *getHoles(int index) const = 0;

protected:
    virtual ~ISyAPI3DFacetList() = default;
};

// The kind of an element: argument-less boolean tests known by their position. test(n) is the
// test at position n; the named wrappers are the tests the plug-in names.
class ISyAPI3DElementType
{
public:
    virtual bool test(int position) const = 0;

    bool isRectangularBeam() const { return test(22); }
    bool isRoundBeam() const { return test(23); }
    bool isProfile() const { return test(24); }

protected:
    virtual ~ISyAPI3DElementType() = default;
};

// ---------------------------------------------------------------------------------------------
// Controllers
// ---------------------------------------------------------------------------------------------

class ISyAPI3DAttributeController
{
public:
    // Kind
    virtual ISyAPI3DElementType *getElementType(SyElementId id) = 0;
    virtual bool isWall(SyElementId id) = 0;
    virtual bool isOpening(SyElementId id) = 0;

    // Name, group, subgroup, profile
    virtual ISyAPI3DString *getName(SyElementId id) = 0;
    virtual void setName(const ISyAPI3DElementIDList *elements, const char16_t *name) = 0;
    virtual ISyAPI3DString *getGroup(SyElementId id) = 0;
    virtual void setGroup(const ISyAPI3DElementIDList *elements, const char16_t *group) = 0;
    virtual ISyAPI3DString *getSubgroup(SyElementId id) = 0;
    virtual void setSubgroup(const ISyAPI3DElementIDList *elements, const char16_t *subgroup) = 0;
    virtual ISyAPI3DString *getProfileName(SyElementId id) = 0;

    // Material
    virtual ISyAPI3DString *getMaterialName(SyElementId id) = 0;
    virtual void setMaterial(const ISyAPI3DElementIDList *elements, SyMaterialId material) = 0;

    // User attributes by number; an attribute nobody named carries a default name.
    virtual ISyAPI3DString *getUserAttribute(SyElementId id, int number) = 0;
    virtual void setUserAttribute(const ISyAPI3DElementIDList *elements, int number,
                                  const char16_t *text) = 0;
    virtual int getUserAttributeCount() = 0;
    virtual ISyAPI3DString *getUserAttributeName(int number) = 0;
    virtual void setUserAttributeName(int number, const char16_t *name) = 0;

    // Element notes and placed standard elements
    virtual ISyAPI3DString *getElementNote(SyElementId id) = 0;
    virtual void setElementNote(const ISyAPI3DElementIDList *elements, const char16_t *note) = 0;
    virtual bool isStandardElementInstance(SyElementId id) = 0;
    // The name of the standard element an instance was placed from (empty for other elements).
    virtual ISyAPI3DString *getStandardElementName(SyElementId id) = 0;

protected:
    virtual ~ISyAPI3DAttributeController() = default;
};

// Standard elements (bolts, anchor rods): loaded from element files into the model, then
// placed as instances between two points.
class ISyAPI3DStandardElementController
{
public:
    // The names of the standard elements the model holds, in no particular order.
    virtual ISyAPI3DStringList *getLoadedElementNames() = 0;
    // Loads the standard element of an element file into the model (the element controller's
    // last status tells whether it was read).
    virtual void loadElementFile(const char16_t *path) = 0;
    // An instance of a loaded standard element from the first point to the second; 0 when
    // nothing was placed.
    virtual SyElementId placeElement(const char16_t *name, const HostXYZ &first, const HostXYZ &second) = 0;
    // Whether the host accepts the placement of an instance (false: it must be placed again).
    virtual bool isPlacementValid(SyElementId id) = 0;
    // Hands a placed bolt to the host's own finishing (its length through the parts it crosses).
    virtual void processPlacedElement(SyElementId id) = 0;

protected:
    virtual ~ISyAPI3DStandardElementController() = default;
};

class ISyAPI3DElementController
{
public:
    // Element sets of the model, in model order
    virtual ISyAPI3DElementIDList *getAllElementIds() = 0;
    virtual ISyAPI3DElementIDList *getActiveElementIds() = 0;
    virtual ISyAPI3DElementIDList *getVisibleElementIds() = 0;

    // Status of the last interactive or creating operation: its text (empty on success), and
    // through `code` (when not null) its code: -1 success, 1 cancelled by the user, 0 failed.
    virtual ISyAPI3DString *getLastStatus(int *code) = 0;

    // Interaction: the user picks elements (they become active) or places elements.
    virtual ISyAPI3DElementIDList *pickElements() = 0;
    virtual ISyAPI3DElementIDList *pickElementsFrom(const ISyAPI3DElementIDList *candidates) = 0;
    // The user moves the elements from the base point to a point of his choice.
    virtual void placeInteractively(const ISyAPI3DElementIDList *elements, const HostXYZ &basePoint) = 0;
    virtual void acceptPlacement(const ISyAPI3DElementIDList *elements) = 0;

    // Creation and deletion
    virtual ISyAPI3DElementIDList *copyElements(const ISyAPI3DElementIDList *elements,
                                                const HostXYZ &offset) = 0;
    virtual void detachElements(const ISyAPI3DElementIDList *elements) = 0;
    virtual void deleteElements(const ISyAPI3DElementIDList *elements) = 0;
    // A line element from one point to another; 0 when none was made.
    virtual SyElementId createLine(const HostXYZ &from, const HostXYZ &to) = 0;
    // A planar surface bounded by the points in order; 0 when none was made (status code -1
    // on success).
    virtual SyElementId createSurface(const ISyAPI3DVertexList *outline) = 0;
    // Hands the elements just created by the plug-in over to the model (after a sequence of
    // creations, before the view is refreshed).
    virtual void commitCreatedElements(const ISyAPI3DElementIDList *elements) = 0;
    // A rectangular beam of the section (width across y, height across z) and length along
    // x, starting at the origin; its x axis points to xPoint and its height to heightPoint.
    // Its id, 0 when none was made.
    virtual SyElementId createRectangularBeam(double width, double height, double length,
                                              const HostXYZ &origin, const HostXYZ &xPoint,
                                              const HostXYZ &heightPoint) = 0;
    // Joins chained lines into one element; the new elements, or an empty list.
    virtual ISyAPI3DElementIDList *joinElements(const ISyAPI3DElementIDList *elements) = 0;
    // Cuts the areas covered by `tools` out of `targets`.
    virtual void subtractElements(const ISyAPI3DElementIDList *tools,
                                  const ISyAPI3DElementIDList *targets) = 0;

    // Moving
    virtual void moveElements(const ISyAPI3DElementIDList *elements, const HostXYZ &offset) = 0;
    // Turns the elements by `angle` radians about the axis through `point` along `axis`.
    virtual void rotateElements(const ISyAPI3DElementIDList *elements, const HostXYZ &point,
                                const HostXYZ &axis, double angle) = 0;
    // Moves the elements so that the source frame (origin, x axis, y axis) lands on the target
    // frame.
    virtual void transformElements(const ISyAPI3DElementIDList *elements,
                                   const HostXYZ *sourceOrigin, const HostXYZ *sourceXAxis,
                                   const HostXYZ *sourceYAxis, const HostXYZ *targetOrigin,
                                   const HostXYZ *targetXAxis, const HostXYZ *targetYAxis) = 0;

    // Contact: faces touching (contact) and volumes overlapping (collision).
    virtual bool checkCollision(SyElementId a, SyElementId b) = 0;
    virtual bool checkContact(SyElementId a, SyElementId b) = 0;
    virtual ISyAPI3DPolygonList *getContactPolygons(SyElementId a, SyElementId b) = 0;
    virtual ISyAPI3DVertexList *getContactFace(SyElementId a, SyElementId b) = 0;
    // The outline of the area where the two elements touch (an empty list when they do not).
    virtual ISyAPI3DVertexList *getContactOutline(SyElementId a, SyElementId b) = 0;
    // A new list of the other elements of the model in contact with the element, in model order
    // (the element a support stands on comes first for a support).
    virtual ISyAPI3DElementIDList *getElementsInContact(SyElementId id) = 0;

    // Walls and their openings: the walls are marked, the openings cut into them, and the
    // processing is ended; the walls' facets read in between carry the openings.
    virtual void markWallsForOpenings(const ISyAPI3DElementIDList *walls) = 0;
    virtual void applyOpeningsToWalls(const ISyAPI3DElementIDList *openings,
                                      const ISyAPI3DElementIDList *walls) = 0;
    virtual void endWallOpeningProcessing() = 0;

    // Connection parts and the trims of joint members.
    // Deletes the parts of a connection that is being deleted.
    virtual void deletePartElements(const ISyAPI3DElementIDList *elements) = 0;
    // Announces that the elements are about to change; revertLastChange puts the elements of
    // the last announcement back as they were then.
    virtual void prepareElementChange(const ISyAPI3DElementIDList *elements) = 0;
    virtual void revertLastChange() = 0;
    // Moves the start (end) point of each element by the offset; the other end stays.
    virtual void moveStartPoint(const ISyAPI3DElementIDList *elements, const HostXYZ &offset) = 0;
    virtual void moveEndPoint(const ISyAPI3DElementIDList *elements, const HostXYZ &offset) = 0;

    // Connection parts; each creation answers 0 when nothing was made.
    // A box `width` across and `height` high, centred on the axis that starts at `origin` and
    // runs `length` along `lengthDirection`; its height along `heightDirection`.
    virtual SyElementId createRectangularPanel(double width, double height, double length, const HostXYZ &origin,
                                               const HostXYZ &lengthDirection, const HostXYZ &heightDirection) = 0;
    // A plate `thickness` thick on a closed planar outline (the first point repeated at the end).
    virtual SyElementId createPolygonPlate(const ISyAPI3DVertexList *outline, double thickness,
                                           const HostXYZ &firstDirection, const HostXYZ &secondDirection) = 0;
    // A member of a catalogue section from `origin` (its axis, at mid-height) along `xDirection`,
    // its height along `zDirection`; 0 for a section the host does not know.
    virtual SyElementId createSectionElement(const char16_t *section, double length, const HostXYZ &origin,
                                             const HostXYZ &xDirection, const HostXYZ &zDirection) = 0;
    // Cuts the elements by the plane of the points p with normal·p = offset and removes the part
    // on the side the normal points to.
    virtual void cutByPlane(const ISyAPI3DElementIDList *elements, const HostXYZ &normal, double offset) = 0;
    // Joins two sets of solids (a flange and a web); the elements that make up the result.
    virtual ISyAPI3DElementIDList *combineElements(const ISyAPI3DElementIDList *first,
                                                   const ISyAPI3DElementIDList *second) = 0;
    // Joins the parts of a connection into the host's connection object.
    virtual void finishConnectionParts(const ISyAPI3DElementIDList *parts) = 0;

protected:
    virtual ~ISyAPI3DElementController() = default;
};

class ISyAPI3DImportController
{
public:
    // Imports a Sylvor element file; the ids of the elements created (empty on failure).
    virtual ISyAPI3DElementIDList *importElementFile(const char16_t *path) = 0;
    virtual void importBtl(const char16_t *path) = 0;

protected:
    virtual ~ISyAPI3DImportController() = default;
};

class ISyAPI3DGeometryController
{
public:
    // Axis end points and local axes (unit vectors; x runs from start to end).
    virtual HostXYZ *getStartPoint(SyElementId id, HostXYZ *out) = 0;
    virtual HostXYZ *getEndPoint(SyElementId id, HostXYZ *out) = 0;
    virtual HostXYZ *getXAxis(SyElementId id, HostXYZ *out) = 0;
    virtual HostXYZ *getYAxis(SyElementId id, HostXYZ *out) = 0;
    virtual HostXYZ *getZAxis(SyElementId id, HostXYZ *out) = 0;

    // Measures (mm, mm3): width across y, height across z, length along x.
    virtual double getWidth(SyElementId id) = 0;
    virtual double getHeight(SyElementId id) = 0;
    virtual double getLength(SyElementId id) = 0;
    virtual double getVolume(SyElementId id) = 0;

    virtual ISyAPI3DFacetList *getFacets(SyElementId id) = 0;

    // The measure of two elements (mm): how far they reach together across the first one's
    // y axis.
    virtual double measureBetween(SyElementId a, SyElementId b) = 0;

protected:
    virtual ~ISyAPI3DGeometryController() = default;
};

class ISyAPI3DMaterialController
{
public:
    // 0 when no material has that name.
    virtual SyMaterialId getMaterialId(const char16_t *name) = 0;
    virtual ISyAPI3DString *getMaterialName(SyMaterialId id) = 0;
    virtual ISyAPI3DString *getMaterialCode(SyMaterialId id) = 0;
    // The ids of every material (an id list holding material ids).
    virtual ISyAPI3DElementIDList *getMaterialIds() = 0;
    virtual SyMaterialId createMaterial(const char16_t *name) = 0;
    virtual void setMaterialGroup(SyMaterialId id, const char16_t *group) = 0;
    virtual void setMaterialGrade(SyMaterialId id, const char16_t *grade) = 0;

protected:
    virtual ~ISyAPI3DMaterialController() = default;
};

// Named containers of elements.
class ISyAPI3DContainerController
{
public:
    virtual bool containerExists(const char16_t *name) = 0;
    virtual bool createContainer(const char16_t *name) = 0;
    virtual void deleteContainer(const char16_t *name) = 0;
    virtual ISyAPI3DElementIDList *getContainerElements(const char16_t *name) = 0;
    virtual void addToContainer(const char16_t *name, const ISyAPI3DElementIDList *elements) = 0;
    virtual void removeFromContainer(const char16_t *name, const ISyAPI3DElementIDList *elements) = 0;

protected:
    virtual ~ISyAPI3DContainerController() = default;
};

class ISyAPI3DUtilityController
{
public:
    // Files and folders
    virtual ISyAPI3DString *getCurrentFilePath() = 0;
    virtual bool saveCurrentFile() = 0;
    virtual ISyAPI3DString *getInstallationDirectory() = 0;
    virtual ISyAPI3DString *getPluginDirectory() = 0;

    // Host session
    virtual ISyAPI3DString *getLanguage() = 0;
    // The native handle of Sylvor's main window (QWidget::find gives the widget).
    virtual std::uintptr_t getMainWindowHandle() = 0;
    virtual void resetHostText(const char16_t *text, int first, int second) = 0;
    // Brackets a run of changes that Sylvor handles as one step; every begin is ended.
    virtual void beginHostSequence() = 0;
    virtual void endHostSequence() = 0;
    // Brackets temporary elements that are made and removed again (a measurement): Sylvor keeps
    // them out of its undo history and redraws once at the end; every begin is ended.
    virtual void beginModelChange() = 0;
    virtual void endModelChange() = 0;
    // The customer number of this Sylvor installation.
    virtual ISyAPI3DString *getClientNumber() = 0;

    // Project data: texts stored in the project under a key (empty when the key is unset).
    virtual ISyAPI3DString *getProjectData(const char16_t *key) = 0;
    virtual void setProjectData(const char16_t *key, const char16_t *text) = 0;
    virtual void removeProjectData(const char16_t *key) = 0;

    // Project user attributes, numbered from 1.
    virtual ISyAPI3DString *getProjectUserAttributeName(int number) = 0;
    virtual void setProjectUserAttributeName(int number, const char16_t *name) = 0;
    virtual void setProjectUserAttribute(int number, const char16_t *text) = 0;

    // The project's own fields: identity, address and site. The site's latitude and longitude
    // are in degrees, its altitude in millimetres.
    virtual ISyAPI3DString *getProjectName() = 0;
    virtual void setProjectName(const char16_t *name) = 0;
    virtual ISyAPI3DString *getProjectClient() = 0;
    virtual void setProjectClient(const char16_t *client) = 0;
    virtual ISyAPI3DString *getProjectComments() = 0;
    virtual void setProjectComments(const char16_t *comments) = 0;
    virtual ISyAPI3DString *getProjectGuid() = 0;
    virtual ISyAPI3DString *getProjectAddress() = 0;
    virtual ISyAPI3DString *getProjectZipCode() = 0;
    virtual ISyAPI3DString *getProjectCity() = 0;
    virtual ISyAPI3DString *getProjectCountry() = 0;
    virtual double getLatitude() = 0;
    virtual void setLatitude(double degrees) = 0;
    virtual double getLongitude() = 0;
    virtual void setLongitude(double degrees) = 0;
    virtual double getAltitude() = 0;
    virtual void setAltitude(double millimetres) = 0;
    // Sylvor's own project-data dialog (name, client, address, coordinates, altitude,
    // comments); returns when the user has closed it.
    virtual void showProjectDataDialog() = 0;

    // The plug-ins Sylvor starts by itself, by name ("Vantrel").
    virtual bool isAutoStartPlugin(const char16_t *name) = 0;
    virtual void addAutoStartPlugin(const char16_t *name) = 0;
    virtual void removeAutoStartPlugin(const char16_t *name) = 0;

    // The host option a study creation switches off while it runs, and back on after.
    virtual bool isHostOptionOn() = 0;
    virtual void switchHostOptionOff() = 0;
    virtual void switchHostOptionOn() = 0;
    // The length unit the host shows ("mm", "cm", "m" or "in").
    virtual ISyAPI3DString *getLengthUnit() = 0;

    // The version and build of the plug-in API the host offers.
    virtual int getApiVersion() = 0;
    virtual int getApiBuild() = 0;

protected:
    virtual ~ISyAPI3DUtilityController() = default;
};

class ISyAPI3DVisualizationController
{
public:
    // Colour (a Sylvor colour number)
    virtual int getColor(SyElementId id) = 0;
    virtual void setColor(const ISyAPI3DElementIDList *elements, int color) = 0;

    // Visibility and activity (the active elements are Sylvor's selection)
    virtual void hideElements(const ISyAPI3DElementIDList *elements) = 0;
    virtual void showElements(const ISyAPI3DElementIDList *elements) = 0;
    virtual void activateElements(const ISyAPI3DElementIDList *elements) = 0;
    virtual void deactivateElements(const ISyAPI3DElementIDList *elements) = 0;
    virtual bool isActive(SyElementId id) = 0;

    // Redraws the views.
    virtual void refresh() = 0;
    // Completes a change of the active elements (called after activateElements).
    virtual void postActivation() = 0;

protected:
    virtual ~ISyAPI3DVisualizationController() = default;
};

// ---------------------------------------------------------------------------------------------
// The factory: the first argument of plugin_x64_init, kept for the plug-in's life.
// Its operations are known by position (the comment gives it).
// ---------------------------------------------------------------------------------------------

class ISyAPI3DControllerFactory
{
public:
    virtual ISyAPI3DAttributeController *getAttributeController() = 0;             // 0
    virtual ISyAPI3DStandardElementController *getStandardElementController() = 0; // 1
    virtual ISyAPI3DElementController *getElementController() = 0;                 // 2
    virtual ISyAPI3DImportController *getImportController() = 0;                   // 3
    virtual ISyAPI3DGeometryController *getGeometryController() = 0;               // 4
    virtual void reserved5() {}                                                    // 5
    virtual void reserved6() {}                                                    // 6
    virtual ISyAPI3DMaterialController *getMaterialController() = 0;               // 7
    virtual void reserved8() {}                                                    // 8
    virtual ISyAPI3DContainerController *getContainerController() = 0;             // 9
    virtual void reserved10() {}                                                   // 10
    virtual ISyAPI3DUtilityController *getUtilityController() = 0;                 // 11
    virtual ISyAPI3DVisualizationController *getVisualizationController() = 0;     // 12
    virtual ISyAPI3DElementIDList *createElementIdList() = 0;                      // 13 new, empty
    virtual ISyAPI3DVertexList *createVertexList() = 0;                            // 14 new, empty
    virtual void reserved15() {}                                                   // 15
    virtual void reserved16() {}                                                   // 16
    virtual void reserved17() {}                                                   // 17
    virtual ISyAPI3DElementIDList *toElementIdList(SyElementId id) = 0;            // 18

protected:
    virtual ~ISyAPI3DControllerFactory() = default;
};
