// The generated 3D timber frame of the 3D study benchmark: a grid of posts on supports, beams
// along x on the posts, joists along y resting on the beams between the post rows. Every joist
// touches the two beams it rests on, every beam the posts under its ends and the next beam of
// its row, so the whole frame is one contact group reached from the joists' layer.
#pragma once

#include "simhost/SimHost.h"

#include <QVector>

struct TimberFrame3D
{
    QVector<SyElementId> elements; // in host order
    int members = 0;               // posts, beams and joists
};

// A frame of about `members` members in the host.
TimberFrame3D buildTimberFrame3D(SimHost &host, int members);
