// Steel connections run from their study buttons while the simulated host cannot make one of
// the parts, or makes it and cannot finish it: what the study tells the user while it runs, that
// the series offers no copy, that nothing is left outside the connection, and that the study
// menu's "Delete assembly (in 3D)" then leaves only the members in the model.

#include "ui_VantrelMainWindow.h"

#include "eskol/EskolBoxProject.h"
#include "eskolsim/SimEskolCore.h"
#include "foundation/services/Configuration.h"
#include "foundation/vocabulary/CTranslate.h"
#include "simhost/SimHost.h"
#include "support/LoopbackHttpServer.h"
#include "support/MainWindowFixture.h"
#include "ui/mainwindow/VantrelMainWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>

namespace {

enum Joint { BeamColumnCleats, FixedBase, PinnedBase, BeamColumnEndPlate };

const SyElementId kColumn = 3;
const SyElementId kBeam = 5;

// What the host does wrong: nothing, a creation it refuses (from 1, counted from the click on),
// or a section it makes and cannot finish.
struct HostFault
{
    QString refusedOperation;
    int refusedCall = 0;
    QString unfinishedSection;
};

struct JointWindow : MainWindowFixture
{
    LoopbackHttpServer zoning;
    QStringList statusTexts; // every text the status view showed, in turn

    JointWindow() : MainWindowFixture(english())
    {
        useSilentZoningService(zoning);
        useProgramWorkingFolder();
    }
    static Options english()
    {
        Options o;
        o.hostLanguage = QStringLiteral("en_US");
        o.pluginVersion = QStringLiteral("2.8.0.0");
        o.createWindow = false;
        return o;
    }
    // The members of the joint; their ids.
    QVector<SyElementId> build(Joint joint)
    {
        switch (joint) {
        case BeamColumnCleats:
            scene.profile(QStringLiteral("HEA 200")).id(kColumn).from(0, 0, -1000).to(0, 0, 2000).section(200, 190).add()
                .profile(QStringLiteral("IPE 200")).id(kBeam).from(95, 0, 500).to(3095, 0, 500).section(100, 200).add();
            return {kColumn, kBeam};
        case BeamColumnEndPlate:
            scene.profile(QStringLiteral("HEA 200")).id(kColumn).from(0, 0, 0).to(0, 0, 3000).section(200, 190)
                .heightTowards(HostXYZ{1.0, 0.0, 0.0}).add()
                .profile(QStringLiteral("IPE 300")).id(kBeam).from(95, 0, 1500).to(3095, 0, 1500).section(150, 300).add();
            return {kColumn, kBeam};
        case FixedBase:
        case PinnedBase:
            scene.profile(QStringLiteral("HEA 200")).id(kColumn).from(1000, 2000, 0).to(1000, 2000, 3000)
                .section(200, 190).material(QStringLiteral("Acier S355")).add();
            scene.host().defineSection(QStringLiteral("IPE 100"), 55, 100);
            return {kColumn};
        }
        return {};
    }
    void open()
    {
        createWindow();
        writeAnalysisProject();
        show();
        QObject::connect(ui()->lbApiExplain, &QTextEdit::textChanged, window.get(),
                         [this] { statusTexts << ui()->lbApiExplain->toPlainText(); });
    }
    QPushButton *button(Joint joint) const
    {
        switch (joint) {
        case BeamColumnCleats: return ui()->wr5_rb4_PoutrePoteau_Cleats;
        case FixedBase: return ui()->wr5_rb6_PiedsPoteau_Enc;
        case PinnedBase: return ui()->wr5_rb6_PiedsPoteau_Art;
        case BeamColumnEndPlate: return ui()->wr5_rb4_PoutrePoteau_Plates;
        }
        return nullptr;
    }
    // The opener of the button's group in the steel connections.
    QAbstractButton *group(Joint joint) const
    {
        return joint == FixedBase || joint == PinnedBase ? static_cast<QAbstractButton *>(ui()->wr5_rb6_PiedsPoteau)
                                                         : static_cast<QAbstractButton *>(ui()->wr5_rb4_PoutrePoteau);
    }
    // Where the window lists the studies of the joint's kind.
    QWidget *studiesOf(Joint joint) const
    {
        return joint == FixedBase || joint == PinnedBase ? ui()->wr5_steel3_studiesContent
                                                         : ui()->wr5_steel1_studiesContent;
    }
    bool everShown(const QString &text) const
    {
        return std::any_of(statusTexts.cbegin(), statusTexts.cend(),
                           [&text](const QString &shown) { return shown.contains(text); });
    }
    // The elements that are not the joint's members and do not carry the connection's key.
    QVector<SyElementId> strays(const QVector<SyElementId> &members, const QString &key)
    {
        const int connect = Configuration::instance()->connectAttribute();
        QVector<SyElementId> found;
        for (SyElementId id : scene.host().elementIds()) {
            if (!members.contains(id) && scene.host().element(id)->userAttributes.value(connect) != key)
                found << id;
        }
        return found;
    }
};

QString idsText(const QVector<SyElementId> &ids)
{
    QStringList texts;
    for (SyElementId id : ids)
        texts << QString::number(id);
    return texts.join(QLatin1Char(' '));
}

} // namespace

Q_DECLARE_METATYPE(HostFault)

class TestUnfinishedConnectionParts : public QObject
{
    Q_OBJECT

private slots:
    void partTheHostDoesNotFinish_data();
    void partTheHostDoesNotFinish();
};

void TestUnfinishedConnectionParts::partTheHostDoesNotFinish_data()
{
    QTest::addColumn<int>("joint");
    QTest::addColumn<HostFault>("fault");
    QTest::addColumn<QString>("stiffenerAbove"); // the upper reinforcement the program designs, or none
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("uId");
    QTest::addColumn<QString>("part"); // the part named to the user

    const CTranslate *texts = CTranslate::instance();
    QTest::newRow("cleat angle not finished")
        << int(BeamColumnCleats) << HostFault{QString(), 0, QStringLiteral("LNP 80.10")} << QString() << "3_5"
        << "SJntACLT_3_5_0" << texts->cleatPart;
    QTest::newRow("one leg of a two-plate cleat refused")
        << int(BeamColumnCleats) << HostFault{QStringLiteral("createRectangularPanel"), 1, QString()} << QString()
        << "3_5" << "SJntACLT_3_5_0" << texts->cleatPart;
    QTest::newRow("shear key not finished")
        << int(FixedBase) << HostFault{QString(), 0, QStringLiteral("IPE 100")} << QString() << "3_3"
        << "SJntBASEC_3_3_0" << texts->reinforcementPart;
    QTest::newRow("gusset refused")
        << int(FixedBase) << HostFault{QStringLiteral("createPolygonPlate"), 2, QString()} << QString() << "3_3"
        << "SJntBASEC_3_3_0" << texts->reinforcementPart;
    QTest::newRow("grout pad refused")
        << int(PinnedBase) << HostFault{QStringLiteral("createRectangularPanel"), 1, QString()} << QString() << "3_3"
        << "SJntBASEA_3_3_0" << texts->reinforcementPart;
    QTest::newRow("concrete block refused")
        << int(PinnedBase) << HostFault{QStringLiteral("createRectangularPanel"), 2, QString()} << QString() << "3_3"
        << "SJntBASEA_3_3_0" << texts->concreteSupportPart;
    QTest::newRow("rib stiffener refused")
        << int(BeamColumnEndPlate) << HostFault{QStringLiteral("createPolygonPlate"), 1, QString()}
        << "Stiffener" << "3_5" << "SJntBEPC_3_5_0" << texts->reinforcementPart;
}

void TestUnfinishedConnectionParts::partTheHostDoesNotFinish()
{
    QFETCH(int, joint);
    QFETCH(HostFault, fault);
    QFETCH(QString, stiffenerAbove);
    QFETCH(QString, key);
    QFETCH(QString, uId);
    QFETCH(QString, part);
    JointWindow f;
    const QVector<SyElementId> members = f.build(Joint(joint));
    f.open();
    if (!stiffenerAbove.isEmpty())
        f.program->core().setDesignOverrides(
            SimEskolConnectionDesign().setDimension(QStringLiteral("Up_Type"), stiffenerAbove, QStringLiteral("sProp")));
    SimHost &host = f.scene.host();
    if (!fault.unfinishedSection.isEmpty())
        host.defineSection(fault.unfinishedSection, 80, 100, 0);
    if (!fault.refusedOperation.isEmpty())
        host.refuseCreation(fault.refusedOperation, fault.refusedCall);
    // The joint, then the same pair again for a copy, which an incomplete connection must not ask.
    const QVector<SyElementId> pick = joint == FixedBase || joint == PinnedBase ? QVector<SyElementId>{kColumn}
                                                                                : QVector<SyElementId>{kBeam, kColumn};
    host.script().pick(pick);
    host.script().pick(pick);
    f.ui()->wr5_l0_button->click();
    f.ui()->wr5_Steel_l0_button->click();
    f.group(Joint(joint))->click();
    QPushButton *start = f.button(Joint(joint));
    QVERIFY(start->isEnabled());
    start->click();

    const QString told = CTranslate::instance()->connectionPartsRefused.arg(key, part);
    QVERIFY2(f.everShown(told), qPrintable(f.statusTexts.join(QLatin1String("\n--\n"))));
    // ... and it is still there once the run has ended.
    const QString shownAtTheEnd = f.ui()->lbApiExplain->toPlainText();
    QVERIFY2(shownAtTheEnd.contains(told), qPrintable(shownAtTheEnd));
    QCOMPARE(host.script().pendingPicks(), 1);
    QVERIFY(host.project().data.contains(key + QStringLiteral("_File")));
    // A shear key the host knows is no missing profile.
    for (const MessageBoxSeam::Question &question : f.boxes.asked())
        QVERIFY2(!question.text.contains(QLatin1String("missing in Sylvor library")), qPrintable(question.text));
    QVERIFY2(f.strays(members, key).isEmpty(), qPrintable(idsText(f.strays(members, key))));

    f.window->reloadStudiesFromProject(QString());
    // The study's button under its row, the pointer over it (which activates the study's
    // elements), a right click and the entry.
    QWidget *studies = f.studiesOf(Joint(joint));
    f.window->updateStudiesScrollArea(studies, uId.section(QLatin1Char('_'), 0, 0));
    auto *study = qobject_cast<QPushButton *>(studies->layout()->itemAt(0)->widget());
    QVERIFY(study);
    QCOMPARE(study->property("Uid").toString(), uId);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(study, &enter);
    QTimer::singleShot(0, f.window.get(), [&f] {
        if (QMenu *menu = f.window->currentStudyMenu()) {
            MainWindowFixture::trigger(menu, QStringLiteral("menuStudyDelete"));
            menu->close();
        }
    });
    emit study->customContextMenuRequested(QPoint());
    QVector<SyElementId> left = host.elementIds();
    std::sort(left.begin(), left.end());
    QCOMPARE(idsText(left), idsText(members));
    QVERIFY(!host.project().data.contains(key + QStringLiteral("_File")));
}

QTEST_MAIN(TestUnfinishedConnectionParts)
#include "tst_unfinishedconnectionparts.moc"
