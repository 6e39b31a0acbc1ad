/*
 * Maps each SteelJointKind to the connection study class that designs it, constructed in the given
 * session under the given label. Five kinds map one-to-one to a class; the fixed and pinned column
 * bases share the steel base study and differ only in the base type passed to it.
 */
#include "support/SteelJointKinds.h"

#include "connections/StudyConnect_Steel_BeamBeam.h"
#include "connections/StudyConnect_Steel_BeamBeam_Cleats.h"
#include "connections/StudyConnect_Steel_BeamBeam_Splices.h"
#include "connections/StudyConnect_Steel_BeamColumn.h"
#include "connections/StudyConnect_Steel_BeamColumn_Cleats.h"
#include "connections/StudyConnect_Steel_SteelBase.h"

// True only for the two base kinds; the five beam connections give false.
bool isColumnBase(SteelJointKind kind)
{
    return kind == SteelJointKind::FixedBase || kind == SteelJointKind::PinnedBase;
}

// Every study gets the same trailing arguments, 0 and two empty strings, after the label; the
// caller owns the returned study.
std::unique_ptr<EskolBoxStudyConnect> newSteelJointStudy(SteelJointKind kind, EskolBoxProject *session,
                                                         const QString &label)
{
    switch (kind) {
    case SteelJointKind::BeamColumnPlates:
        return std::make_unique<StudyConnect_Steel_BeamColumn>(session, 0, label, QString(), QString());
    case SteelJointKind::BeamBeamPlates:
        return std::make_unique<StudyConnect_Steel_BeamBeam>(session, 0, label, QString(), QString());
    case SteelJointKind::BeamSplice:
        return std::make_unique<StudyConnect_Steel_BeamBeam_Splices>(session, 0, label, QString(), QString());
    case SteelJointKind::BeamBeamCleats:
        return std::make_unique<StudyConnect_Steel_BeamBeam_Cleats>(session, 0, label, QString(), QString());
    case SteelJointKind::BeamColumnCleats:
        return std::make_unique<StudyConnect_Steel_BeamColumn_Cleats>(session, 0, label, QString(), QString());
    case SteelJointKind::FixedBase:
        return std::make_unique<StudyConnect_Steel_SteelBase>(session, StudyConnect_Steel_SteelBase::fixedBaseType, 0,
                                                              label, QString(), QString());
    case SteelJointKind::PinnedBase:
        return std::make_unique<StudyConnect_Steel_SteelBase>(session, StudyConnect_Steel_SteelBase::pinnedBaseType, 0,
                                                              label, QString(), QString());
    }
    // Reached only for a value outside the enumerators, such as one cast from an int; the caller
    // then gets null.
    return nullptr;
}
