// Every study a button starts is study number 1 of version "6.0" with an empty UId (the road
// names it) and, where the class takes one, an empty layout id. A button is one row: its object
// name and the study class with the arguments that follow the name.

#include "ui/mainwindow/StudyButtonTables.h"

#include "eskol/EskolBoxStudy3D.h"
#include "eskol/StudyExpress_BracingCvt.h"
#include "eskol/StudyExpress_BracingWall.h"
#include "eskol/StudyExpress_Column.h"
#include "eskol/StudyExpress_Floor.h"
#include "eskol/StudyExpress_Generique.h"
#include "eskol/StudyExpress_Purlin.h"
#include "eskol/StudyExpress_Rafter.h"
#include "eskol/StudyExpress_Ridge.h"
#include "eskol/StudyExpress_TrussA.h"
#include "eskol/StudyExpress_TrussB.h"
#include "eskol/StudyExpress_TrussC.h"
#include "eskol/StudyExpress_TrussH.h"
#include "eskol/StudyExpress_TrussL.h"
#include "eskol/StudyExpress_TrussP.h"

namespace {

const quint64 kStudyId = 1;
const QString kVersion = QStringLiteral("6.0");
const QString kNone;
const int kRoofBeam = 0;
const int kHipOrValley = 1;

// The study class built from (session, id, name) followed by the given arguments.
template <typename Study, typename... Arguments>
StudyFactory build(Arguments... arguments)
{
    return [=](EskolBoxProject *project, const QString &name) -> std::unique_ptr<EskolBoxStudy> {
        return std::make_unique<Study>(project, kStudyId, name, arguments...);
    };
}

StudyButtonSection section(const char *kind, const char *prefix, const char *caption, const char *container,
                           bool hidesAbortHint, const QVector<StudyButtonRow> &rows)
{
    return {QLatin1String(kind), QLatin1String(caption), QLatin1String(container), QLatin1String(prefix),
            hidesAbortHint, rows};
}

} // namespace

namespace StudyButtonTables {

const StudyButtonSection &simpleElements()
{
    static const StudyButtonSection table = section("Beam", "", "wr0_l0_button", "wr0_l1_Contains1", false, {
        {QStringLiteral("wr0_rb1_Chevron"), build<StudyExpress_Rafter>(kVersion, kNone, kNone)},
        {QStringLiteral("wr0_rb2_Pannes"), build<StudyExpress_Purlin>(kVersion, kNone, kNone)},
        {QStringLiteral("wr0_rb3_Arba"), build<StudyExpress_Ridge>(kRoofBeam, kVersion, kNone, kNone)},
        {QStringLiteral("wr0_rb4_Aretier"), build<StudyExpress_Ridge>(kHipOrValley, kVersion, kNone, kNone)},
        {QStringLiteral("wr0_rb5_Solives"), build<StudyExpress_Floor>(kVersion, kNone, kNone)},
        {QStringLiteral("wr0_rb6_Poteaux"), build<StudyExpress_Column>(kVersion, kNone, kNone)},
        {QStringLiteral("wr0_rb7_Generique"), build<StudyExpress_Generique>(kVersion, kNone, kNone)},
    });
    return table;
}

const StudyButtonSection &trusses()
{
    static const StudyButtonSection table = section("Truss", "", "wr1_l0_button", "wr1_l1_Contains1", true, {
        {QStringLiteral("wr1_rb1_DF"), build<StudyExpress_TrussH>(kVersion, kNone)},
        {QStringLiteral("wr1_rb2_FP"), build<StudyExpress_TrussP>(kVersion, kNone)},
        {QStringLiteral("wr1_rb3_FA"), build<StudyExpress_TrussA>(kVersion, kNone)},
        {QStringLiteral("wr1_rb4_FB"), build<StudyExpress_TrussB>(kVersion, kNone)},
        {QStringLiteral("wr1_rb5_FL"), build<StudyExpress_TrussL>(kVersion, kNone)},
        {QStringLiteral("wr1_rb6_FC"), build<StudyExpress_TrussC>(kVersion, kNone)},
    });
    return table;
}

const StudyButtonSection &bracings()
{
    static const StudyButtonSection table = section("Wall", "", "wr2_l0_button", "wr2_l1_Contains1", true, {
        {QStringLiteral("wr2_rb1_Paroi"), build<StudyExpress_BracingWall>(kVersion, kNone)},
        {QStringLiteral("wr2_rb2_Ossature"), build<StudyExpress_BracingCvt>(kVersion, kNone)},
    });
    return table;
}

// Rows: wr3_rb1_Verticale (layout "2DVerticalExpress"), wr3_rb2_Horizontale ("2DHorizontalExpress"),
// wr3_rb3_X ("2DGeneral").
const StudyButtonSection &tecto2D()
{
    static const StudyButtonSection table = section("Etecto2D", "2D ", "wr3_l0_button", "wr3_l1_Contains1", false, {
    });
    return table;
}

// wr4_rb2_Coques builds nothing.
const StudyButtonSection &tecto3D()
{
    static const StudyButtonSection table = section("Etecto3D", "3D ", "wr4_l0_button", "wr4_l1_Contains1", false, {
        {QStringLiteral("wr4_rb1_Standard"), build<EskolBoxStudy3D>(QStringLiteral("3DMembers"), kVersion, kNone)},
    });
    return table;
}

// Rows: wr5_pb4_PoutrePoteau and wr5_rb4_PoutrePoteau_Plates (type 28), wr5_rb4_PoutrePoteau_Cleats (29),
// wr5_pb5_PoutrePoutre and wr5_rb5_PoutrePoutre_Plates (30), wr5_rb5_PoutrePoutre_Splices (31),
// wr5_rb5_PoutrePoutre_Cleats (32), wr5_rb6_PiedsPoteau_Art (34), wr5_rb6_PiedsPoteau_Enc (33).
const StudyButtonSection &steelConnections()
{
    static const StudyButtonSection table = section("Connect", "Connect ", "wr5_l0_button", "wr5_l1_Contains1", false, {
    });
    return table;
}

// Rows: wr5_rb1_Gash_ArbaEntrait (type 22), wr5_rb2_Directs (26), wr5_rb3_Plates (27); the three
// other notch-joint buttons build nothing.
const StudyButtonSection &woodConnections()
{
    static const StudyButtonSection table = section("Connect", "Connect ", "wr5_l0_button", "wr5_l1_Contains1", false, {
    });
    return table;
}

} // namespace StudyButtonTables
