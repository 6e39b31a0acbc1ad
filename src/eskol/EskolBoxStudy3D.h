#pragma once

// The 3D frame study: a spatial assembly of host elements handed to the analysis program as a
// model of members, faces and envelopes, the elements left where they are. Members the user
// tagged as lying in one plane are put exactly into it, and touching members are connected
// wave by wave from the top layer.

#include "eskol/EskolBoxStudy.h"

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

    // The member pass of the selection is not built yet: no model is made (false).
    bool updateStudy(bool *cancelled) override;
    // The load-map sets are not built yet (false).
    bool createDefaultLoads() override;
    QString applyConnectionDocument(XmlDocument &, bool) override { return QString(); }
    QString readStudyXProperties(const QString &) override { return QString(); }
    void importBtl(const QString &) override {}
    bool writeExtraProps(XmlDocument &, XmlElement &) override { return true; }
    bool writeAttributeTables(XmlDocument &, XmlElement &) override { return true; }

    // Each group of members sharing a plane attribute value is put into its best plane. True.
    bool regularizePlanes();
    // The members whose attribute `index` reads `value`, projected onto the plane of one of
    // them that holds the most of them; false (nothing moved) without a valid plane.
    bool flattenAttributeGroup(const QString &value, int index);
    // Moves the group of `second` (itself, the members aligned with it and those of its roof
    // planes, with their faces) by the offset and gives it the level after `level`. True when
    // the group is not empty.
    bool moveGroupOntoContact(Member *second, const HostXYZ &offset, int level, bool useYPlane);
};
