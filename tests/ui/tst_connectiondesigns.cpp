// What the analysis program may send for each kind of connection, run as the user runs it in the
// simulated host: the program designs the joint (each row gives its own document where it needs
// one), the parts are built, "Copy assembly" puts them on a second pair of members and "Delete
// assembly" takes every part away again. After each step the row counts the parts of each
// connection, their grade and section (a plate cut to an outline by its outline), and reads what
// the window told the user against what happened; after the delete only the members are left,
// also when the user removed a member first. Some rows hand the program the engineer's whole
// design instead of changing the program's own. A redesign the parts cannot be built from (a bolt
// off its plate, rows on one point) is refused, naming its value, and keeps the parts as they
// were. The timber fastener joint reads what the engineer defined in the program's working copy,
// laid out as the program writes it or beside a comment, and builds its fasteners at the spacings
// of bolts, dowels (by their own size, whichever bolt the program keeps), nails and screws; the
// window offers no copy of a timber joint, whose series ends with its design, and its stored
// joint is deleted as the window rebuilds a stored connection, also when the working copy no
// longer holds its study.

#include "ui_VantrelMainWindow.h"

#include "connections/StudyConnect_Steel_BeamBeam.h"
#include "connections/StudyConnect_Steel_BeamBeam_Cleats.h"
#include "connections/StudyConnect_Steel_BeamBeam_Splices.h"
#include "connections/StudyConnect_Steel_BeamColumn.h"
#include "connections/StudyConnect_Steel_BeamColumn_Cleats.h"
#include "connections/StudyConnect_Steel_SteelBase.h"
#include "connections/StudyConnect_Wood_Organs.h"
#include "eskol/EskolBoxProject.h"
#include "eskolsim/SimEskolConnectionDesign.h"
#include "eskolsim/SimEskolCore.h"
#include "foundation/services/Configuration.h"
#include "foundation/services/Latin1XmlFile.h"
#include "foundation/vocabulary/CTranslate.h"
#include "simhost/SimHost.h"
#include "support/FileContent.h"
#include "support/LoopbackHttpServer.h"
#include "support/MainWindowFixture.h"
#include "support/SceneElementBuilder.h"
#include "support/SessionSandbox.h"
#include "support/SteelJointKinds.h"
#include "support/ToldToUser.h"
#include "ui/mainwindow/VantrelMainWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace {

using Kind = SteelJointKind;

// The members of the designed joint and of the one the assembly is copied onto.
constexpr SyElementId kFirst = 5;
constexpr SyElementId kSecond = 3;
constexpr SyElementId kCopyFirst = 15;
constexpr SyElementId kCopySecond = 13;
// How far apart (y) the two joints lie.
constexpr double kCopyOffset = 10000.0;

const QString kDouble = QStringLiteral("dProp");
const QString kText = QStringLiteral("sProp");
const QString kInt = QStringLiteral("iProp");
const QString kBool = QStringLiteral("bProp");

// The outline of a plate cut to a polygon (a rib stiffener, a gusset) as one reads it off the
// part: its sides in turn (mm), from its longest side round the way that reads the longer sides
// first, wherever the part lies and whichever way its outline was drawn.
QString outlineSides(const QVector<std::array<double, 2>> &outline)
{
    QVector<double> sides;
    for (int i = 0; i < outline.size(); ++i) {
        const std::array<double, 2> &a = outline.at(i);
        const std::array<double, 2> &b = outline.at((i + 1) % outline.size());
        sides.append(std::round(std::hypot(b[0] - a[0], b[1] - a[1]) * 10.0) / 10.0);
    }
    QVector<double> best;
    for (int start = 0; start < sides.size(); ++start) {
        for (int way : {1, -1}) {
            QVector<double> turn;
            // Round the other way, the sides run from the one before the start.
            for (int k = 0; k < sides.size(); ++k)
                turn.append(sides.at(((way > 0 ? start + k : start - 1 - k) % sides.size() + sides.size()) % sides.size()));
            if (std::lexicographical_compare(best.begin(), best.end(), turn.begin(), turn.end()))
                best = turn;
        }
    }
    QStringList shown;
    for (double side : best)
        shown << QString::number(side, 'f', 1);
    return shown.join(QLatin1Char(' '));
}

// The parts of a connection as the user reads them off the model: how many of each standard
// element, catalogue section, plate (its three sizes, mm) or plate cut to an outline (its extent
// across the outline and the outline's sides), in each material.
QStringList partsSummary(const SimHost &host, const QString &key)
{
    const int connect = Configuration::instance()->connectAttribute();
    QMap<QString, int> counted;
    for (const auto &[id, element] : host.elements()) {
        if (element.userAttributes.value(connect) != key)
            continue;
        QString section = element.standardElementName;
        if (section.isEmpty())
            section = element.profileName;
        if (section.isEmpty() && !element.profile.isEmpty()) {
            section = QStringLiteral("polygon %1 thick, sides %2")
                          .arg(element.width, 0, 'f', 1)
                          .arg(outlineSides(element.profile));
        }
        if (section.isEmpty()) {
            const HostXYZ &a = element.start;
            const HostXYZ &b = element.end;
            std::array<double, 3> sizes{element.width, element.height,
                                        std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z))};
            std::sort(sizes.begin(), sizes.end());
            section = QStringLiteral("plate %1 x %2 x %3").arg(sizes[0], 0, 'f', 1).arg(sizes[1], 0, 'f', 1).arg(sizes[2], 0, 'f', 1);
        }
        ++counted[section + QStringLiteral(" in ") + host.materialName(element.material)];
    }
    QStringList summary;
    for (auto it = counted.cbegin(); it != counted.cend(); ++it)
        summary << QStringLiteral("%1 %2").arg(it.value()).arg(it.key());
    return summary;
}

// The longest run of fixed words of a catalogue text, between its placeholders.
QString fixedWords(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    QString longest;
    for (const QString &piece : text.split(placeholder, Qt::SkipEmptyParts)) {
        if (piece.size() > longest.size())
            longest = piece;
    }
    return longest;
}

// What a window tells when a connection went wrong; `expected` is the one refusal told, if any.
QStringList wrongNews(const QString &told, const QString &expected)
{
    const CTranslate *t = CTranslate::instance();
    QStringList lines = told.split(QLatin1Char('\n'));
    if (!expected.isEmpty())
        lines.erase(std::remove_if(lines.begin(), lines.end(), [&](const QString &line) { return line.contains(expected); }),
                    lines.end());
    const QString shown = lines.join(QLatin1Char('\n'));
    QStringList found;
    for (const QString *text : {&t->storedDesignNotReadOnDelete, &t->storedDesignNotSent, &t->connectionPartsRefused,
                                &t->connectionNotStored, &t->connectionNotRebuilt, &t->assemblyUnknownCopy,
                                &t->assemblyUnknownDelete, &t->documentValueRefused, &t->documentSizeRefused,
                                &t->fastenerDataNotFound}) {
        if (shown.contains(fixedWords(*text)))
            found << fixedWords(*text);
    }
    return found;
}

// The wrong news found in what was told, then all of it.
QString newsText(const QString &told, const QString &expected)
{
    return wrongNews(told, expected).join(QLatin1String(" / ")) + QStringLiteral("\n in:\n") + told;
}

struct SteelJoint : MainWindowFixture
{
    LoopbackHttpServer zoning;
    Kind kind;
    QString uId;
    QStringList told; // every text the status view showed, in turn

    explicit SteelJoint(Kind jointKind) : MainWindowFixture(english()), kind(jointKind)
    {
        useSilentZoningService(zoning);
        useProgramWorkingFolder();
        buildJoint(kFirst, kSecond, 0.0);
        buildJoint(kCopyFirst, kCopySecond, kCopyOffset);
        createWindow();
        writeAnalysisProject();
        show();
        QObject::connect(ui()->lbApiExplain, &QTextEdit::textChanged, window.get(),
                         [this] { told << ui()->lbApiExplain->toPlainText(); });
    }
    static Options english()
    {
        Options o;
        o.hostLanguage = QStringLiteral("en_US");
        o.pluginVersion = QStringLiteral("2.8.0.0");
        o.createWindow = false;
        return o;
    }
    SimHost &host() const { return scene.host(); }
    QVector<SyElementId> members() const
    {
        QVector<SyElementId> ids = isColumnBase(kind) ? QVector<SyElementId>{kFirst, kCopyFirst}
                                                      : QVector<SyElementId>{kSecond, kFirst, kCopySecond, kCopyFirst};
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    QString key() const { return isColumnBase(kind) ? QStringLiteral("5_5") : QStringLiteral("3_5"); }
    QString copyKey() const { return isColumnBase(kind) ? QStringLiteral("15_15") : QStringLiteral("13_15"); }

    // Member 1 and member 2 of a joint, shifted by dy across.
    void buildJoint(SyElementId first, SyElementId second, double dy)
    {
        switch (kind) {
        case Kind::BeamColumnPlates:
            scene.profile(QStringLiteral("HEA 200")).id(second).from(2000, dy, 0).to(2000, dy, 3000)
                .section(200, 190).heightTowards(HostXYZ{1.0, 0.0, 0.0}).add();
            scene.profile(QStringLiteral("IPE 300")).id(first).from(2095, dy, 1500).to(5095, dy, 1500)
                .section(150, 300).add();
            host().defineSection(QStringLiteral("IPE 300"), 150, 300); // the haunch below
            break;
        case Kind::BeamBeamPlates:
            scene.profile(QStringLiteral("IPE 300")).id(first).from(1000, dy, 1500).to(4000, dy, 1500)
                .section(150, 300).add();
            scene.profile(QStringLiteral("IPE 300")).id(second).from(4000, dy, 1500).to(7000, dy, 1500)
                .section(150, 300).add();
            host().defineSection(QStringLiteral("IPE 300"), 150, 300);
            break;
        case Kind::BeamSplice:
            scene.profile(QStringLiteral("IPE 200")).id(first).from(1000, dy, 0).to(4000, dy, 0).section(100, 200).add();
            scene.profile(QStringLiteral("IPE 200")).id(second).from(4000, dy, 0).to(7000, dy, 0).section(100, 200).add();
            break;
        case Kind::BeamBeamCleats:
            scene.profile(QStringLiteral("IPE 300")).id(second).from(4000, dy - 2000, 0).to(4000, dy + 2000, 0)
                .section(150, 300).add();
            scene.profile(QStringLiteral("IPE 200")).id(first).from(925, dy, 50).to(3925, dy, 50).section(100, 200).add();
            break;
        case Kind::BeamColumnCleats:
            scene.profile(QStringLiteral("HEA 200")).id(second).from(4000, dy, -1000).to(4000, dy, 2000)
                .section(200, 190).add();
            scene.profile(QStringLiteral("IPE 200")).id(first).from(905, dy, 500).to(3905, dy, 500).section(100, 200).add();
            break;
        case Kind::FixedBase:
        case Kind::PinnedBase:
            scene.profile(QStringLiteral("HEA 200")).id(first).from(1000, 2000 + dy, 0).to(1000, 2000 + dy, 3000)
                .section(200, 190).material(QStringLiteral("Acier S355")).add();
            host().defineSection(QStringLiteral("IPE 100"), 55, 100); // the shear key
            break;
        }
    }
    std::unique_ptr<EskolBoxStudyConnect> newStudy() const
    {
        return newSteelJointStudy(kind, window->eskolSession(), QStringLiteral("Joint"));
    }
    void pick(SyElementId first, SyElementId second)
    {
        if (isColumnBase(kind))
            host().script().pick({first});
        else
            host().script().pick({first, second});
    }
    // The group of the kind's button in the steel connections, and the button.
    QString groupName() const
    {
        return isColumnBase(kind) ? QStringLiteral("wr5_rb6_PiedsPoteau")
            : kind == Kind::BeamColumnPlates || kind == Kind::BeamColumnCleats ? QStringLiteral("wr5_rb4_PoutrePoteau")
                                                                   : QStringLiteral("wr5_rb5_PoutrePoutre");
    }
    QString buttonName() const
    {
        switch (kind) {
        case Kind::BeamColumnPlates: return QStringLiteral("wr5_rb4_PoutrePoteau_Plates");
        case Kind::BeamColumnCleats: return QStringLiteral("wr5_rb4_PoutrePoteau_Cleats");
        case Kind::BeamBeamPlates: return QStringLiteral("wr5_rb5_PoutrePoutre_Plates");
        case Kind::BeamBeamCleats: return QStringLiteral("wr5_rb5_PoutrePoutre_Cleats");
        case Kind::BeamSplice: return QStringLiteral("wr5_rb5_PoutrePoutre_Splices");
        case Kind::FixedBase: return QStringLiteral("wr5_rb6_PiedsPoteau_Enc");
        case Kind::PinnedBase: return QStringLiteral("wr5_rb6_PiedsPoteau_Art");
        }
        return QString();
    }
    // The user starts the study from its button on the first joint and designs it in the
    // program; the copy offered next, if any, is cancelled. False when the button cannot be
    // reached or a pick is left over.
    bool design(bool copyOffered = true)
    {
        pick(kFirst, kSecond);
        if (copyOffered)
            host().script().cancelPick();
        for (QAbstractButton *opener : {static_cast<QAbstractButton *>(ui()->wr5_l0_button),
                                        static_cast<QAbstractButton *>(ui()->wr5_Steel_l0_button),
                                        window->findChild<QAbstractButton *>(groupName())}) {
            if (!opener)
                return false;
            opener->click();
        }
        auto *start = window->findChild<QAbstractButton *>(buttonName());
        if (!start || !start->isEnabled())
            return false;
        start->click();
        const QList<EskolBoxStudy *> &studies = window->eskolSession()->studies();
        if (!studies.isEmpty())
            uId = studies.last()->uId();
        return host().script().pendingPicks() == 0;
    }
    // The engineer designs the joint anew in the program, and the design is refused: the user
    // replaces the study, and no copy is offered.
    bool refusedRedesign()
    {
        boxes.click(QMessageBox::Yes);
        return design(false);
    }
    // The studies list holds the program's study of the connection.
    void listTheStudy()
    {
        const EskolBoxStudy *kept = window->eskolSession()->studies().last();
        QFile file(program->core().workingCopy());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<EskolProject Name=\"House\"><Project><Study Id=\"" + kept->typeName().toLatin1() + "\" UId=\""
                   + uId.toLatin1() + "\" Name=\"joint\"/></Project></EskolProject>");
        file.close();
        window->reloadStudiesFromProject(QString());
    }
    void chooseInStudyMenu(const QString &entry)
    {
        QWidget *contents = isColumnBase(kind) ? ui()->wr5_steel3_studiesContent
            : kind == Kind::BeamColumnPlates || kind == Kind::BeamColumnCleats ? ui()->wr5_steel1_studiesContent
                                                                   : ui()->wr5_steel2_studiesContent;
        window->updateStudiesScrollArea(contents, window->eskolSession()->studies().last()->typeName());
        auto *button = qobject_cast<QPushButton *>(contents->layout()->itemAt(0)->widget());
        QVERIFY(button);
        QCOMPARE(button->property("Uid").toString(), uId);
        chooseInButtonMenu(button, entry);
    }
    QString allTold() const { return told.join(QLatin1String("\n--\n")); }
    // What the view tells the user at the end of the action, line by line, beside the hint it
    // rests on: nothing when the action left the view as it was.
    QStringList news() const
    {
        const QString resting = fixedWords(CTranslate::instance()->clickOnExport);
        QStringList lines;
        for (const QString &line : told.isEmpty() ? QStringList() : told.last().split(QLatin1Char('\n'))) {
            if (!line.trimmed().isEmpty() && !line.contains(resting))
                lines << line.trimmed();
        }
        return lines;
    }
    // The view tells what happened, one line each, and nothing else.
    bool saysOnly(const QStringList &happened) const
    {
        const QStringList lines = news();
        if (lines.size() != happened.size())
            return false;
        for (int i = 0; i < lines.size(); ++i) {
            if (!lines.at(i).contains(happened.at(i)))
                return false;
        }
        return true;
    }
    // The study the program holds for the joint, as the view names it.
    QString studyCreated() const
    {
        return CTranslate::instance()->studyCreatedInEskol.arg(window->eskolSession()->studies().last()->label());
    }
    bool stored(const QString &connection) const
    {
        return host().project().data.contains(connection + QStringLiteral("_File"));
    }
};

SimEskolConnectionDesign dimensions(std::initializer_list<std::array<QString, 3>> values)
{
    SimEskolConnectionDesign design;
    for (const auto &[name, value, tag] : values)
        design.setDimension(name, value, tag);
    return design;
}

// The engineer's whole design, written out value by value in place of the program's own: the
// document holds what the study sent and these values.
SimEskolConnectionDesign wholeDesign(std::initializer_list<std::array<QString, 3>> values)
{
    SimEskolConnectionDesign design = dimensions(values);
    design.whole = true;
    return design;
}

// Two timber members side by side: A along x, B on it across their width, the joint face
// 1000 long along A and 200 high; the session without a window, which has no road of its own for
// a timber joint.
struct WoodJoint
{
    SessionSandbox sandbox;
    std::unique_ptr<EskolBoxProject> session;
    SyElementId a = 0;
    SyElementId b = 0;

    WoodJoint()
    {
        a = sandbox.scene().beam().from(0, 0, 0).to(2000, 0, 0).section(100, 200).name("A").addId();
        b = sandbox.scene().beam().from(500, 100, 0).to(1500, 100, 0).section(100, 200).name("B").addId();
        sandbox.writeProjectFile();
        session = sandbox.session();
    }
    SimHost &host() { return sandbox.scene().host(); }
    std::unique_ptr<StudyConnect_Wood_Organs> study()
    {
        auto organs = std::make_unique<StudyConnect_Wood_Organs>(session.get(), 0, QStringLiteral("Joint"), QString(),
                                                                 QString());
        organs->setLogView(&sandbox.view());
        return organs;
    }
    // The program's working copy of the project, in its per-user folder, holding what the
    // engineer defined for the study.
    bool defineInTheProgram(const QString &uId, const QByteArray &groups)
    {
        const QString folder = sandbox.path(QStringLiteral("EskolUser"));
        WindowsSandbox::setRegistryValue(QStringLiteral("HKEY_CURRENT_USER\\Software\\Praxon\\ESKOL\\6.3.1"),
                                         QStringLiteral("ClientUserTMPPath"), folder);
        const QString copy = folder + QStringLiteral("/Session1/House/House.ixa");
        return QDir().mkpath(QFileInfo(copy).absolutePath())
            && writeFileContent(copy, "<EskolProject Name=\"House\"><Project><Study Id=\"WJntJuxt\" UId=\"" + uId.toLatin1()
                                          + "\"><Data><PGData>" + groups + "</PGData></Data></Study></Project></EskolProject>");
    }
    // What the status view shows and what the session holds for it at the end of the action.
    QString told() { return sandbox.view().toPlainText() + QLatin1Char('\n') + failuresToldToUser(session.get()); }
    // The user starts another action: the view and the session tell it afresh.
    void newAction()
    {
        sandbox.view().clear();
        session->actionMessages().clear();
    }
};

// A value as the program lays it out: plain, or on a line of its own beside a comment.
QByteArray value(const QByteArray &tag, const QByteArray &text, bool besideComment)
{
    const QByteArray laidOut = besideComment ? "\n      <!--set by the engineer-->" + text + "\n    " : text;
    return "<" + tag + ">" + laidOut + "</" + tag + ">";
}

// The fastener and its grid, as the engineer defines them in the program.
QByteArray organDefinition(const QByteArray &type, const QByteArray &typeValues, const QByteArray &mode,
                           const QByteArray &along, const QByteArray &across, const QByteArray &d1, const QByteArray &d2,
                           bool besideComment)
{
    return "<P_OrganType>\n    " + value("p1_Organ_Type", type, besideComment) + typeValues + "</P_OrganType>"
         + "<P_OrganDistribution>\n    " + value("p1_Distrib_Mode", mode, besideComment)
         + value("p1_Distrib_Type", "T_DPARALLEL", besideComment) + value("p1_Distrib_Nr", along, besideComment)
         + value("p1_Distrib_Nc", across, besideComment) + value("p1_Distrib_d1", d1, besideComment)
         + value("p1_Distrib_d2", d2, besideComment) + "</P_OrganDistribution>";
}

// What the reading of the joint gives: the organ type, its reference and the distribution mode.
struct OrganRead
{
    int type = 0;
    QString reference;
    int mode = 0;
};

} // namespace

Q_DECLARE_METATYPE(SimEskolConnectionDesign)
Q_DECLARE_METATYPE(OrganRead)

class TestConnectionDesigns : public QObject
{
    Q_OBJECT

private slots:
    void designCopyDelete_data();
    void designCopyDelete() { runDesignCopyDelete(); }
    void ownDesignCopyDelete_data();
    void ownDesignCopyDelete() { runDesignCopyDelete(); }
    void refusedRedesignCopyDelete_data();
    void refusedRedesignCopyDelete() { runDesignCopyDelete(); }
    void deleteOfASlopedEndPlate_data();
    void deleteOfASlopedEndPlate();
    void deleteAfterTheMemberIsGone_data();
    void deleteAfterTheMemberIsGone();
    void deleteOfADesignAnEarlierVersionStored_data();
    void deleteOfADesignAnEarlierVersionStored();
    void woodFasteners_data();
    void woodFasteners();
    void woodJointWithoutItsStudy();

private:
    // The rows of the design table, in three functions: together they take minutes under the
    // sanitizers, near QtTest's limit for one function on a loaded machine.
    static void addDesignColumns();
    static void runDesignCopyDelete();
};

void TestConnectionDesigns::addDesignColumns()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<SimEskolConnectionDesign>("design");
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<SimEskolConnectionDesign>("redesign"); // what the engineer changes next, if he does
    QTest::addColumn<QString>("refusal");                  // what the refused redesign names
}

namespace {

// The program's splice of two IPE 200: plates 2 x 41.75 + 35 + 2 x 22 long, two bolts a side in
// each of the two flange rows and of the two web rows; the bolts take the plates' steel.
const QStringList kSplice{"8 BL M12-2RD-1E in Acier S235", "16 BL M14-2RD-1E in Acier S235",
                          "2 plate 13.0 x 162.5 x 300.0 in Acier S235", "2 plate 8.0 x 117.0 x 162.5 in Acier S235"};

void addDesignRow(const char *name, Kind kind, const SimEskolConnectionDesign &design, const QStringList &parts)
{
    QTest::newRow(name) << int(kind) << design << parts << SimEskolConnectionDesign() << QString();
}

} // namespace

void TestConnectionDesigns::designCopyDelete_data()
{
    addDesignColumns();
    const SimEskolConnectionDesign asDesigned;
    const auto row = addDesignRow;

    // The program's end plate between an IPE 300 and an HEA 200: 5 rows of 2 bolts, a haunch below,
    // stiffeners across the column; the plate 16 above and 275 + 16 below the beam.
    const QStringList columnStiffenersAndHaunch{"1 IPE 300 in Acier S355", "2 plate 14.0 x 190.0 x 200.0 in Acier S355"};
    row("end plate, beam to column, as designed", Kind::BeamColumnPlates, asDesigned,
        QStringList{"10 BL M16-2RD-1E in Acier 6.6"} + columnStiffenersAndHaunch
            + QStringList{"1 plate 14.0 x 300.0 x 607.0 in Acier S235"});
    row("end plate, beam to column, extended above, 4 rows of M20", Kind::BeamColumnPlates,
        dimensions({{"Up_Type", "PlateExt", kText}, {"Bolt_Nr", "4", kInt}, {"Bolt_Diameter", "M20", kText},
                    {"Bolt_Class", "8.8", kText}, {"EndPlate_M_UniqueId", "S 355", kText}}),
        QStringList{"8 BL M20-2RD-1E in Acier 8.8"} + columnStiffenersAndHaunch
            + QStringList{"1 plate 14.0 x 300.0 x 607.0 in Acier S355"});
    row("end plate, beam to column, three columns", Kind::BeamColumnPlates,
        dimensions({{"Fb", "3", kInt}, {"Bolt_p2", "0.1", kDouble}}),
        QStringList{"15 BL M16-2RD-1E in Acier 6.6"} + columnStiffenersAndHaunch
            + QStringList{"1 plate 14.0 x 300.0 x 607.0 in Acier S235"});
    // Between two IPE 300 the bolts go through both plates, each 16 above and below the beam.
    row("end plate, beam to beam, as designed", Kind::BeamBeamPlates, asDesigned,
        {"6 BL M14-2RD-1E in Acier 6.6", "2 plate 14.0 x 300.0 x 332.0 in Acier S235"});
    row("end plate, beam to beam, haunch below, 5 rows", Kind::BeamBeamPlates,
        dimensions({{"Dn_Type", "Haunch", kText}, {"Bolt_Nr", "5", kInt}, {"EndPlate_M_UniqueId", "S 355", kText}}),
        {"10 BL M14-2RD-1E in Acier 6.6", "2 IPE 300 in Acier S355", "2 plate 14.0 x 300.0 x 607.0 in Acier S355"});
    row("end plate, beam to beam, four columns", Kind::BeamBeamPlates,
        dimensions({{"Fb", "4", kInt}, {"Bolt_p2", "0.06", kDouble}}),
        {"12 BL M14-2RD-1E in Acier 6.6", "2 plate 14.0 x 300.0 x 332.0 in Acier S235"});
    const QStringList &splice = kSplice;
    row("splice, as designed", Kind::BeamSplice, asDesigned, splice);
    row("splice, inner plates", Kind::BeamSplice, dimensions({{"IsInside", "True", kBool}, {"bp1u", "0.04", kDouble}}),
        {"8 BL M12-2RD-1E in Acier S235", "16 BL M14-2RD-1E in Acier S235", "2 plate 13.0 x 162.5 x 300.0 in Acier S235",
         "4 plate 13.0 x 40.0 x 162.5 in Acier S235", "2 plate 8.0 x 117.0 x 162.5 in Acier S235"});
    row("splice, one bolt a side, the pitches along unused", Kind::BeamSplice,
        dimensions({{"F_Bolt_Nr", "1", kInt}, {"F_Bolt_p1", "0", kDouble}, {"W_Bolt_Nr", "1", kInt},
                    {"W_Bolt_p1", "0", kDouble}}),
        {"4 BL M12-2RD-1E in Acier S235", "8 BL M14-2RD-1E in Acier S235", "2 plate 13.0 x 79.0 x 300.0 in Acier S235",
         "2 plate 8.0 x 79.0 x 117.0 in Acier S235"});
    row("splice, S 355, three flange bolts a side", Kind::BeamSplice,
        dimensions({{"Splice_M_UniqueId", "S 355", kText}, {"F_Bolt_Nr", "3", kInt}, {"F_Bolt_Diameter", "M16", kText}}),
        {"8 BL M12-2RD-1E in Acier S355", "24 BL M16-2RD-1E in Acier S355", "2 plate 13.0 x 246.0 x 300.0 in Acier S355",
         "2 plate 8.0 x 117.0 x 162.5 in Acier S355"});
    // The host knows no L 80 X 80 X 10: each cleat is two plates joined. One cleat carries the
    // bolts through the web too: three rows make 6 + 3 bolts.
    row("cleats, beam to beam, as designed", Kind::BeamBeamCleats, asDesigned,
        {"9 BL M10-2RD-1E in Acier 4.6", "2 plate 80.0 x 80.0 x 200.0 in Acier S235"});
    row("cleats, beam to beam, 2 rows of M12 8.8 in S 355", Kind::BeamBeamCleats,
        dimensions({{"Bolt_Nr", "2", kInt}, {"Bolt_Diameter", "M12", kText}, {"Bolt_Class", "8.8", kText},
                    {"L_M_UniqueId", "S 355", kText}}),
        {"6 BL M12-2RD-1E in Acier 8.8", "2 plate 80.0 x 80.0 x 200.0 in Acier S355"});
    row("cleats, beam to column, as designed", Kind::BeamColumnCleats, asDesigned,
        {"9 BL M10-2RD-1E in Acier 4.6", "2 plate 80.0 x 80.0 x 127.0 in Acier S235"});
    row("cleats, beam to column, 2 rows of M12", Kind::BeamColumnCleats,
        dimensions({{"Bolt_Nr", "2", kInt}, {"Bolt_Diameter", "M12", kText}}),
        {"6 BL M12-2RD-1E in Acier 4.6", "2 plate 80.0 x 80.0 x 127.0 in Acier S235"});
    // The base plate on its rods, the block, bp + 2 eb by hp + 2 eh, and the grout pad between:
    // 30 thick, its sides sloping at 45 degrees from the plate's size to 30 wider each way (cut so
    // along the plate's length; the simulated host keeps the width uncut); the fixed base adds two
    // gussets, each 90 out from the column and 180 up it, and its key in the column's steel.
    const QStringList fixedPlates{"1 plate 25.0 x 400.0 x 420.0 in Acier S275", "1 plate 600.0 x 900.0 x 920.0 in "};
    const QString fixedPad = QStringLiteral("1 polygon 460.0 thick, sides 480.0 42.4 420.0 42.4 in ");
    row("column base, fixed, as designed", Kind::FixedBase, asDesigned,
        QStringList{"4 AN M24-1RD-1E in Acier 4.6", "1 IPE 100 in Acier S355"} + fixedPlates
            + QStringList{"2 polygon 10.0 thick, sides 201.2 180.0 90.0 in Acier S275", fixedPad});
    row("column base, fixed, by friction, no gussets", Kind::FixedBase,
        dimensions({{"Shear_Type", "SHEAR_A1", kText}, {"Reinf_Type", "NONE", kText}}),
        QStringList{"4 AN M24-1RD-1E in Acier 4.6"} + fixedPlates + QStringList{fixedPad});
    const QStringList pinnedFoundation{"1 plate 20.0 x 300.0 x 320.0 in Acier S235", "1 plate 500.0 x 700.0 x 720.0 in ",
                                       "1 polygon 360.0 thick, sides 380.0 42.4 320.0 42.4 in "};
    row("column base, pinned, as designed", Kind::PinnedBase, asDesigned,
        QStringList{"2 AN M20-1RD-1E in Acier 4.6"} + pinnedFoundation);
    row("column base, pinned, four rods", Kind::PinnedBase,
        dimensions({{"Bolt_Disp", "C1", kText}, {"Bolt_e1", "0.05", kDouble}}),
        QStringList{"4 AN M20-1RD-1E in Acier 4.6"} + pinnedFoundation);
}

void TestConnectionDesigns::ownDesignCopyDelete_data()
{
    addDesignColumns();
    const auto row = addDesignRow;
    // The engineer's own design of each kind, whole, on none of the program's values.
    row("end plate, beam to column, own design: rib stiffener above, 4 rows of M20", Kind::BeamColumnPlates,
        wholeDesign({{"ColumnIsContinues", "False", kBool}, {"EndPlate_M_LibraryTable", "STEEL_EN10025", kText},
                     {"EndPlate_M_UniqueId", "S 275", kText}, {"EndPlate_bp", "0.25", kDouble},
                     {"EndPlate_tp", "0.02", kDouble}, {"afb", "0.007", kDouble}, {"awb", "0.004", kDouble},
                     {"Up_Type", "Stiffener", kText}, {"hpu", "0.016", kDouble}, {"lru", "0.16", kDouble},
                     {"lr1u", "0.12", kDouble}, {"hru", "0.08", kDouble}, {"hr1u", "0.04", kDouble},
                     {"tru", "0.01", kDouble}, {"awru", "0.006", kDouble}, {"Lju", "1.025", kDouble},
                     {"hju", "0.275", kDouble}, {"Dn_Type", "None", kText}, {"hpd", "0.02", kDouble},
                     {"lrd", "0.172", kDouble}, {"lr1d", "0.129", kDouble}, {"hrd", "0.086", kDouble},
                     {"hr1d", "0.043", kDouble}, {"trd", "0.0085", kDouble}, {"awrd", "0.008", kDouble},
                     {"Ljd", "1.025", kDouble}, {"hjd", "0.275", kDouble}, {"Bolt_Diameter", "M20", kText},
                     {"Bolt_Class", "8.8", kText}, {"Fb", "2", kInt}, {"Bolt_Nr", "4", kInt},
                     {"Bolt_e1", "0.05", kDouble}, {"LubUser", "0.05", kDouble}, {"IsLubUser", "False", kBool},
                     {"Bolt_p11", "0.09", kDouble}, {"Bolt_p12", "0.1", kDouble}, {"Bolt_p13", "0.11", kDouble},
                     {"Bolt_p2", "0.12", kDouble}, {"Stiff_Up", "True", kBool}, {"tcru", "0.012", kDouble},
                     {"Stiff_Dn", "True", kBool}, {"tcrd", "0.012", kDouble}, {"Stiff_In", "False", kBool},
                     {"tsb", "0", kDouble}, {"afc", "0.009", kDouble},
                     {"Stiff_M_LibraryTable", "STEEL_EN10025", kText}, {"Stiff_M_UniqueId", "S 355", kText}}),
        // The plate 80 above the beam (the stiffener's height at it) and 20 below; the stiffener
        // 160 along the flange, 80 high at the plate, 40 at its far end, 120 along the plate side.
        {"8 BL M20-2RD-1E in Acier 8.8", "2 plate 12.0 x 190.0 x 200.0 in Acier S355",
         "1 plate 20.0 x 250.0 x 400.0 in Acier S275", "1 polygon 10.0 thick, sides 160.0 80.0 120.0 56.6 40.0 in Acier S275"});
    row("end plate, beam to beam, own design: M16 8.8 on 200 wide plates in S 355", Kind::BeamBeamPlates,
        wholeDesign({{"EndPlate_M_LibraryTable", "STEEL_EN10025", kText}, {"EndPlate_M_UniqueId", "S 355", kText},
                     {"EndPlate_bp", "0.2", kDouble}, {"EndPlate_tp", "0.015", kDouble}, {"afb", "0.006", kDouble},
                     {"awb", "0.004", kDouble}, {"Up_Type", "None", kText}, {"hpu", "0.02", kDouble},
                     {"Dn_Type", "None", kText}, {"hpd", "0.02", kDouble}, {"Bolt_Diameter", "M16", kText},
                     {"Bolt_Class", "8.8", kText}, {"Fb", "2", kInt}, {"Bolt_Nr", "3", kInt},
                     {"Bolt_e1", "0.06", kDouble}, {"LubUser", "0.05", kDouble}, {"IsLubUser", "False", kBool},
                     {"Bolt_p11", "0.1", kDouble}, {"Bolt_p12", "0.1", kDouble}, {"Bolt_p2", "0.1", kDouble},
                     {"tsb", "0", kDouble}, {"Stiff_M_LibraryTable", "STEEL_EN10025", kText},
                     {"Stiff_M_UniqueId", "S 235", kText}}),
        {"6 BL M16-2RD-1E in Acier 8.8", "2 plate 15.0 x 200.0 x 340.0 in Acier S355"});
    // Flange plates (2 x 3 - 2) x 50 + 40 + 2 x 30 long, web plates (2 x 2 - 2) x 40 + 40 + 2 x 30.
    row("splice, own design: three flange bolts a side in S 275", Kind::BeamSplice,
        wholeDesign({{"Category", "A", kText}, {"Splice_M_LibraryTable", "STEEL_EN10025", kText},
                     {"Splice_M_UniqueId", "S 275", kText}, {"IsInside", "False", kBool}, {"bpu", "0.2", kDouble},
                     {"tpu", "0.01", kDouble}, {"F_Bolt_Diameter", "M16", kText}, {"F_Bolt_Class", "8.8", kText},
                     {"F_Bolt_Nr", "3", kInt}, {"F_Bolt_p2", "0.12", kDouble}, {"F_Bolt_e1", "0.03", kDouble},
                     {"F_Bolt_p1", "0.05", kDouble}, {"F_Bolt_sm", "0.04", kDouble}, {"F_Bolt_Friction", "0.3", kDouble},
                     {"bp", "0.15", kDouble}, {"tp", "0.01", kDouble}, {"W_Bolt_Diameter", "M12", kText},
                     {"W_Bolt_Class", "8.8", kText}, {"W_Bolt_Nr", "2", kInt}, {"W_Bolt_Nc", "2", kInt},
                     {"W_Bolt_p2", "0.08", kDouble}, {"W_Bolt_e1", "0.03", kDouble}, {"W_Bolt_p1", "0.04", kDouble},
                     {"W_Bolt_sm", "0.04", kDouble}, {"W_Bolt_Friction", "0.3", kDouble}}),
        {"8 BL M12-2RD-1E in Acier S275", "24 BL M16-2RD-1E in Acier S275", "2 plate 10.0 x 150.0 x 180.0 in Acier S275",
         "2 plate 10.0 x 200.0 x 300.0 in Acier S275"});
    // The cleats' lengths and depths are the study's own (sent and sent back); two rows of M12.
    row("cleats, beam to beam, own design: two rows of M12 8.8 in S 275", Kind::BeamBeamCleats,
        wholeDesign({{"L_LibraryTable", "LE", kText}, {"L_UniqueId", "L 90 X 90 X 9", kText},
                     {"L_M_LibraryTable", "STEEL_EN10025", kText}, {"L_M_UniqueId", "S 275", kText},
                     {"L_Reversed", "False", kBool}, {"Bolt_Diameter", "M12", kText}, {"Bolt_Class", "8.8", kText},
                     {"Bolt_Nr", "2", kInt}, {"Bolt_e1", "0.03", kDouble}, {"Bolt_e2", "0.03", kDouble},
                     {"Bolt_p1", "0.06", kDouble}, {"Bolt_p2", "0.1", kDouble}}),
        {"6 BL M12-2RD-1E in Acier 8.8", "2 plate 90.0 x 90.0 x 200.0 in Acier S275"});
    row("cleats, beam to column, own design: three rows of M16 on 140 mm cleats", Kind::BeamColumnCleats,
        wholeDesign({{"L_LibraryTable", "LE", kText}, {"L_UniqueId", "L 90 X 90 X 9", kText},
                     {"L_M_LibraryTable", "STEEL_EN10025", kText}, {"L_M_UniqueId", "S 355", kText},
                     {"L_Reversed", "False", kBool}, {"L_ds", "0.03", kDouble}, {"L_Lc", "0.14", kDouble},
                     {"L_j", "0.01", kDouble}, {"Bolt_Diameter", "M16", kText}, {"Bolt_Class", "8.8", kText},
                     {"Bolt_Nr", "3", kInt}, {"Bolt_e1", "0.03", kDouble}, {"Bolt_e2", "0.04", kDouble},
                     {"Bolt_p1", "0.04", kDouble}, {"Bolt_p2", "0.11", kDouble}}),
        {"9 BL M16-2RD-1E in Acier 8.8", "2 plate 90.0 x 90.0 x 140.0 in Acier S355"});
    // Gussets 80 out from the column and 160 up it; the pad 30 wider each way, the block 2 x 250
    // wider and longer.
    row("column base, fixed, own design: S 355, rods of M20", Kind::FixedBase,
        wholeDesign({{"EndPlate_M_LibraryTable", "STEEL_EN10025", kText}, {"EndPlate_M_UniqueId", "S 355", kText},
                     {"afc", "0.008", kDouble}, {"awc", "0.005", kDouble}, {"Reinf_Type", "R1", kText},
                     {"bp", "0.36", kDouble}, {"hp", "0.38", kDouble}, {"tp", "0.02", kDouble},
                     {"br", "0.08", kDouble}, {"hr", "0.16", kDouble}, {"er", "0.012", kDouble},
                     {"Shear_Type", "SHEAR_A2", kText}, {"hs", "0.03", kDouble}, {"Ln", "0.12", kDouble},
                     {"Shear_S_DefinitionType", "Library", kText}, {"Shear_S_LibraryTable", "IPE", kText},
                     {"Shear_S_UniqueId", "IPE 100", kText}, {"Shear_M_LibraryTable", "STEEL_EN10025", kText},
                     {"Shear_M_UniqueId", "S 235", kText}, {"afn", "0.004", kDouble}, {"awn", "0.004", kDouble},
                     {"Bolt_Disp", "C1", kText}, {"Bolt_p", "0.26", kDouble}, {"Bolt_e1", "0.05", kDouble},
                     {"Bolt_Type", "BT_Hook", kText}, {"Bolt_Diameter", "M20", kText}, {"Bolt_Class", "4.6", kText},
                     {"Bolt_L1", "0.4", kDouble}, {"Bolt_L2", "0.05", kDouble}, {"Bolt_ra", "0.075", kDouble},
                     {"C_M_UniqueId", "C25/30", kText}, {"eb", "0.25", kDouble}, {"eh", "0.25", kDouble},
                     {"df", "0.6", kDouble}}),
        {"4 AN M20-1RD-1E in Acier 4.6", "1 IPE 100 in Acier S355", "1 plate 20.0 x 360.0 x 380.0 in Acier S355",
         "1 plate 600.0 x 860.0 x 880.0 in ", "2 polygon 12.0 thick, sides 178.9 160.0 80.0 in Acier S355",
         "1 polygon 420.0 thick, sides 440.0 42.4 380.0 42.4 in "});
    row("column base, pinned, own design: a 280 x 300 plate on M16", Kind::PinnedBase,
        wholeDesign({{"EndPlate_M_LibraryTable", "STEEL_EN10025", kText}, {"EndPlate_M_UniqueId", "S 275", kText},
                     {"afc", "0.006", kDouble}, {"awc", "0.004", kDouble}, {"Reinf_Type", "NONE", kText},
                     {"bp", "0.28", kDouble}, {"hp", "0.3", kDouble}, {"tp", "0.018", kDouble},
                     {"Shear_Type", "SHEAR_A1", kText}, {"hs", "0.025", kDouble}, {"Bolt_Disp", "A1", kText},
                     {"Bolt_p", "0.18", kDouble}, {"Bolt_Type", "BT_Simple", kText}, {"Bolt_Diameter", "M16", kText},
                     {"Bolt_Class", "4.6", kText}, {"Bolt_L1", "0.3", kDouble}, {"C_M_UniqueId", "C20/25", kText},
                     {"eb", "0.15", kDouble}, {"eh", "0.15", kDouble}, {"df", "0.4", kDouble}}),
        {"2 AN M16-1RD-1E in Acier 4.6", "1 plate 18.0 x 280.0 x 300.0 in Acier S275", "1 plate 400.0 x 580.0 x 600.0 in ",
         "1 polygon 330.0 thick, sides 350.0 35.4 300.0 35.4 in "});
}

void TestConnectionDesigns::refusedRedesignCopyDelete_data()
{
    addDesignColumns();
    const SimEskolConnectionDesign asDesigned;
    const QStringList &splice = kSplice;
    // A redesign whose bolts stand off their plate, or whose web rows stand on one point, is
    // refused naming its value, the joint kept.
    const struct {
        const char *name;
        int kind;
        std::array<QString, 3> value;
        const char *refusal;
    } offThePlate[] = {
        {"splice, web rows 1e-7 m apart", int(Kind::BeamSplice), {"W_Bolt_p2", "1e-7", kDouble}, "W_Bolt_p2 = 1e-07 "},
        {"splice, web rows 5e-5 m apart", int(Kind::BeamSplice), {"W_Bolt_p2", "5e-5", kDouble}, "W_Bolt_p2 = 5e-05 "},
        {"splice, web rows 1e-300 m apart", int(Kind::BeamSplice), {"W_Bolt_p2", "1e-300", kDouble}, "W_Bolt_p2 = 1e-300 "},
        {"splice, web rows 0 apart", int(Kind::BeamSplice), {"W_Bolt_p2", "0", kDouble}, "W_Bolt_p2 = 0 "},
        {"splice, web rows 96.5 apart, millimetres for metres", int(Kind::BeamSplice), {"W_Bolt_p2", "96.5", kDouble},
         "W_Bolt_p2 = 96.5 does not fit (0 to 0.2)"},
        {"splice, flange rows 320 apart on 300 mm plates", int(Kind::BeamSplice), {"F_Bolt_p2", "0.32", kDouble},
         "F_Bolt_p2 = 0.32 does not fit (0 to 0.3)"},
        {"cleats, beam to column, three rows from 100 down a 127 mm cleat", int(Kind::BeamColumnCleats),
         {"Bolt_e1", "0.1", kDouble}, "Bolt_e1 + (Bolt_Nr - 1) x Bolt_p1 = 0.1835 does not fit (0 to 0.127)"},
        {"cleats, beam to beam, three rows from 200 down a 200 mm cleat", int(Kind::BeamBeamCleats),
         {"Bolt_e1", "0.2", kDouble}, "Bolt_e1 + (Bolt_Nr - 1) x Bolt_p1 = 0.29 does not fit (0 to 0.2)"},
    };
    for (const auto &redesign : offThePlate) {
        const Kind kind = Kind(redesign.kind);
        const QStringList designed = kind == Kind::BeamSplice ? splice
            : kind == Kind::BeamColumnCleats ? QStringList{"9 BL M10-2RD-1E in Acier 4.6", "2 plate 80.0 x 80.0 x 127.0 in Acier S235"}
                                             : QStringList{"9 BL M10-2RD-1E in Acier 4.6", "2 plate 80.0 x 80.0 x 200.0 in Acier S235"};
        SimEskolConnectionDesign changed = dimensions({redesign.value});
        if (kind == Kind::BeamSplice)
            changed.setDimension(QStringLiteral("W_Bolt_Nc"), QStringLiteral("2"), kInt); // two web rows
        QTest::newRow(redesign.name) << redesign.kind << asDesigned << designed << changed
                                     << QString::fromLatin1(redesign.refusal);
    }

    // A redesign that stacks bolts on one point is refused with the value, the splice kept.
    const struct {
        const char *name;
        const char *field;
        const char *bolts;
    } stacked[] = {{"F_Bolt_p1", "F_Bolt_p1", "F_Bolt_Nr"},
                   {"W_Bolt_p1", "W_Bolt_p1", "W_Bolt_Nr"},
                   {"F_Bolt_p2", "F_Bolt_p2", "F_Bolt_Nr"},
                   {"F_Bolt_sm", "F_Bolt_sm", "F_Bolt_Nr"}};
    for (const auto &redesign : stacked) {
        QTest::addRow("splice, redesigned with %s = 0", redesign.name)
            << int(Kind::BeamSplice) << asDesigned << splice
            << dimensions({{redesign.field, "0", kDouble}, {redesign.bolts, "2", kInt}})
            << QStringLiteral("%1 = 0").arg(QLatin1String(redesign.field));
    }
}

void TestConnectionDesigns::runDesignCopyDelete()
{
    QFETCH(int, kind);
    QFETCH(SimEskolConnectionDesign, design);
    QFETCH(QStringList, parts);
    QFETCH(SimEskolConnectionDesign, redesign);
    QFETCH(QString, refusal);
    SteelJoint f{Kind(kind)};
    f.program->core().setDesignOverrides(design);

    QVERIFY(f.design());
    QVERIFY(!f.uId.isEmpty());
    const QStringList designed = partsSummary(f.host(), f.key());
    QCOMPARE(designed, parts);
    QVERIFY2(wrongNews(f.allTold(), QString()).isEmpty(), qPrintable(newsText(f.allTold(), QString())));
    QVERIFY2(f.saysOnly({f.studyCreated()}), qPrintable(f.allTold()));
    QVERIFY2(f.boxes.asked().isEmpty(), qPrintable(f.boxes.askedTexts()));
    QVERIFY(f.stored(f.key()));

    if (!refusal.isEmpty()) {
        const QVector<SyElementId> built = f.host().elementIds();
        const QString stored = f.host().project().data.value(f.key() + QStringLiteral("_File"));
        SimEskolConnectionDesign changed = design;
        changed.merge(redesign);
        f.program->core().setDesignOverrides(changed);
        f.told.clear();
        QVERIFY(f.refusedRedesign());
        QCOMPARE(f.boxes.asked().size(), 1); // whether to replace the study in the program
        QVERIFY2(f.allTold().contains(refusal), qPrintable(f.allTold()));
        QVERIFY2(wrongNews(f.allTold(), refusal).isEmpty(), qPrintable(newsText(f.allTold(), refusal)));
        // The study was made anew in the program, and its design refused.
        QVERIFY2(f.saysOnly({f.studyCreated(), refusal}), qPrintable(f.allTold()));
        QCOMPARE(f.host().elementIds(), built);
        QCOMPARE(partsSummary(f.host(), f.key()), parts);
        QCOMPARE(f.host().project().data.value(f.key() + QStringLiteral("_File")), stored);
        f.told.clear();
    }

    const int asked = f.boxes.asked().size();
    f.listTheStudy();
    f.pick(kCopyFirst, kCopySecond);
    f.host().script().cancelPick();
    f.told.clear();
    f.chooseInStudyMenu(QStringLiteral("menuStudyCopy"));
    QCOMPARE(f.host().script().pendingPicks(), 0);
    QCOMPARE(partsSummary(f.host(), f.copyKey()), parts);
    QCOMPARE(partsSummary(f.host(), f.key()), parts);
    QVERIFY2(wrongNews(f.allTold(), QString()).isEmpty(), qPrintable(newsText(f.allTold(), QString())));
    // The copy is there to see; the view goes back to its hint.
    QVERIFY2(!f.told.isEmpty() && f.saysOnly({}), qPrintable(f.allTold()));

    f.told.clear();
    f.chooseInStudyMenu(QStringLiteral("menuStudyDelete"));
    QVector<SyElementId> left = f.host().elementIds();
    std::sort(left.begin(), left.end());
    QCOMPARE(left, f.members());
    QVERIFY(!f.stored(f.key()) && !f.stored(f.copyKey()));
    QVERIFY2(wrongNews(f.allTold(), QString()).isEmpty(), qPrintable(newsText(f.allTold(), QString())));
    QVERIFY2(f.saysOnly({}), qPrintable(f.allTold()));
    QVERIFY2(f.boxes.asked().size() == asked, qPrintable(f.boxes.askedTexts()));
}

void TestConnectionDesigns::deleteOfASlopedEndPlate_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("beam to column") << int(Kind::BeamColumnPlates);
    QTest::newRow("beam to beam") << int(Kind::BeamBeamPlates);
}

// An end plate designed on a joint of slope 0.2: "Delete assembly" puts the members back against
// each other across the plate's 14 mm, measured along the slope (14 / cos 0.2), and says nothing
// else.
void TestConnectionDesigns::deleteOfASlopedEndPlate()
{
    QFETCH(int, kind);
    SteelJoint f{Kind(kind)};
    QVERIFY(f.design());
    const QString entry = f.key() + QStringLiteral("_File");
    QString stored = f.host().project().data.value(entry);
    static const QRegularExpression angle(QStringLiteral("Name=\"B_Angle\">[^<]*<"));
    QVERIFY(stored.contains(angle));
    stored.replace(angle, QStringLiteral("Name=\"B_Angle\">0.2<"));
    f.host().project().data.insert(entry, stored);
    // The members as the design left them over a sloped plate: as far apart as it is thick
    // along the slope.
    const double across = 14.0 / std::cos(0.2);
    ISyAPI3DElementController *elements = f.scene.factory()->getElementController();
    const bool beamToColumn = Kind(kind) == Kind::BeamColumnPlates;
    const double joint = beamToColumn ? 2095.0 : 4000.0;
    if (beamToColumn) {
        const double start = f.host().element(kFirst)->start.x;
        elements->moveStartPoint(f.scene.factory()->toElementIdList(kFirst), HostXYZ{joint + across - start, 0, 0});
    } else {
        const double end = f.host().element(kFirst)->end.x;
        const double start = f.host().element(kSecond)->start.x;
        elements->moveEndPoint(f.scene.factory()->toElementIdList(kFirst), HostXYZ{joint - across - end, 0, 0});
        elements->moveStartPoint(f.scene.factory()->toElementIdList(kSecond), HostXYZ{joint + across - start, 0, 0});
    }
    f.listTheStudy();
    f.told.clear();

    f.chooseInStudyMenu(QStringLiteral("menuStudyDelete"));
    QCOMPARE(partsSummary(f.host(), f.key()), QStringList());
    const double first = beamToColumn ? f.host().element(kFirst)->start.x : f.host().element(kFirst)->end.x;
    QVERIFY2(std::abs(first - joint) < 1e-6, qPrintable(QString::number(first, 'f', 6)));
    if (!beamToColumn) {
        const double second = f.host().element(kSecond)->start.x;
        QVERIFY2(std::abs(second - joint) < 1e-6, qPrintable(QString::number(second, 'f', 6)));
    }
    QVERIFY2(wrongNews(f.allTold(), QString()).isEmpty(), qPrintable(newsText(f.allTold(), QString())));
    QVERIFY2(f.saysOnly({}), qPrintable(f.allTold()));
}

namespace {

// The user presses "Delete assembly": every part of the joint goes with its stored entries, only
// these elements are left in the model, and the view tells nothing but that the action ended,
// with no box asked.
void deleteLeavesOnly(SteelJoint &f, const QVector<SyElementId> &members)
{
    f.chooseInStudyMenu(QStringLiteral("menuStudyDelete"));
    QCOMPARE(partsSummary(f.host(), f.key()), QStringList());
    QVERIFY(!f.stored(f.key()));
    QVector<SyElementId> left = f.host().elementIds();
    std::sort(left.begin(), left.end());
    QCOMPARE(left, members);
    QVERIFY2(f.saysOnly({}), qPrintable(f.allTold()));
    QVERIFY2(f.boxes.asked().isEmpty(), qPrintable(f.boxes.askedTexts()));
}

} // namespace

void TestConnectionDesigns::deleteAfterTheMemberIsGone_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("end plate, beam to column") << int(Kind::BeamColumnPlates);
    QTest::newRow("end plate, beam to beam") << int(Kind::BeamBeamPlates);
    QTest::newRow("splice") << int(Kind::BeamSplice);
    QTest::newRow("cleats, beam to beam") << int(Kind::BeamBeamCleats);
    QTest::newRow("cleats, beam to column") << int(Kind::BeamColumnCleats);
    QTest::newRow("column base, fixed") << int(Kind::FixedBase);
    QTest::newRow("column base, pinned") << int(Kind::PinnedBase);
}

// The user removes member 1 of a designed joint (the beam; the column of a base), then presses
// "Delete assembly": every part goes with the stored entries, what is left of the members stays,
// and the view tells nothing but that the action ended.
void TestConnectionDesigns::deleteAfterTheMemberIsGone()
{
    QFETCH(int, kind);
    SteelJoint f{Kind(kind)};
    QVERIFY(f.design());
    QVERIFY(!partsSummary(f.host(), f.key()).isEmpty());
    f.listTheStudy();
    f.scene.factory()->getElementController()->deleteElements(f.scene.factory()->toElementIdList(kFirst));
    QVERIFY(!f.host().element(kFirst));
    f.told.clear();

    QVector<SyElementId> members = f.members();
    members.removeAll(kFirst);
    deleteLeavesOnly(f, members);
}

void TestConnectionDesigns::deleteOfADesignAnEarlierVersionStored_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::newRow("cleats, three rows from 100 down a 127 mm cleat") << int(Kind::BeamColumnCleats) << "Bolt_e1" << "0.1";
    QTest::newRow("splice, flange rows 320 apart on 300 mm plates") << int(Kind::BeamSplice) << "F_Bolt_p2" << "0.32";
    QTest::newRow("splice, web rows 1e-7 m apart") << int(Kind::BeamSplice) << "W_Bolt_p2" << "1e-7";
}

// A project holds a design an earlier version stored and built, which a new design is now
// refused (bolts beyond their plate, web rows on one point): "Delete assembly" still takes every
// part and the stored entries, and tells nothing but that the action ended.
void TestConnectionDesigns::deleteOfADesignAnEarlierVersionStored()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(QString, value);
    SteelJoint f{Kind(kind)};
    QVERIFY(f.design());
    QVERIFY(!partsSummary(f.host(), f.key()).isEmpty());
    const QString entry = f.key() + QStringLiteral("_File");
    QString stored = f.host().project().data.value(entry);
    const QRegularExpression field(QStringLiteral("(Name=\"%1\"[^>]*>)[^<]*<").arg(name));
    QVERIFY2(stored.contains(field), qPrintable(stored.left(400)));
    stored.replace(field, QStringLiteral("\\1") + value + QLatin1Char('<'));
    f.host().project().data.insert(entry, stored);
    f.listTheStudy();
    f.told.clear();

    deleteLeavesOnly(f, f.members());
}

void TestConnectionDesigns::woodFasteners_data()
{
    QTest::addColumn<QByteArray>("groups");
    QTest::addColumn<int>("fasteners");
    QTest::addColumn<QString>("material");
    QTest::addColumn<OrganRead>("read");
    QTest::addColumn<QString>("refusal"); // empty: built

    const QByteArray bolts = "<p1_Bolt_Dref>M12</p1_Bolt_Dref><p1_Bolt_Class>8.8</p1_Bolt_Class>";
    // Dowels of 12 in a joint the program still gives its bolt reference M20.
    const QByteArray dowels = "<p1_Bolt_Dref>M20</p1_Bolt_Dref><p1_Bolt_Class>4.6</p1_Bolt_Class>"
                              "<p1_Rod_Ref>TF 12</p1_Rod_Ref><p1_Rod_Class>S235</p1_Rod_Class>";
    const QByteArray nails = "<p1_Nail_UniqueId>CNA 3.1x80</p1_Nail_UniqueId>";
    const QByteArray screws = "<p1_Screwsup_UniqueId>VIS 6x120</p1_Screwsup_UniqueId>";
    for (bool comment : {false, true}) {
        const char *layout = comment ? ", beside comments" : "";
        QTest::addRow("bolts M12 at 60 / 48, 3 x 2%s", layout)
            << organDefinition("T_BOLTS", bolts, "T_CENTER", "3", "2", "0.06", "0.048", comment) << 6 << "Acier 8.8"
            << OrganRead{0, "M12", 0} << QString();
        QTest::addRow("dowels of 12 at 60 / 36, 4 x 3%s", layout)
            << organDefinition("T_RODS", dowels, "T_P1", "4", "3", "0.06", "0.036", comment) << 12 << "Acier 4.6"
            << OrganRead{1, "TF 12", 1} << QString();
        QTest::addRow("nails 3.1 at 31 / 15.5, 5 x 4%s", layout)
            << organDefinition("T_NAILS", nails, "T_P1", "5", "4", "0.031", "0.0155", comment) << 20 << "Acier 6.8"
            << OrganRead{2, "CNA 3.1x80", 1} << QString();
        QTest::addRow("screws at 30 / 15, 4 x 3%s", layout)
            << organDefinition("T_SCREWSUP", screws, "T_P2", "4", "3", "0.03", "0.015", comment) << 12 << "Acier 6.8"
            << OrganRead{5, "VIS 6x120", 2} << QString();
    }
    // A joint switched from large bolts to dowels: the program keeps its bolt reference, and each
    // dowel is measured by its own (p1_Rod_Ref), whichever bolt that is.
    const auto dowelsKeeping = [](const QByteArray &rod, const QByteArray &bolt) -> QByteArray {
        return "<p1_Bolt_Dref>" + bolt + "</p1_Bolt_Dref><p1_Bolt_Class>4.6</p1_Bolt_Class><p1_Rod_Ref>" + rod
             + "</p1_Rod_Ref><p1_Rod_Class>S235</p1_Rod_Class>";
    };
    QTest::newRow("dowels TF 8 at 40 / 24 with M30 kept")
        << organDefinition("T_RODS", dowelsKeeping("TF 8", "M30"), "T_P1", "3", "2", "0.04", "0.024", false) << 6
        << "Acier 4.6" << OrganRead{1, "TF 8", 1} << QString();
    QTest::newRow("dowels TF 6 at 30 / 18 with M20 kept")
        << organDefinition("T_RODS", dowelsKeeping("TF 6", "M20"), "T_P1", "4", "3", "0.03", "0.018", true) << 12
        << "Acier 4.6" << OrganRead{1, "TF 6", 1} << QString();
    QTest::newRow("dowels TF 12 at 25 with M30 kept")
        << organDefinition("T_RODS", dowelsKeeping("TF 12", "M30"), "T_CENTER", "3", "3", "0.025", "0.025", false) << 9
        << "Acier 4.6" << OrganRead{1, "TF 12", 0} << QString();
    QTest::newRow("dowels TF 12 at 10 with M8 kept")
        << organDefinition("T_RODS", dowelsKeeping("TF 12", "M8"), "T_CENTER", "2", "1", "0.01", "0.1", false) << 0
        << QString() << OrganRead{} << "p1_Distrib_d1 = 0.01 does not fit: a size must be above 0.012";
    // A spacing a hair below the limit reads as what it is, not as the limit.
    QTest::newRow("two nails a hair nearer than a tenth of a millimetre")
        << organDefinition("T_NAILS", nails, "T_CENTER", "1", "2", "0.031", "9.9999999999999991e-05", false) << 0
        << QString() << OrganRead{} << "p1_Distrib_d2 = 9.99999999999";
    // Bolts still stand a diameter apart; a nail never stands on another.
    QTest::newRow("bolts M12 at 10 mm") << organDefinition("T_BOLTS", bolts, "T_CENTER", "2", "1", "0.01", "0.1", false)
                                        << 0 << QString() << OrganRead{} << "p1_Distrib_d1 = 0.01";
    QTest::newRow("two nails on one point")
        << organDefinition("T_NAILS", nails, "T_CENTER", "1", "2", "0.031", "0", true) << 0 << QString() << OrganRead{}
        << "p1_Distrib_d2 = 0";
}

// The organ joint designed in the program builds its fasteners on the face, or is refused naming
// the value with nothing placed nor stored; "Delete assembly" of the stored joint leaves only the
// members.
void TestConnectionDesigns::woodFasteners()
{
    QFETCH(QByteArray, groups);
    QFETCH(int, fasteners);
    QFETCH(QString, material);
    QFETCH(OrganRead, read);
    QFETCH(QString, refusal);
    WoodJoint f;
    f.host().script().pick({f.a});
    f.host().script().pick({f.b});
    auto organs = f.study();
    QVERIFY(organs->updateStudy(nullptr));
    QVERIFY(f.defineInTheProgram(organs->uId(), groups));
    XmlDocument answer;
    QVERIFY(parseXml("<VizarudAveRevir Type=\"WJntJuxt\"/>", answer));
    QCOMPARE(organs->applyConnectionDocument(answer, true), QString());

    const QString key = organs->hostKey();
    const QString told = f.told();
    QVERIFY2(wrongNews(told, refusal).isEmpty(), qPrintable(newsText(told, refusal)));
    if (!refusal.isEmpty()) {
        QVERIFY2(told.contains(refusal), qPrintable(told));
        QCOMPARE(partsSummary(f.host(), key), QStringList());
        QVERIFY(!f.host().project().data.contains(key + QStringLiteral("_File")));
        return;
    }
    QCOMPARE(partsSummary(f.host(), key), QStringList{QStringLiteral("%1 BL M16-2RD-1E in %2").arg(fasteners).arg(material)});
    QCOMPARE(organs->organs().organType, read.type);
    QCOMPARE(organs->organs().organReference, read.reference);
    QCOMPARE(organs->organs().distributionMode, read.mode);

    const QString stored = f.host().project().data.value(key + QStringLiteral("_File"));
    XmlDocument document;
    QVERIFY(parseXmlText(stored, document));
    // As the window rebuilds a stored connection: its study named by the stored document.
    auto again = f.study();
    again->setUId(document.documentElement().attribute(QStringLiteral("Id")));
    again->setHostKey(key);
    QVERIFY(again->deleteFromHost(document));
    QVector<SyElementId> left = f.host().elementIds();
    std::sort(left.begin(), left.end());
    QCOMPARE(left, (QVector<SyElementId>{std::min(f.a, f.b), std::max(f.a, f.b)}));
    QVERIFY(!f.host().project().data.contains(key + QStringLiteral("_File")));
    const QString afterDelete = f.told();
    QVERIFY2(wrongNews(afterDelete, QString()).isEmpty(), qPrintable(newsText(afterDelete, QString())));
}

// A stored timber joint whose study the program's working copy no longer holds: a new design on
// the same members and the joint's "Delete assembly" need none of its fastener data, and say
// nothing of it; the design the program then hands back does need it, and tells that it is not
// there.
void TestConnectionDesigns::woodJointWithoutItsStudy()
{
    const QByteArray groups = organDefinition("T_BOLTS", "<p1_Bolt_Dref>M12</p1_Bolt_Dref>", "T_CENTER", "2", "2",
                                              "0.06", "0.06", false);
    WoodJoint f;
    f.host().script().pick({f.a});
    f.host().script().pick({f.b});
    auto organs = f.study();
    QVERIFY(organs->updateStudy(nullptr));
    QVERIFY(f.defineInTheProgram(organs->uId(), groups));
    XmlDocument answer;
    QVERIFY(parseXml("<VizarudAveRevir Type=\"WJntJuxt\"/>", answer));
    QCOMPARE(organs->applyConnectionDocument(answer, true), QString());
    const QString key = organs->hostKey();
    QCOMPARE(partsSummary(f.host(), key).size(), 1);
    const QString stored = f.host().project().data.value(key + QStringLiteral("_File"));
    QVERIFY(!stored.isEmpty());
    // The program's working copy now holds another joint only.
    QVERIFY(f.defineInTheProgram(organs->uId() + QStringLiteral("9"), groups));
    const QString notFound = fixedWords(CTranslate::instance()->fastenerDataNotFound);

    f.newAction();
    f.host().script().pick({f.a});
    f.host().script().pick({f.b});
    auto again = f.study();
    QVERIFY(again->updateStudy(nullptr));
    QVERIFY(!again->storedDocumentLoaded());
    QVERIFY2(wrongNews(f.told(), QString()).isEmpty(), qPrintable(newsText(f.told(), QString())));
    // Where the data is needed, its absence is told, and nothing is placed nor stored anew.
    QCOMPARE(again->applyConnectionDocument(answer, true), QString());
    QVERIFY2(f.told().contains(CTranslate::instance()->fastenerDataNotFound.arg(again->uId())), qPrintable(f.told()));
    QCOMPARE(f.host().project().data.value(key + QStringLiteral("_File")), stored);

    f.newAction();
    XmlDocument document;
    QVERIFY(parseXmlText(stored, document));
    auto removal = f.study();
    removal->setUId(document.documentElement().attribute(QStringLiteral("Id")));
    removal->setHostKey(key);
    QVERIFY(removal->deleteFromHost(document));
    QVector<SyElementId> left = f.host().elementIds();
    std::sort(left.begin(), left.end());
    QCOMPARE(left, (QVector<SyElementId>{std::min(f.a, f.b), std::max(f.a, f.b)}));
    QVERIFY(!f.host().project().data.contains(key + QStringLiteral("_File")));
    QVERIFY2(!f.told().contains(notFound), qPrintable(f.told()));
    QVERIFY2(wrongNews(f.told(), QString()).isEmpty(), qPrintable(newsText(f.told(), QString())));
}

QTEST_MAIN(TestConnectionDesigns)
#include "tst_connectiondesigns.moc"
