// The six steel connection kinds a test designs, with the column base fixed or pinned, and the
// connection study of each as its button makes it.
#pragma once

#include <QString>

#include <memory>

class EskolBoxProject;
class EskolBoxStudyConnect;

enum class SteelJointKind { BeamColumnPlates, BeamBeamPlates, BeamSplice, BeamBeamCleats, BeamColumnCleats, FixedBase, PinnedBase };

bool isColumnBase(SteelJointKind kind);
// The study of the kind in the session, under the label.
std::unique_ptr<EskolBoxStudyConnect> newSteelJointStudy(SteelJointKind kind, EskolBoxProject *session,
                                                         const QString &label);
