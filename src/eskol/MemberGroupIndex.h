#pragma once

// The members and faces that a moved group of the contact analysis may take along, reached
// without a walk over the whole model: the members by the direction of their y axis and by the
// values of two user attributes, the faces by their number. Built once the top layer is known;
// a member placed since (its level no longer -1) is dropped from the index when met, as no
// member goes back to -1 during the analysis.

#include "foundation/services/GridCell.h"
#include "model/Member.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QVector>

class Face;

class MemberGroupIndex
{
public:
    MemberGroupIndex(const MemberList &members, const QList<Face *> &faces, int firstAttribute,
                     int secondAttribute);

    // Whether the index holds these lists (the analysis only appends to them).
    bool covers(const MemberList &members, const QList<Face *> &faces) const;

    // In list order, each once: `second` and the members not placed yet whose y axis is
    // `second`'s or its opposite within the alignment tolerance, or that share one of the two
    // attribute values with it. A superset of the group: the caller checks each member.
    MemberList candidates(const Member *second);

    // The faces of those numbers, in list order.
    QList<Face *> facesNumbered(const QSet<qint64> &numbers) const;

private:
    using Positions = QVector<int>;
    // Appends the positions of the members of the entry not placed yet, dropping the others.
    void takeUnplaced(Positions &entry, Positions &into) const;
    void takeAxisNeighbours(const HostXYZ &axis, Positions &into);

    MemberList m_members;
    QList<Face *> m_faces;
    int m_attributes[2];
    QHash<const Member *, int> m_positions;
    QHash<GridCell, Positions> m_byAxis;
    QHash<QString, Positions> m_byAttribute[2];
    QHash<qint64, Positions> m_facesByNumber;
};
