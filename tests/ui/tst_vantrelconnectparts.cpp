// The parts-connection dialog over a real project record on a simulated-host scene: the rules it
// reads and shows, the edits of both tabs, what Save and "Save as default" store, and the
// highlighting it asks of the host.
#include "foundation/services/Configuration.h"
#include "foundation/services/LogWriter.h"
#include "projectdata/DataProject.h"
#include "support/DisplayScaleSetting.h"
#include "support/FormTestSetup.h"
#include "support/ProjectSandbox.h"
#include "support/TestLanguage.h"
#include "support/WidgetReach.h"
#include "ui/dialogs/VantrelConnectParts.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using PartMap = QMap<QString, QStringList>;

namespace {

// Default part names handed to the dialog; candidates holds the same three plus the plate "Shoe",
// so row 3 of the connectors list is "Shoe".
const QStringList partNames{"A", "B", "C"};
const QStringList candidates{"A", "B", "C", "Shoe"};

// The directory comes from VANTREL_ARTIFACT_DIR, or the system temp directory when that is unset.
// It is created first so that saving a grab into it can succeed.
QString artifactPath(const QString &fileName)
{
    const QString dir = qEnvironmentVariable("VANTREL_ARTIFACT_DIR", QDir::tempPath());
    QDir().mkpath(dir);
    return QDir(dir).filePath(fileName);
}

// Entry texts in row order. The helpers below look rows up by indexOf on this list, so a name that
// is not listed yields row -1.
QStringList texts(const QListWidget *list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

// The names of the checked entries.
QStringList checkedTexts(const QListWidget *list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->checkState() == Qt::Checked)
            names << list->item(i)->text();
    }
    return names;
}

// A scene of beams A (twice), B, C, an unnamed beam, a plate "Shoe" and a support; the beams
// are selected, as the frame studies read the rules for the selection.
struct Fixture {
    // Beams are placed 500 apart along x and all start active. Because "A" is added twice,
    // beams[0] and beams[3] are both A, and beams[4] is the unnamed beam. The attribute-name cache
    // is cleared before Configuration is created on the sandbox's factory, and again in the
    // destructor, so each fixture starts from the same cache state.
    Fixture()
    {
        sandbox.project().language = QStringLiteral("en_US");
        double x = 0.0;
        for (const QString &name : QStringList{"A", "B", "C", "A", ""}) {
            sandbox.scene().beam().from(x, 0, 0).to(x, 1000, 0).section(60, 120).name(name).active().add();
            beams << sandbox.scene().lastId();
            x += 500.0;
        }
        sandbox.scene().plate().from(0, 0, 1200).to(500, 0, 1200).section(200, 10).name(QStringLiteral("Shoe")).add();
        sandbox.scene().support().from(0, 0, -200).to(0, 0, -100).section(100, 100).add();
        Configuration::clearUserAttributeNameCache();
        Configuration::instance(sandbox.factory(), sandbox.path(QStringLiteral("Projects/House_Log.txt")));
        record = sandbox.record(false);
        // The record starts with the plate as its only connector part; tests that need other
        // connectors override this before opening.
        record->setConnectorParts({QStringLiteral("Shoe")});
    }
    // The dialog goes first because it was built on record.get(). Destroying the record before it
    // would leave the dialog holding a pointer to a freed record.
    ~Fixture()
    {
        dialog.reset();
        record.reset();
        Configuration::release();
        Configuration::clearUserAttributeNameCache();
        configureLog(false, false, QString());
    }

    // Writes straight into the project data, so it only affects a dialog opened afterwards. It
    // returns the fixture so that calls can be chained.
    Fixture &store(const QString &key, const QString &value)
    {
        sandbox.project().data.insert(key, value);
        return *this;
    }
    // Replacing the unique_ptr destroys any dialog opened earlier. A test can therefore reopen on
    // the stored result of a previous Save.
    VantrelConnectParts &open(const QStringList &parts = partNames, const QStringList &offered = candidates)
    {
        dialog = std::make_unique<VantrelConnectParts>(nullptr, parts, offered, record.get());
        dialog->show();
        return *dialog;
    }
    template<class T = QWidget> T *child(const QString &name) const { return dialog->findChild<T *>(name); }
    QListWidget *list(const QString &name) const { return child<QListWidget>(name); }
    QListWidget *parts() const { return list(QStringLiteral("listPartsName")); }
    QListWidget *partners() const { return list(QStringLiteral("listPartsCheckedName")); }
    QListWidget *connectors() const { return list(QStringLiteral("listPartsConnection")); }
    void click(const QString &name) const { child<QAbstractButton>(name)->click(); }
    // An unknown part gives row -1, which leaves the parts list with no current row.
    void select(const QString &part) const { parts()->setCurrentRow(texts(parts()).indexOf(part)); }
    void setPartner(const QString &partner, bool on) const
    {
        QListWidgetItem *item = partners()->item(texts(partners()).indexOf(partner));
        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    // Makes row 0 current, then changes the check state of the row found by name, whichever row
    // that is.
    void setConnector(const QString &name, bool on) const
    {
        connectors()->setCurrentRow(0);
        connectors()->item(texts(connectors()).indexOf(name))->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    QString data(const QString &key) const { return sandbox.data(key); }
    // Selects the named beams again, since the dialog's highlighting changed the host's
    // selection.
    void selectBeams()
    {
        // The loop bound leaves out the last id, the unnamed beam. Only beams A, B, C and A are
        // reactivated.
        ISyAPI3DElementIDList *ids = sandbox.factory()->createElementIdList();
        for (int i = 0; i + 1 < beams.size(); ++i)
            ids->append(beams.at(i));
        sandbox.factory()->getVisualizationController()->activateElements(ids);
    }
    SimHost &host() { return sandbox.scene().host(); }

    ProjectSandbox sandbox;
    // Ids in creation order: A, B, C, A, then the unnamed beam.
    QVector<SyElementId> beams;
    std::unique_ptr<DataProject> record;
    std::unique_ptr<VantrelConnectParts> dialog;
};

} // namespace

class TestVantrelConnectParts : public QObject
{
    Q_OBJECT

private slots:
    // English is installed once for every test; buttonTextsFit swaps the language for each of its
    // rows.
    void initTestCase()
    {
        QVERIFY(setUpFormTests());
        QVERIFY(m_language.install(QStringLiteral("en")));
    }

    // Nothing stored (or "INIT" as the part list): both tabs automatic with their list areas
    // off, the record's connectors checked; Save writes the automatic rules.
    void nothingStored_data()
    {
        QTest::addColumn<QString>("partList");
        QTest::addColumn<QStringList>("recordConnectors");
        QTest::addColumn<QStringList>("listedParts");
        QTest::addColumn<QString>("partKey");
        // "INIT" as the part list must behave exactly like no keys at all. In the third row B is
        // one of the record's connectors, so it drops out of both part lists, and the expected
        // per-part value names the three parts instead of "ALL".
        QTest::newRow("no keys") << "" << QStringList{"Shoe"} << partNames << "ALL";
        QTest::newRow("INIT") << "INIT" << QStringList{"Shoe"} << partNames << "ALL";
        QTest::newRow("a part is a connector") << "" << QStringList{"B", "Shoe"} << QStringList{"A", "C"} << "A,B,C";
    }
    void nothingStored()
    {
        QFETCH(QString, partList);
        QFETCH(QStringList, recordConnectors);
        QFETCH(QStringList, listedParts);
        QFETCH(QString, partKey);
        Fixture f;
        // The "no keys" row leaves PART_LIST absent rather than storing an empty string.
        if (!partList.isEmpty())
            f.store(QStringLiteral("PART_LIST"), partList);
        f.record->setConnectorParts(recordConnectors);
        f.open();
        QVERIFY(f.child<QRadioButton>("rb_connect_auto")->isChecked());
        QVERIFY(f.child<QRadioButton>("rb_part_connect_auto")->isChecked());
        QVERIFY(!f.child("main_Algo")->isEnabled());
        QVERIFY(!f.child("main_Connection")->isEnabled());
        QCOMPARE(f.child<QTabWidget>("tabWidget")->currentIndex(), 0);
        QCOMPARE(texts(f.parts()), listedParts);
        QCOMPARE(texts(f.partners()), listedParts);
        // While the rule is automatic the partner entries carry no check state at all, which
        // differs from being unchecked.
        QVERIFY(!f.partners()->item(0)->data(Qt::CheckStateRole).isValid());
        QCOMPARE(checkedTexts(f.connectors()), recordConnectors);
        f.click("pbSave");
        QVERIFY(!f.dialog->isVisible());
        QCOMPARE(f.data("METHOD_LINK"), QStringLiteral("_AUTO"));
        // PART_LIST keeps all three names even when B is a connector and was not listed.
        QCOMPARE(f.data("PART_LIST"), QStringLiteral("A,B,C"));
        for (const QString &part : listedParts)
            QCOMPARE(f.data(part + "_AUTO"), partKey);
        // No B_AUTO key is written when B is a connector.
        QCOMPARE(f.sandbox.project().data.contains(QStringLiteral("B_AUTO")), listedParts.contains("B"));
        QCOMPARE(f.data("CONNECTION_LINK"), QStringLiteral("_AUTO"));
        // The connectors key holds the record's connectors joined by commas, e.g. "B,Shoe" in the
        // third row.
        QCOMPARE(f.data("_AUTO"), recordConnectors.join(','));
    }

    // A part missing from the stored part list joins the explicit lists; markers stay.
    void newPartJoinsExplicitLists()
    {
        Fixture f;
        // C is missing from the stored PART_LIST, and A has the explicit list "B". B's "NONE" is a
        // marker, and C has no key of its own.
        f.store("METHOD_LINK", "_LINK").store("PART_LIST", "A,B").store("A_LINK", "B").store("B_LINK", "NONE");
        f.open();
        QVERIFY(f.child("main_Algo")->isEnabled());
        QCOMPARE(f.parts()->currentRow(), 0);
        QCOMPARE(checkedTexts(f.partners()), (QStringList{"B", "C"}));
        f.select("B");
        QCOMPARE(checkedTexts(f.partners()), QStringList());
        f.select("C");
        QCOMPARE(checkedTexts(f.partners()), partNames);
        f.click("pbSave");
        QCOMPARE(f.data("A_LINK"), QStringLiteral("B,C"));
        QCOMPARE(f.data("B_LINK"), QStringLiteral("NONE"));
        QCOMPARE(f.data("C_LINK"), QStringLiteral("ALL"));
        QCOMPARE(f.data("PART_LIST"), QStringLiteral("A,B,C"));
        // readPartLinkMap reads the rules for the host's selection, which the dialog's
        // highlighting changed. On read, "NONE" becomes an empty list and "ALL" expands to the
        // three names.
        f.selectBeams();
        QCOMPARE(DataProject::readPartLinkMap(f.sandbox.factory()),
                 (PartMap{{"A", {"B", "C"}}, {"B", {}}, {"C", partNames}}));
    }

    // Checking and unchecking partners of the selected part, on partner lists holding "ALL",
    // "NONE" or names; the last partner checked gives "ALL", the last unchecked "NONE".
    void editPartners()
    {
        Fixture f;
        // Partner links are kept on both sides. Unchecking A in C's list also drops C from A's
        // "ALL", so A later shows {A, B}. Checking B for C turns B's "NONE" into {C}.
        f.store("METHOD_LINK", "_LINK").store("PART_LIST", "A,B,C").store("A_LINK", "ALL").store("B_LINK", "NONE")
            .store("C_LINK", "A");
        f.open();
        f.select("C");
        QCOMPARE(checkedTexts(f.partners()), QStringList{"A"});
        f.setPartner("A", false);
        QCOMPARE(checkedTexts(f.partners()), QStringList());
        f.setPartner("B", true);
        f.select("A");
        QCOMPARE(checkedTexts(f.partners()), (QStringList{"A", "B"}));
        f.select("B");
        QCOMPARE(checkedTexts(f.partners()), QStringList{"C"});
        f.select("C");
        f.setPartner("A", true);
        f.setPartner("C", true);
        // Checking A and C here also adds C back to A's list, so C and A both hold every part.
        QCOMPARE(checkedTexts(f.partners()), partNames);
        f.select("A");
        f.setPartner("A", false);
        f.setPartner("B", false);
        f.setPartner("C", false);
        // The partner list's current row ends on C, the last entry toggled, even though setPartner
        // only changes check states.
        QCOMPARE(f.partners()->currentRow(), 2);
        f.click("pbSave");
        // A has no partners left, so it stores "NONE". Unchecking A in A's list also removed A
        // from C's list, leaving "B,C".
        QCOMPARE(f.data("A_LINK"), QStringLiteral("NONE"));
        QCOMPARE(f.data("B_LINK"), QStringLiteral("C"));
        QCOMPARE(f.data("C_LINK"), QStringLiteral("B,C"));
        f.selectBeams();
        QCOMPARE(DataProject::readPartLinkMap(f.sandbox.factory()),
                 (PartMap{{"A", {}}, {"B", {"C"}}, {"C", {"B", "C"}}}));
    }

    // "+ all" and "- all" of the first tab: every partner list takes or loses the part.
    void allAndNonePartners()
    {
        Fixture f;
        f.store("METHOD_LINK", "_LINK").store("PART_LIST", "A,B,C").store("A_LINK", "NONE").store("B_LINK", "A")
            .store("C_LINK", "ALL");
        f.open();
        f.select("B");
        // "+ all" on B also adds B to every other list, so A's "NONE" becomes {B}.
        f.click("pbAll");
        QCOMPARE(checkedTexts(f.partners()), partNames);
        f.select("A");
        QCOMPARE(checkedTexts(f.partners()), QStringList{"B"});
        f.select("C");
        // "- all" on C also removes C from B's list, leaving B with "A,B".
        f.click("pbNone");
        QCOMPARE(checkedTexts(f.partners()), QStringList());
        f.click("pbSave");
        QCOMPARE(f.data("A_LINK"), QStringLiteral("B"));
        QCOMPARE(f.data("B_LINK"), QStringLiteral("A,B"));
        QCOMPARE(f.data("C_LINK"), QStringLiteral("NONE"));
    }

    // Connectors under "_LINK": a checked candidate leaves the first tab, whose lists are read
    // again from the project; the second tab's buttons leave the first tab as it is.
    void connectorsLeaveTheFirstTab()
    {
        Fixture f;
        f.store("METHOD_LINK", "_LINK").store("PART_LIST", "A,B,C").store("A_LINK", "B")
            .store("CONNECTION_LINK", "_LINK").store("_LINK", "Shoe");
        f.open();
        f.select("A");
        // This partner check is not saved; it is lost when the first tab is read again from the
        // project.
        f.setPartner("C", true);
        QCOMPARE(checkedTexts(f.partners()), (QStringList{"B", "C"}));
        f.child<QTabWidget>("tabWidget")->setCurrentIndex(1);
        QVERIFY(f.child("main_Connection")->isEnabled());
        QCOMPARE(checkedTexts(f.connectors()), QStringList{"Shoe"});
        // Checking a part as a connector removes it from the first tab's part list and reloads
        // that tab. A now shows no partners: its unsaved C is gone, and its stored partner B has
        // become a connector.
        f.setConnector("B", true);
        QCOMPARE(texts(f.parts()), (QStringList{"A", "C"}));
        f.select("A");
        QCOMPARE(checkedTexts(f.partners()), QStringList());
        // The "+ all"/"- all" buttons of the second tab change every connector check but leave the
        // parts list as it was after the last single toggle.
        f.click("pbAll_Part");
        QCOMPARE(checkedTexts(f.connectors()), candidates);
        QCOMPARE(texts(f.parts()), (QStringList{"A", "C"}));
        f.click("pbNone_Part");
        QCOMPARE(checkedTexts(f.connectors()), QStringList());
        QCOMPARE(texts(f.parts()), (QStringList{"A", "C"}));
        f.setConnector("A", true);
        f.setConnector("B", true);
        f.setConnector("C", true);
        f.setConnector("Shoe", true);
        // With every candidate checked one by one, no part remains for the first tab.
        QCOMPARE(texts(f.parts()), QStringList());
        f.setConnector("Shoe", false);
        f.click("pbSave");
        QCOMPARE(f.data("_LINK"), QStringLiteral("A,B,C"));
        // Save also gives the record the new connector parts, in candidate order.
        QCOMPARE(f.record->getConnectorParts(), partNames);
        QCOMPARE(DataProject::readConnectionLinks(f.sandbox.factory()), partNames);
    }

    // The stored form of a list against the entries of a list widget.
    void storedForm_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QString>("stored");
        QTest::newRow("every entry") << QStringList{"C", "A", "B"} << "ALL";
        QTest::newRow("same length, one stranger") << QStringList{"A", "B", "Shoe"} << "A,B,Shoe";
        QTest::newRow("empty") << QStringList() << "NONE";
        QTest::newRow("some") << QStringList{"B"} << "B";
        QTest::newRow("marker all") << QStringList{"ALL"} << "ALL";
        QTest::newRow("marker none") << QStringList{"NONE"} << "NONE";
    }
    void storedForm()
    {
        QFETCH(QStringList, list);
        QFETCH(QString, stored);
        QListWidget entries;
        entries.addItems(partNames);
        QCOMPARE(VantrelConnectParts::storedForm(list, entries), stored);
    }

    // "Save as default" shows on the second tab only; it stores the project keys, then the
    // defaults file, which the record reads back.
    void saveAsDefault()
    {
        Fixture f;
        f.store("METHOD_LINK", "_LINK").store("PART_LIST", "A,B,C").store("B_LINK", "C")
            .store("CONNECTION_LINK", "_LINK").store("_LINK", "Shoe,C");
        f.open();
        // The button is hidden on the first tab, shows on the second, and hides again on switching
        // back.
        QVERIFY(f.child("pbSaveAsDefault")->isHidden());
        f.child<QTabWidget>("tabWidget")->setCurrentIndex(1);
        QVERIFY(!f.child("pbSaveAsDefault")->isHidden());
        f.child<QTabWidget>("tabWidget")->setCurrentIndex(0);
        QVERIFY(f.child("pbSaveAsDefault")->isHidden());
        f.child<QTabWidget>("tabWidget")->setCurrentIndex(1);
        f.click("pbSaveAsDefault");
        // After saving as default, the project keys hold the edited values unchanged.
        QCOMPARE(f.data("B_LINK"), QStringLiteral("C"));
        QCOMPARE(f.data("_LINK"), QStringLiteral("Shoe,C"));
        PartMap links;
        QStringList connectors;
        DataProject::loadPartsConnector(f.sandbox.factory(), links, connectors);
        // A has no stored list and so reads as every part; C, without a key, is absent from the
        // map. The connectors keep their stored order, "Shoe" then C.
        QCOMPARE(links, (PartMap{{"A", partNames}, {"B", {"C"}}}));
        QCOMPARE(connectors, (QStringList{"Shoe", "C"}));
    }

    // Highlighting: the visible elements off, exactly the named ones on, then postActivation
    // and refresh; nothing selected activates nothing, an unnamed element never.
    void highlighting()
    {
        Fixture f;
        f.store("METHOD_LINK", "_LINK").store("PART_LIST", "A,B,C").store("CONNECTION_LINK", "_LINK");
        f.open();
        // Clearing the current row makes select("A") a real change, since A is the current row on
        // opening. Clearing the recorder leaves only the calls that this change causes.
        f.parts()->setCurrentItem(nullptr);
        f.host().recorder().clear();
        f.select("A");
        // The visible ids are formatted the way the recorder writes an id list, so the deactivate
        // call can be compared as text.
        const QString visibleIds = QStringLiteral("[%1]").arg([&] {
            QStringList ids;
            const ISyAPI3DElementIDList *visible = f.sandbox.factory()->getElementController()->getVisibleElementIds();
            for (int i = 0; i < visible->count(); ++i)
                ids << QString::number(visible->at(i));
            return ids.join(", ");
        }());
        QStringList view;
        // Only visualization-controller calls are kept, stripped of their class prefix and
        // followed by their arguments.
        for (const SimCall &call : f.host().recorder().calls()) {
            if (call.operation.startsWith(QLatin1String("ISyAPI3DVisualizationController::")))
                view << call.operation.section("::", 1) + ' ' + call.arguments;
        }
        // A's two beams, in creation order.
        const QString aIds = QStringLiteral("[%1, %2]").arg(f.beams.at(0)).arg(f.beams.at(3));
        QCOMPARE(view, (QStringList{"deactivateElements " + visibleIds, "activateElements " + aIds,
                                    "postActivation ", "refresh "}));
        // Row 1 of the partners list is B. B's beam lights up, A's beam stays active, and the
        // unnamed beam stays off.
        f.partners()->setCurrentRow(1);
        QVERIFY(f.host().element(f.beams.at(1))->active);
        QVERIFY(f.host().element(f.beams.at(0))->active);
        QVERIFY(!f.host().element(f.beams.at(4))->active);
        // Switching to the connectors tab leaves every beam inactive.
        f.child<QTabWidget>("tabWidget")->setCurrentIndex(1);
        for (SyElementId id : qAsConst(f.beams))
            QVERIFY(!f.host().element(id)->active);
        // Row 3 is "Shoe", so highlighting it activates the plate.
        f.connectors()->setCurrentRow(3);
        QVERIFY(f.host().element(f.sandbox.scene().id(QStringLiteral("Shoe")))->active);
    }

    // Parts named like the rules' own keys: the keys stay the rules', the parts' lists read as
    // their default.
    void partsNamedLikeControlKeys()
    {
        Fixture f;
        const QStringList names{"A", "CONNECTION", "METHOD"};
        // The keys METHOD_LINK and CONNECTION_LINK belong to the rules, not to the parts named
        // METHOD and CONNECTION. Part METHOD therefore reads as having every partner.
        f.store("METHOD_LINK", "_LINK").store("PART_LIST", "A,CONNECTION,METHOD").store("A_LINK", "METHOD");
        f.open(names, names);
        f.select("METHOD");
        QCOMPARE(checkedTexts(f.partners()), names);
        f.setPartner("A", false);
        f.select("CONNECTION");
        // Unchecking A in METHOD's list and clearing CONNECTION both remove those names from A's
        // stored "METHOD", so A ends with "NONE".
        f.click("pbNone");
        f.click("pbSave");
        QCOMPARE(f.data("METHOD_LINK"), QStringLiteral("_LINK"));
        // CONNECTION_LINK keeps the connectors' rule, here the automatic one, rather than the
        // part's "NONE".
        QCOMPARE(f.data("CONNECTION_LINK"), QStringLiteral("_AUTO"));
        QCOMPARE(f.data("A_LINK"), QStringLiteral("NONE"));
    }

    // A part whose name holds the lists' separator keeps its name in every stored list: it is
    // no new part at the next opening, so the user's unlink holds.
    void partNamedWithTheSeparator()
    {
        Fixture f;
        const QStringList names{"A,B", "C"};
        // No PART_LIST is stored, so both parts are new and C starts with every partner.
        f.store("METHOD_LINK", "_LINK");
        f.open(names, names);
        f.select("C");
        QCOMPARE(checkedTexts(f.partners()), names);
        f.setPartner("A,B", false);
        f.click("pbSave");
        // The comma inside a name is stored escaped with a backslash. The name then survives
        // splitting the list on commas: "A\,B,C" reads back as two parts.
        QCOMPARE(f.data("PART_LIST"), QStringLiteral("A\\,B,C"));
        QCOMPARE(f.data("C_LINK"), QStringLiteral("C"));
        // Unchecking "A,B" in C's list also removed C from the list of "A,B", which keeps only
        // itself.
        QCOMPARE(f.data("A,B_LINK"), QStringLiteral("A\\,B"));

        // Reopening reads the stored lists. Because "A,B" is found in PART_LIST, it is not a new
        // part, and C's list stays {C} instead of regaining it.
        f.open(names, names);
        f.select("C");
        QCOMPARE(checkedTexts(f.partners()), QStringList{"C"});
        f.select("A,B");
        QCOMPARE(checkedTexts(f.partners()), QStringList{"A,B"});
    }

    // Both tabs under "_LINK".
    void renders_data()
    {
        QTest::addColumn<int>("tab");
        QTest::newRow("connection algorithm") << 0;
        QTest::newRow("connectors") << 1;
    }
    void renders()
    {
        QFETCH(int, tab);
        Fixture f;
        f.store("METHOD_LINK", "_LINK").store("PART_LIST", "A,B,C").store("A_LINK", "B")
            .store("CONNECTION_LINK", "_LINK").store("_LINK", "Shoe");
        f.open();
        f.child<QTabWidget>("tabWidget")->setCurrentIndex(tab);
        // Only checks that the screenshot of the chosen tab could be written, one file per tab.
        QVERIFY(f.dialog->grab().save(artifactPath(QStringLiteral("connectparts_%1.png").arg(tab))));
    }

    // Each button as wide as its text needs, at every scale and in the longer languages, and never
    // narrower than the form's: in English at 1.0 the dialog and its buttons keep the form's sizes.
    void buttonTextsFit_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QString>("code");
        // 96 dpi is the 1.0 scale of the row names and 120 dpi is 1.25.
        QTest::newRow("1.0") << 96 << "en";
        QTest::newRow("French") << 96 << "fr";
        QTest::newRow("German") << 96 << "de";
        QTest::newRow("French 1.25") << 120 << "fr";
        QTest::newRow("German 1.25") << 120 << "de";
    }
    void buttonTextsFit()
    {
        QFETCH(int, dpi);
        QFETCH(QString, code);
        // For English the installed translation is removed so the dialog shows its source texts;
        // otherwise the row's language is installed.
        if (code == QLatin1String("en"))
            m_language.remove();
        else
            QVERIFY(m_language.install(code));
        // The scale is set before the fixture so that the dialog is built at that scale.
        const DisplayScaleSetting scale(dpi, code);
        Fixture f;
        f.open();
        QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
        // Retries until no part of the dialog lies off screen, printing whatever does on failure.
        QTRY_VERIFY2(offScreen(f.dialog.get()).isEmpty(), qPrintable(offScreen(f.dialog.get())));
        const struct {
            const char *name;
            int formWidth;
        } buttons[] = {{"pbSave", 90}, {"pbSaveAsDefault", 150}};
        for (const auto &button : buttons) {
            auto *widget = f.child<QPushButton>(QLatin1String(button.name));
            QVERIFY2(textCut(widget).isEmpty(), qPrintable(textCut(widget)));
            // For example, Save as default at 1.25 must be at least qRound(150 × 1.25) = 188
            // pixels wide.
            QVERIFY(widget->width() >= qRound(button.formWidth * scale.factor()));
            if (code == QLatin1String("en") && dpi == 96)
                QCOMPARE(widget->width(), button.formWidth);
        }
        auto *save = f.child<QPushButton>(QStringLiteral("pbSave"));
        QVERIFY2(cutOff(save).isEmpty(), qPrintable(cutOff(save)));
        // "Save as default" shows on the connectors' tab only, within the window fitted before.
        f.child<QTabWidget>(QStringLiteral("tabWidget"))->setCurrentIndex(1);
        // Lets the tab switch and the resulting layout take effect before the newly shown button
        // is measured.
        QCoreApplication::processEvents();
        auto *saveAsDefault = f.child<QPushButton>(QStringLiteral("pbSaveAsDefault"));
        QVERIFY2(cutOff(saveAsDefault).isEmpty(), qPrintable(cutOff(saveAsDefault)));
        f.child<QTabWidget>(QStringLiteral("tabWidget"))->setCurrentIndex(0);
        QCoreApplication::processEvents();
        for (const char *name : {"pbAll", "pbNone", "pbAll_Part", "pbNone_Part"}) {
            auto *widget = f.child<QPushButton>(QLatin1String(name));
            QVERIFY2(textCut(widget).isEmpty(), qPrintable(textCut(widget)));
        }
        // The form's size, higher where the lists' wrapped texts need it: the body shows whole.
        if (code == QLatin1String("en") && dpi == 96) {
            // At English 1.0 the width is exactly the form's 600, while the height may grow past
            // 380 for wrapped list texts.
            QCOMPARE(f.dialog->width(), 600);
            QVERIFY(f.dialog->height() >= 380);
        }
        const QStringList beyond = bodiesBeyondView(f.dialog.get());
        QVERIFY2(beyond.isEmpty(), qPrintable(beyond.join(QLatin1Char('\n'))));
    }

private:
    // The translation installed for the current test; buttonTextsFit replaces it row by row.
    TestLanguage m_language;
};

QTEST_MAIN(TestVantrelConnectParts)
#include "tst_vantrelconnectparts.moc"
