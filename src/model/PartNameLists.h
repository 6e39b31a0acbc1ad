#pragma once

// The part names offered by the parts-connection rules: the names of the visible elements,
// distinct, not empty and sorted by character code. Supports (free ones included) never count.

#include <QStringList>

class ISyAPI3DControllerFactory;

// Replaces the names by those of the structural parts: beams, round beams and profiles.
void structuralPartNames(QStringList &names, ISyAPI3DControllerFactory *factory);

// Replaces the names by those of every visible part of a kind the export may keep, then adds the
// missing names of `listed` unless it is empty or only "NONE" or only "ALL".
void partNamesWithListed(QStringList &names, const QStringList &listed,
                         ISyAPI3DControllerFactory *factory);
