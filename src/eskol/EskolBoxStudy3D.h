#pragma once

// The 3D frame study: a spatial assembly of host elements handed to the analysis program as a
// model of members, faces and envelopes, the elements left where they are. Members the user
// tagged as lying in one plane are put exactly into it, touching members are connected wave by
// wave from the top layer, and the model can be drawn back into the host as an export scene.

#include "eskol/EskolBoxStudy.h"

#include <QMap>
#include <QStringList>

#include <memory>
#include <optional>

class MemberGroupIndex;
class MemberNearIndex;

class EskolBoxStudy3D : public EskolBoxStudy
{
    Q_OBJECT

public:
    EskolBoxStudy3D(EskolBoxProject *project, quint64 id, const QString &label,
                    const QString &layoutId, const QString &version, const QString &uId);
    ~EskolBoxStudy3D() override;

    // The attribute indexes of the plane groups: a horizontal plane, two vertical planes and two
    // roof planes.
    static constexpr int planeAttributeCount = 5;
    // The selection modes of the settings.
    enum SelectionMode { BySubgroup = 0, ByGroup = 1, ByColour = 2, Automatic = 3, Manual = 4 };

    // Reads the selection in the mode of the settings and builds the model; false (no message)
    // when the user cancelled or nothing was selected.
    bool updateStudy(bool *cancelled) override;
    // The permanent set, then, with project data, the imposed, snow, wind and seismic sets;
    // false without project data.
    bool createDefaultLoads() override;
    // Draws the model into the host: member axes and wall surfaces tagged with the label in
    // the scene attribute, gathered with the faces' elements in the container named after the
    // label, which replaces the previous scene. False when the container cannot be made or a
    // member axis could not be drawn.
    bool updateHostModel() override;
    QString applyConnectionDocument(XmlDocument &, bool) override { return QString(); }
    QString readStudyXProperties(const QString &) override { return QString(); }
    void importBtl(const QString &) override {}
    bool writeExtraProps(XmlDocument &, XmlElement &) override { return true; }
    bool writeAttributeTables(XmlDocument &document, XmlElement &parent) override;

    // The model elements sharing the group (or subgroup) of the first picked element, in the
    // host's order, activated; empty when nothing was picked or the element has no such text.
    ISyAPI3DElementIDList *selectByGroup(const ISyAPI3DElementIDList *picked, bool byGroup);

    // Each group of members sharing a plane attribute value is put into its best plane. True.
    bool regularizePlanes();
    // The members whose attribute `index` reads `value`, projected onto the plane of one of
    // them that holds the most of them; false (nothing moved) without a valid plane.
    bool flattenAttributeGroup(const QString &value, int index);

    // ---- Contacts between members (EskolBoxStudy3DContacts.cpp) ---------------------------
    // Connects touching members wave by wave, from the members of the top layer outward. The
    // parts-connection rules are those read while the selection was active, else read now.
    void findMemberContacts();
    // One wave: the pairs of every member of the level with its touching members; true when a
    // pair was connected (or found without a foot on the second axis).
    bool connectLevel(int level, quint64 &handled, const QMap<QString, QStringList> &nameMap);
    // Moves the group of `second` (itself, the members aligned with it and those of its roof
    // planes, with their faces) by the offset and gives it the level after `level`. True when
    // the group is not empty.
    bool moveGroupOntoContact(Member *second, const HostXYZ &offset, int level, bool useYPlane);

private:
    ISyAPI3DElementIDList *promptSelection(const QString &prompt, bool *cancelled, int minimum,
                                           bool deactivateAfterPick,
                                           const ISyAPI3DElementIDList *candidates);
    // A model element of the frame studies, with the surface and envelope options.
    bool isSelectable(SyElementId element) const;
    ISyAPI3DElementIDList *selectByColour(const ISyAPI3DElementIDList *picked);
    ISyAPI3DElementIDList *selectAutomatically();
    ISyAPI3DElementIDList *readSelection(int mode, bool *cancelled);
    void buildModel(const ISyAPI3DElementIDList *selection);
    void showElements(const ISyAPI3DElementIDList *elements, bool active);

    void deletePreviousScene(const QString &container, int attribute);
    bool drawMemberAxes(ISyAPI3DElementIDList *created, ISyAPI3DElementIDList *extra);
    void drawEnvelops(ISyAPI3DElementIDList *created);
    void addFaceElements(ISyAPI3DElementIDList *created);

    // What became of a touching pair: connected (a node, a join, or no foot on the axis), or
    // left without a node.
    enum class PairResult { Connected, NoNode };
    struct PairContext;
    PairResult connectPair(Member *first, Member *second, PairContext &context);
    void projectParallelMember(Member *first, Member *second, PairContext &context);
    Vertex *nodeOfMember(const Member *member, int id) const;
    // Nodes moved by up to that distance; the near index is rebuilt once the moves add up to a
    // quarter of its margin.
    void noteDisplacement(double distance);
    // The members of a pair just connected, as they are now, in the near index.
    void refreshNearIndex(Member *first, Member *second);

    // The members near each other, for the current wave; rebuilt when the model moved too far.
    std::unique_ptr<MemberNearIndex> m_nearIndex;
    // The members and faces a moved group may take along, while the contacts are analysed.
    std::unique_ptr<MemberGroupIndex> m_groupIndex;
    // How far nodes moved since the index was built (summed over the moves).
    double m_drift = 0.0;
};
