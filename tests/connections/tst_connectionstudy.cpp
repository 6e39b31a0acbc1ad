// The connection study base over the simulated host: the names and entries of a connection, the
// tagging of its members, the re-trim of member 1, the stored document kept while parts exist
// (hidden ones too), deleting and detaching a connection, the property tables of two members,
// and the frame of the program's result document with its haunch rule.

#include "catalogue/SteelSectionCatalogue.h"
#include "connections/EskolBoxStudyConnect.h"
#include "eskol/EskolBoxProject.h"
#include "eskolsim/SimEskolConnectionDesign.h"
#include "foundation/host/ElementPicking.h"
#include "foundation/host/HostText.h"
#include "model/HostControllers.h"
#include "model/PropertyWriters.h"
#include "foundation/services/Configuration.h"
#include "foundation/services/Latin1XmlFile.h"
#include "foundation/vocabulary/CTranslate.h"
#include "projectdata/DataProject.h"
#include "simhost/SimHost.h"
#include "support/FileContent.h"
#include "support/MessageBoxAnswers.h"
#include "support/SceneBuilder.h"
#include "support/SceneElementBuilder.h"
#include "support/SessionSandbox.h"
#include "support/WindowsSandbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

#include <cmath>

// Registering HostXYZ lets thicknesses_data carry member 1's start point as a column.
Q_DECLARE_METATYPE(HostXYZ)

namespace {

// The smallest connection study: a steel one whose document holds the joint angle, the bolt-row
// pitches, the haunches and the profile of member 1.
class TestConnection : public EskolBoxStudyConnect
{
public:
    // The "no name" row of namesAndEntries expects a label beginning with "Joint", the text passed
    // here.
    explicit TestConnection(EskolBoxProject *project = nullptr)
        : EskolBoxStudyConnect(project, 30, 0, QStringLiteral("Joint"), QString(), QString(), QString())
    {
    }
    // updateStudy succeeds without picking, and the document and properties hooks return empty
    // text; RoadConnection overrides these for the full pass.
    bool updateStudy(bool *) override { return true; }
    QString applyConnectionDocument(XmlDocument &, bool) override { return QString(); }
    QString readStudyXProperties(const QString &) override { return QString(); }
    bool isSteelConnection() const override { return true; }
    // Reading goes through the base's readResultDocument, which drives the protected hooks below;
    // the tests read their results from the public fields.
    bool parseConnectionDocument(XmlDocument &document, bool check) override
    {
        return readResultDocument(document, check);
    }
    // m_connectFlag marks a redo pass: setJointMembers then keeps the existing UId, and
    // RoadConnection skips createPieces.
    void setRedo(bool redo) { m_connectFlag = redo; }
    void setJointAngle(double angle) { m_jointAngle = angle; }
    void setCatalogueProfile(const QString &profile) { m_member1.catalogueProfile = profile; }

    // What the last document read held, with lengths in millimetres, for the tests to inspect.
    QList<double> pitches;
    double upper = 0.0;
    double lower = 0.0;
    bool upperHaunch = false;
    bool lowerHaunch = false;
    double angle = 0.0;
    QString profile;

protected:
    // Called at each InternalDimensions block, so only the pitches of the last block remain:
    // pitchesOfTheLastDimensions expects 90 and 94 and drops the earlier 200.
    void startDimensions() override { pitches.clear(); }
    // Document lengths are in metres and are kept in millimetres: 0.09 becomes 90. Returning false
    // marks the name as untracked, which the base logs as "dProp <name> Not tracked".
    bool readDimension(const QString &name, const QString &text) override
    {
        // contains() rather than equality, so "Bolt_p1_1", "Bolt_p1_2" and "Bolt_p11" all count as
        // pitches, in document order.
        if (name.contains(QLatin1String("Bolt_p1")))
            pitches << text.toDouble() * 1000.0;
        else if (name == QLatin1String("B_Angle"))
            angle = text.toDouble();
        else if (name == QLatin1String("Lju"))
            upper = text.toDouble() * 1000.0;
        else if (name == QLatin1String("Ljd"))
            lower = text.toDouble() * 1000.0;
        else if (name == QLatin1String("Up_Type"))
            upperHaunch = text == QLatin1String("Haunch");
        else if (name == QLatin1String("Dn_Type"))
            lowerHaunch = text == QLatin1String("Haunch");
        else
            return false;
        // Returning true marks the name as tracked, so no "Not tracked" message is logged for it.
        return true;
    }
    // Only the section table with Id 1 gives the profile name that documentFitsMembers compares
    // with member 1.
    void readSectionTable(const QString &id, const QString &, const QString &name) override
    {
        if (id == QLatin1String("1"))
            profile = name;
    }
    // The base rule may replace upper and lower; for example, an older program with a working copy
    // holding 0.4 turns an upper length of 50 mm into 400 mm.
    void finishDocument() override { applyHaunchRule(upper, lower, upperHaunch, lowerHaunch); }
    // Angle tolerance 0.01: a document angle of 0.005 fits a joint angle of 0, and 0.02 does not.
    // The profile must match character for character.
    bool documentFitsMembers() const override
    {
        return std::abs(angle - m_jointAngle) <= 0.01 && profile == m_member1.catalogueProfile;
    }
    // The angle is taken over only here, so a refused document leaves jointAngle() at its previous
    // value, 0 in documentFrame.
    void acceptDocument() override { m_jointAngle = angle; }
};

// The test's connection study on the study road: the user picks two members; a program document
// that fits them is stored under their key with one 15 mm plate between them, whose entry tells
// the joint lies at the end of member 1, and the members carry the study.
class RoadConnection : public TestConnection
{
public:
    using TestConnection::TestConnection;

    // One pass of the road: pick, set the members, send them on the first pass, reload what is
    // stored, then re-trim member 1.
    bool updateStudy(bool *cancelled) override
    {
        // Both bounds are 2, so the user must pick exactly two elements; cancelling or any other
        // count ends the pass with false.
        const ISyAPI3DElementIDList *picked = promptSelectElements(hostControllers().factory, QStringLiteral("Select the members."),
                                                                   m_logView, cancelled, 2, 2, false, nullptr);
        if (*cancelled || picked->count() != 2)
            return false;
        // The pick order sets member 1 and member 2; the host key names the lower id first.
        setJointMembers(picked->at(0), picked->at(1), QStringLiteral(" par platine"));
        // The first pass sends the members (their catalogue profiles come with their tables).
        if (!m_connectFlag && !createPieces(picked))
            return false;
        // On a redo no pieces are sent, so the catalogue profile comes from the host profile name:
        // "HEA 200" maps to "HE 200 A", the name the program's documents use, and any other name,
        // such as "IPE 300", passes through unchanged.
        if (m_connectFlag)
            m_member1.catalogueProfile = m_member1.profileName == QLatin1String("HEA 200") ? QStringLiteral("HE 200 A") : m_member1.profileName;
        // True only while parts tagged with this key still exist; otherwise the stored document is
        // dropped.
        m_storedDocumentLoaded = reloadStoredDocument();
        // Member 1 is moved according to the entry under the bare key; applyConnectionDocument
        // undoes this if the document is refused.
        retrimJointMembers();
        return true;
    }
    // Only the joint angle is written, under the name "B_Angle", which readDimension reads back.
    bool writeBodyConstructionStudy(XmlDocument &document, XmlElement &parent) override
    {
        XmlElement construction = document.createElement(QStringLiteral("Construction"));
        parent.appendChild(construction);
        writeDoubleProp(document, construction, QStringLiteral("B_Angle"), m_jointAngle);
        return true;
    }
    // An unreadable or malformed file gives empty text with nothing applied.
    QString readStudyXProperties(const QString &path) override
    {
        QFile file(path);
        XmlDocument document;
        if (!file.open(QIODevice::ReadOnly) || !parseXml(file.readAll(), document))
            return QString();
        return applyConnectionDocument(document, true);
    }
    QString applyConnectionDocument(XmlDocument &document, bool redo) override
    {
        // With check set, a document that does not fit the members shows the conflict box and is
        // refused.
        if (!parseConnectionDocument(document, true)) {
            // Reverting the host's last change undoes the re-trim; the flag is cleared so the same
            // change is not reverted twice. roadThroughTheProgram checks that beam 9 is back at
            // 2015.
            if (m_membersRetrimmed) {
                hostControllers().elements->revertLastChange();
                m_membersRetrimmed = false;
            }
            return QString();
        }
        const HostControllers &host = hostControllers();
        // The document and both member ids are stored under the key before the parts are replaced.
        storeConnectionInHost(document);
        // Removing the parts of this key first leaves exactly one plate per key after each pass.
        deleteHostParts(false);
        // The plate is 15 mm thick, the 15 in the entry written below.
        const SyElementId plate = host.elements->createRectangularBeam(200, 300, 15, {0, 0, 0}, {1, 0, 0}, {0, 0, 1});
        // The plate is tagged with the host key in the connect attribute; this tag is what the
        // tests count as a part.
        host.attributes->setUserAttribute(host.factory->toElementIdList(plate), configuration()->connectAttribute(),
                                          hostChars(hostKey()));
        // "False_True_15" under the bare key is read by the next re-trim of this key: member 1's
        // end is extended by 15 mm.
        host.utility->setProjectData(hostChars(hostKey()), hostChars(QStringLiteral("False_True_15")));
        ISyAPI3DElementIDList *members = host.factory->toElementIdList(m_member1.elementId);
        members->append(m_member2.elementId);
        // Both members carry the study's UId in the studies attribute.
        tagHostElements(members);
        // "REDO_ASS" is returned only when a redo is asked for; the road test expects it from
        // createStudy and from each accepted redo.
        return redo ? QStringLiteral("REDO_ASS") : QString();
    }
};

// Documents are read only with this root element and a Type of "SJntBEPB"; documentFrame refuses
// another root or type.
QByteArray resultDocument(const QByteArray &body, const QByteArray &type = "SJntBEPB")
{
    return "<VizarudAveRevir Type=\"" + type + "\">" + body + "</VizarudAveRevir>";
}

// Sets up a sandboxed host: project paths, a scene and the configuration singleton. The destructor
// clears the two process-wide settings the constructor made.
struct Host
{
    WindowsSandbox sandbox;
    SceneBuilder scene;
    Configuration *configuration = nullptr;

    Host()
    {
        // The installation and project paths sit inside the sandbox, so no real files are touched.
        scene.host().project().installationDirectory = sandbox.path(QStringLiteral("Profile/"));
        scene.host().project().currentFilePath = sandbox.path(QStringLiteral("Projects/House.3d"));
        // The project folder must exist before the configuration opens its log file there.
        QDir().mkpath(sandbox.path(QStringLiteral("Projects")));
        configuration = Configuration::instance(scene.factory(), sandbox.path(QStringLiteral("Projects/House_Log.txt")));
        // The session factory is static; it is reset in the destructor so later tests do not reach
        // this scene after it is gone.
        EskolBoxStudy::setSessionHostFactory(scene.factory());
    }
    ~Host()
    {
        EskolBoxStudy::setSessionHostFactory(nullptr);
        Configuration::release();
    }
    SimElement &element(SyElementId id) { return *scene.host().element(id); }
    // Project data under that key, empty when absent; hasData tells an absent key from an empty
    // value.
    QString data(const QString &key) const { return scene.host().project().data.value(key); }
    bool hasData(const QString &key) const { return scene.host().project().data.contains(key); }
    ISyAPI3DElementIDList *list(const QVector<SyElementId> &ids) const
    {
        ISyAPI3DElementIDList *elements = scene.factory()->createElementIdList();
        for (SyElementId id : ids)
            elements->append(id);
        return elements;
    }
    // A part of the connection of that key.
    SyElementId addPart(const QString &key, bool hidden)
    {
        // A short beam tagged with the key in the connect attribute; its position does not matter
        // to the tests.
        SceneElementBuilder part = scene.beam().from(0, 500, 0).to(10, 500, 0).section(10, 10)
                                       .attribute(configuration->connectAttribute(), key);
        if (hidden)
            part.hidden();
        return part.addId();
    }
};

} // namespace

class TestConnectionStudy : public QObject
{
    Q_OBJECT

private slots:
    void namesAndEntries_data();
    void namesAndEntries();
    void redoKeepsTheUId();
    void thicknesses_data();
    void thicknesses();
    void tagging_data();
    void tagging();
    void retrim_data();
    void retrim();
    void storedDocumentLivesWithTheParts_data();
    void storedDocumentLivesWithTheParts();
    void deleteAndDetach();
    void propertyTables();
    void documentFrame_data();
    void documentFrame();
    void pitchesOfTheLastDimensions();
    void haunchRule_data();
    void haunchRule();
    void roadThroughTheProgram();
};

void TestConnectionStudy::namesAndEntries_data()
{
    // quint64 columns so an id beyond 32 bits can be given.
    QTest::addColumn<quint64>("first");
    QTest::addColumn<quint64>("second");
    QTest::addColumn<QString>("secondName");
    QTest::addColumn<QString>("uId");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("label");
    // The key and UId name the lower id first (3_5 in both orders), while the label keeps the pick
    // order, as in "(5-3)".
    QTest::newRow("picked 5 then 3") << quint64(5) << quint64(3) << "Poteau" << "SJntBEPB_3_5" << "3_5"
                                     << "Poutre-Poteau par platine (5-3)";
    QTest::newRow("picked 3 then 5") << quint64(3) << quint64(5) << "Poutre" << "SJntBEPB_3_5" << "3_5"
                                     << "Poteau-Poutre par platine (3-5)";
    // The same member picked twice gives one name and one id in the label.
    QTest::newRow("picked twice") << quint64(5) << quint64(5) << "Poutre" << "SJntBEPB_5_5" << "5_5"
                                  << "Poutre par platine (5)";
    QTest::newRow("no name") << quint64(5) << quint64(3) << "" << "SJntBEPB_3_5" << "3_5"
                             << "Joint par platine (5-3)";
    // Ids are written in full decimal, with no truncation to 32 bits.
    QTest::newRow("beyond 32 bits") << quint64(5) << quint64(5000000000ULL) << "Poteau" << "SJntBEPB_5_5000000000"
                                    << "5_5000000000" << "Poutre-Poteau par platine (5-5000000000)";
}

void TestConnectionStudy::namesAndEntries()
{
    QFETCH(quint64, first);
    QFETCH(quint64, second);
    QFETCH(QString, secondName);
    QFETCH(QString, key);
    Host host;
    host.scene.beam().id(5).name(QStringLiteral("Poutre")).from(0, 0, 0).to(1000, 0, 0).section(100, 200).add();
    host.scene.beam().id(3).name(QStringLiteral("Poteau")).from(0, 0, -1000).to(0, 0, 1000).section(120, 240).add();
    host.scene.beam().id(5000000000ULL).name(QStringLiteral("Poteau")).from(0, 1000, 0).to(0, 1000, 500).section(120, 240).add();
    // When both picks are the same element, its name stays "Poutre".
    if (first != second)
        host.element(second).name = secondName;

    TestConnection study;
    QVERIFY(study.setJointMembers(first, second, QStringLiteral(" par platine")));
    // QTEST compares with the row's "uId" column without a QFETCH.
    QTEST(study.uId(), "uId");
    QCOMPARE(study.hostKey(), key);
    QTEST(study.label(), "label");
    QCOMPARE(study.id(), first);
    QCOMPARE(study.member1().elementId, first);
    QCOMPARE(study.member2().elementId, second);
    // Member 1's height is its section height: 200 for beam 5, 240 for beam 3.
    QCOMPARE(study.member1().height, first == 5 ? 200.0 : 240.0);

    // The document and member ids go under the key with the suffixes "_File", "_Beam1" and
    // "_Beam2".
    QVERIFY(study.storeConnectionInHost(QStringLiteral("<VizarudAveRevir/>")));
    QCOMPARE(host.data(key + QStringLiteral("_File")), QStringLiteral("<VizarudAveRevir/>"));
    QCOMPARE(host.data(key + QStringLiteral("_Beam1")), QString::number(first));
    QCOMPARE(host.data(key + QStringLiteral("_Beam2")), QString::number(second));
    // The ids read back whole, beyond 32 bits too.
    TestConnection restored;
    restored.setHostKey(key);
    XmlDocument document;
    // A new study given only the key reads the members back from the "_Beam" entries.
    restored.restoreMembersFromHost(document);
    QCOMPARE(restored.member1().elementId, first);
    QCOMPARE(restored.member2().elementId, second);
}

void TestConnectionStudy::redoKeepsTheUId()
{
    Host host;
    host.scene.beam().id(5).from(0, 0, 0).to(1000, 0, 0).section(100, 200).add();
    host.scene.beam().id(3).from(0, 0, -1000).to(0, 0, 1000).section(120, 240).add();
    host.scene.beam().id(8).from(0, 3000, 0).to(1000, 3000, 0).section(100, 200).add();
    TestConnection study;
    study.setJointMembers(5, 3, QString());
    // A UId that already ends in "_0" must come through the redo intact.
    study.setUId(study.uId() + QStringLiteral("_0"));
    // The next pair of the series shares the study, under a key of its own.
    study.setRedo(true);
    // The new pair 8 and 3 gets the key "3_8", lower id first, while the UId still names 3_5.
    study.setJointMembers(8, 3, QString());
    QCOMPARE(study.uId(), QStringLiteral("SJntBEPB_3_5_0"));
    QCOMPARE(study.hostKey(), QStringLiteral("3_8"));
}

void TestConnectionStudy::thicknesses_data()
{
    QTest::addColumn<double>("flange"); // of member 1's I section, 0 for a solid one
    QTest::addColumn<double>("web");
    QTest::addColumn<HostXYZ>("start"); // of member 1, along x
    QTest::newRow("I section") << 10.0 << 6.5 << HostXYZ{0, 0, 0};
    QTest::newRow("I section away from the origin") << 14.0 << 8.0 << HostXYZ{2500, -300, 1200};
    QTest::newRow("solid section") << 0.0 << 0.0 << HostXYZ{0, 0, 0};
}

void TestConnectionStudy::thicknesses()
{
    QFETCH(double, flange);
    QFETCH(double, web);
    QFETCH(HostXYZ, start);
    Host host;
    // Flange and web thickness 0 gives a solid section.
    host.scene.beam().id(5).from(start).to(start.x + 1000, start.y, start.z).section(200, 300).thicknesses(flange, web).add();
    host.scene.beam().id(3).from(0, 0, -1000).to(0, 0, 1000).section(120, 240).thicknesses(9.0, 5.5).add();
    // Counted before measuring, to show that the temporary elements are removed afterwards.
    const int elements = host.scene.factory()->getElementController()->getAllElementIds()->count();
    TestConnection study;
    study.setJointMembers(5, 3, QString());
    QCOMPARE(study.member1().flangeThickness, flange);
    QCOMPARE(study.member1().webThickness, web);
    QCOMPARE(study.member2().flangeThickness, 9.0);
    QCOMPARE(study.member2().webThickness, 5.5);
    // The temporary elements are gone, inside one model change that is ended.
    QCOMPARE(host.scene.factory()->getElementController()->getAllElementIds()->count(), elements);
    QCOMPARE(host.scene.host().recorder().count(QStringLiteral("beginModelChange")), 1);
    QCOMPARE(host.scene.host().recorder().count(QStringLiteral("endModelChange")), 1);
    QCOMPARE(host.scene.host().openModelChanges(), 0);
    // Measuring leaves member 1 where it was.
    QCOMPARE(host.element(5).start.x, start.x);
}

void TestConnectionStudy::tagging_data()
{
    QTest::addColumn<bool>("tag"); // else untag
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("written");
    const QString uId = QStringLiteral("SJntBEPB_3_5_0");
    // Tagging appends the UId to the semicolon-separated list and drops empty entries: "A;;B"
    // becomes "A;B;" followed by the UId.
    QTest::newRow("tag, empty entries") << true << "A;;B" << "A;B;" + uId << true;
    QTest::newRow("tag, nothing yet") << true << "" << uId << true;
    // Already tagged: nothing is written to the host at all.
    QTest::newRow("tag again") << true << "A;" + uId << "A;" + uId << false;
    // Untagging removes every occurrence of the UId, and also clears the connect attribute.
    QTest::newRow("untag, the UId twice") << false << uId + ";B;" + uId << "B" << true;
    // Untagging writes the attribute even when the UId was not there.
    QTest::newRow("untag, not tagged") << false << "B" << "B" << true;
}

void TestConnectionStudy::tagging()
{
    QFETCH(bool, tag);
    QFETCH(QString, before);
    QFETCH(bool, written);
    Host host;
    const int studies = host.configuration->exportIdAttribute();
    const int connect = host.configuration->connectAttribute();
    host.scene.beam().id(5).from(0, 0, 0).to(1000, 0, 0).section(100, 200).attribute(studies, before)
        .attribute(connect, QStringLiteral("3_5")).add();
    TestConnection study;
    study.setUId(QStringLiteral("SJntBEPB_3_5_0"));
    // Cleared so only the writes made by this call are counted.
    host.scene.host().recorder().clear();
    const int count = tag ? study.tagHostElements(host.list({5})) : study.untagHostElements(host.list({5}));
    QCOMPARE(count, 1);
    QTEST(host.element(5).userAttributes.value(studies), "after");
    QCOMPARE(host.element(5).userAttributes.value(connect), tag ? QStringLiteral("3_5") : QString());
    QCOMPARE(host.scene.host().recorder().count(QStringLiteral("setUserAttribute")) > 0, written);
    // An empty list tags or untags nothing and returns 0.
    QCOMPARE(tag ? study.tagHostElements(host.list({})) : study.untagHostElements(host.list({})), 0);
}

void TestConnectionStudy::retrim_data()
{
    QTest::addColumn<QString>("entry");     // under the host key alone
    QTest::addColumn<double>("otherStart"); // member 2 runs along x from here, 1000 mm long
    QTest::addColumn<double>("start");      // member 1's start and end x afterwards
    QTest::addColumn<double>("end");
    QTest::addColumn<bool>("touching");
    // "False_True_15" extends member 1's end by 15 mm, 1000 to 1015, to meet member 2, which
    // starts at 1015.
    QTest::newRow("joint at the end") << "False_True_15" << 1015.0 << 0.0 << 1015.0 << true;
    // "True_False_15" moves member 1's start back 15 mm, to -15, where member 2 ends.
    QTest::newRow("joint at the start") << "True_False_15" << -1015.0 << -15.0 << 1000.0 << true;
    // Members that already touch at 1000 are left as they are and still count as touching.
    QTest::newRow("members touch") << "False_True_15" << 1000.0 << 0.0 << 1000.0 << true;
    // An entry with two or four parts, or no entry at all, leaves member 1 unchanged and returns
    // false.
    QTest::newRow("two parts") << "True_15" << 1015.0 << 0.0 << 1000.0 << false;
    QTest::newRow("four parts") << "False_True_15_2" << 1015.0 << 0.0 << 1000.0 << false;
    QTest::newRow("no entry") << "" << 1015.0 << 0.0 << 1000.0 << false;
}

void TestConnectionStudy::retrim()
{
    QFETCH(QString, entry);
    QFETCH(double, otherStart);
    QFETCH(double, end);
    Host host;
    host.scene.beam().id(5).from(0, 0, 0).to(1000, 0, 0).section(100, 200).add();
    host.scene.beam().id(3).from(otherStart, 0, 0).to(otherStart + 1000, 0, 0).section(100, 200).add();
    if (!entry.isEmpty())
        host.scene.host().project().data[QStringLiteral("3_5")] = entry;
    TestConnection study;
    study.setJointMembers(5, 3, QString());
    // The result says whether the members touch after the re-trim.
    QTEST(study.retrimJointMembers(), "touching");
    QTEST(host.element(5).start.x, "start");
    QCOMPARE(host.element(5).end.x, end);
    const bool moved = study.membersRetrimmed();
    // membersRetrimmed() is true exactly when member 1 was moved.
    QCOMPARE(moved, host.element(5).start.x != 0.0 || end != 1000.0);
    // A refused document puts the member back.
    if (moved) {
        // The re-trim is a single host change, so one revert restores both ends.
        host.scene.factory()->getElementController()->revertLastChange();
        QCOMPARE(host.element(5).start.x, 0.0);
        QCOMPARE(host.element(5).end.x, 1000.0);
    }
}

void TestConnectionStudy::storedDocumentLivesWithTheParts_data()
{
    QTest::addColumn<int>("parts"); // 0 none, 1 visible, 2 hidden
    QTest::addColumn<bool>("kept");
    QTest::newRow("visible part") << 1 << true;
    QTest::newRow("hidden part") << 2 << true;
    QTest::newRow("parts deleted") << 0 << false;
}

void TestConnectionStudy::storedDocumentLivesWithTheParts()
{
    QFETCH(int, parts);
    QFETCH(bool, kept);
    Host host;
    // parts == 2 adds the part hidden.
    if (parts > 0)
        host.addPart(QStringLiteral("3_5"), parts == 2);
    // A part of another key, which must not keep the 3_5 document alive.
    host.addPart(QStringLiteral("3_8"), false);
    host.scene.host().project().data[QStringLiteral("3_5_File")] = QString::fromLatin1(resultDocument("<InternalDimensions/>"));
    TestConnection study;
    study.setHostKey(QStringLiteral("3_5"));
    // With no part of 3_5, reading returns empty text and removes the stored "_File" entry.
    QCOMPARE(study.readStoredDocument(), kept ? QString::fromLatin1(resultDocument("<InternalDimensions/>")) : QString());
    QCOMPARE(host.hasData(QStringLiteral("3_5_File")), kept);
    // Reloading succeeds only while the document is kept.
    QCOMPARE(study.reloadStoredDocument(), kept);
}

void TestConnectionStudy::deleteAndDetach()
{
    Host host;
    host.scene.beam().id(5).from(0, 0, 0).to(1000, 0, 0).section(100, 200).attribute(host.configuration->exportIdAttribute(), QStringLiteral("SJntBEPB_3_5_0")).add();
    host.scene.beam().id(3).from(1000, 0, 0).to(2000, 0, 0).section(100, 200).add();
    const SyElementId visible = host.addPart(QStringLiteral("3_5"), false);
    const SyElementId hidden = host.addPart(QStringLiteral("3_5"), true);
    const SyElementId other = host.addPart(QStringLiteral("3_8"), false);
    TestConnection study;
    study.setJointMembers(5, 3, QString());
    study.setUId(QStringLiteral("SJntBEPB_3_5_0"));
    study.storeConnectionInHost(QStringLiteral("<VizarudAveRevir/>"));

    XmlDocument document;
    // Detaching removes the three data entries and member 5's UId, but leaves the parts in place.
    QVERIFY(study.detachFromHost(host.list({5})));
    for (const char *suffix : {"_File", "_Beam1", "_Beam2"})
        QVERIFY(!host.hasData(QStringLiteral("3_5") + QLatin1String(suffix)));
    QCOMPARE(host.element(5).userAttributes.value(host.configuration->exportIdAttribute()), QString());
    QVERIFY(host.scene.host().contains(visible));

    // Stored again because detaching removed the entries.
    study.storeConnectionInHost(QStringLiteral("<VizarudAveRevir/>"));
    // Deleting removes the visible and the hidden parts of 3_5 in a single deletePartElements call
    // and leaves the 3_8 part.
    QVERIFY(study.deleteFromHost(document));
    QVERIFY(!host.scene.host().contains(visible));
    QVERIFY(!host.scene.host().contains(hidden));
    QVERIFY(host.scene.host().contains(other));
    QCOMPARE(host.scene.host().recorder().count(QStringLiteral("deletePartElements")), 1);
    for (const char *suffix : {"_File", "_Beam1", "_Beam2"})
        QVERIFY(!host.hasData(QStringLiteral("3_5") + QLatin1String(suffix)));
    // Nothing left to delete.
    QVERIFY(!study.deleteHostParts(true));
}

void TestConnectionStudy::propertyTables()
{
    Host host;
    host.scene.profile(QStringLiteral("HEA 200")).id(5).from(0, 0, 0).to(1000, 0, 0).section(200, 190).add();
    host.scene.profile(QStringLiteral("IPE 300")).id(3).from(1000, 0, -1000).to(1000, 0, 1000).section(150, 300).add();
    // The section map and the catalogue must load before any table can be written.
    QVERIFY(loadSteelSectionMap());
    SteelSectionList catalogue;
    QVERIFY(loadSteelSections(catalogue));
    TestConnection study;
    study.setJointMembers(5, 3, QString());
    // Sending the pieces gives both members their catalogue profiles and grades.
    QVERIFY(study.createPieces(host.list({5, 3})));
    study.setSteelSections(catalogue);
    QVERIFY(!study.steelProfileUnknown());

    XmlDocument document;
    XmlElement root = document.createElement(QStringLiteral("VizarudAveRevir"));
    document.appendChild(root);
    // The return value is false here; the tables are still written, as the expected text shows.
    QVERIFY(!study.writePropTables(document, root));
    QVERIFY(study.writePropMapSet(document, root));
    // Written with an indent of one space, as the expected text is laid out.
    const QByteArray written = latin1XmlBytes(document, 1);
    // Ids run per member, section first and then material: member 1 gets tables 1 and 2, member 2
    // gets 3 and 4, and each map ties a member to its two tables. The host profile "HEA 200" is
    // written as "HE 200 A" in library table "HEA".
    const QByteArray expected =
        "<VizarudAveRevir>\n"
        " <PropTable Id=\"1\" Type=\"Section\">\n"
        "  <iProp Name=\"SectionType\">11</iProp>\n"
        "  <sProp Name=\"DefinitionType\">Library</sProp>\n"
        "  <sProp Name=\"LibraryTable\">HEA</sProp>\n"
        "  <sProp Name=\"UniqueId\">HE 200 A</sProp>\n"
        " </PropTable>\n"
        " <PropTable Id=\"2\" Type=\"Material\">\n"
        "  <sProp Name=\"DefinitionType\">Library</sProp>\n"
        "  <sProp Name=\"MaterialType\">Steel</sProp>\n"
        "  <sProp Name=\"LibraryTable\">STEEL_EN10025</sProp>\n"
        "  <sProp Name=\"UniqueId\">S 355</sProp>\n"
        " </PropTable>\n"
        " <PropTable Id=\"3\" Type=\"Section\">\n"
        "  <iProp Name=\"SectionType\">11</iProp>\n"
        "  <sProp Name=\"DefinitionType\">Library</sProp>\n"
        "  <sProp Name=\"LibraryTable\">IPE</sProp>\n"
        "  <sProp Name=\"UniqueId\">IPE 300</sProp>\n"
        " </PropTable>\n"
        " <PropTable Id=\"4\" Type=\"Material\">\n"
        "  <sProp Name=\"DefinitionType\">Library</sProp>\n"
        "  <sProp Name=\"MaterialType\">Steel</sProp>\n"
        "  <sProp Name=\"LibraryTable\">STEEL_EN10025</sProp>\n"
        "  <sProp Name=\"UniqueId\">S 355</sProp>\n"
        " </PropTable>\n"
        " <PropMapSet Id=\"1\" Name=\"SJntBEPB\">\n"
        "  <map>\n"
        "   <IdObject Type=\"Member\">1</IdObject>\n"
        "   <IdTable>1</IdTable>\n"
        "   <IdTable>2</IdTable>\n"
        "  </map>\n"
        "  <map>\n"
        "   <IdObject Type=\"Member\">2</IdObject>\n"
        "   <IdTable>3</IdTable>\n"
        "   <IdTable>4</IdTable>\n"
        "  </map>\n"
        " </PropMapSet>\n"
        "</VizarudAveRevir>\n";
    // endsWith rather than equality, so any text written before the root element is not compared.
    QVERIFY2(written.endsWith(expected), written.constData());
    // Member 1 keeps the catalogue name that its table carries.
    QCOMPARE(study.member1().catalogueProfile, QStringLiteral("HE 200 A"));
}

void TestConnectionStudy::documentFrame_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<bool>("check");
    QTest::addColumn<bool>("read");
    QTest::addColumn<bool>("conflict"); // the conflict box was shown
    // Fits: angle 0.005 is within 0.01 of 0, and member 1's table names "HE 200 A".
    const QByteArray fits = resultDocument("<InternalDimensions><dProp Name=\"B_Angle\">0.005</dProp></InternalDimensions>"
                                           "<PropTable Id=\"1\" Type=\"Section\"><sProp Name=\"Family\">HEA</sProp>"
                                           "<sProp Name=\"Name\">HE 200 A</sProp></PropTable>");
    const QByteArray turned = resultDocument("<InternalDimensions><dProp Name=\"B_Angle\">0.02</dProp></InternalDimensions>"
                                             "<PropTable Id=\"1\" Type=\"Section\"><sProp Name=\"Name\">HE 200 A</sProp></PropTable>");
    QTest::newRow("fits") << fits << true << true << false;
    // A mismatch shows the conflict box only when check is set.
    QTest::newRow("angle beyond the tolerance") << turned << true << false << true;
    // Read unchecked, the same document is taken over.
    QTest::newRow("angle beyond, unchecked") << turned << false << true << false;
    QTest::newRow("other profile") << QByteArray(fits).replace("HE 200 A", "HE 220 A") << true << false << true;
    // A wrong type, a wrong root or no InternalDimensions is refused without any box.
    QTest::newRow("other study type") << resultDocument("<InternalDimensions/>", "SJntBEPC") << false << false << false;
    QTest::newRow("other root") << QByteArray("<Other Type=\"SJntBEPB\"><InternalDimensions/></Other>") << false << false << false;
    QTest::newRow("no InternalDimensions") << resultDocument("<PropTable Type=\"Section\"/>") << false << false << false;
}

void TestConnectionStudy::documentFrame()
{
    QFETCH(QByteArray, document);
    QFETCH(bool, check);
    QFETCH(bool, read);
    QFETCH(bool, conflict);
    Host host;
    // Records the message boxes instead of showing them.
    MessageBoxAnswers boxes;
    TestConnection study;
    // The profile that the document's table 1 must name.
    study.setCatalogueProfile(QStringLiteral("HE 200 A"));
    XmlDocument parsed;
    QVERIFY(parseXml(document, parsed));
    QCOMPARE(study.parseConnectionDocument(parsed, check), read);
    QCOMPARE(boxes.asked().size(), conflict ? 1 : 0);
    if (conflict) {
        QCOMPARE(boxes.last().title, CTranslate::instance()->conflictingConnectorTitle);
        QCOMPARE(boxes.last().text, CTranslate::instance()->profilesDifferInSylvorAndEskol);
        QCOMPARE(boxes.last().buttons, int(QMessageBox::Ok));
    }
    // Only a document taken over sets the joint angle.
    QCOMPARE(study.jointAngle(), read ? study.angle : 0.0);
}

void TestConnectionStudy::pitchesOfTheLastDimensions()
{
    Host host;
    TestConnection study;
    XmlDocument document;
    QVERIFY(parseXml(resultDocument("<InternalDimensions><dProp Name=\"Bolt_p1_1\">0.2</dProp></InternalDimensions>"
                                    "<InternalDimensions><dProp Name=\"Bolt_p1_1\">0.09</dProp>"
                                    "<dProp Name=\"Plate_t\">0.015</dProp><dProp Name=\"Bolt_p1_2\">0.094</dProp>"
                                    "</InternalDimensions>"),
                     document));
    // The debug category is enabled so the "Not tracked" message is emitted and ignoreMessage can
    // match it; the rules are reset afterwards.
    QLoggingCategory::setFilterRules(QStringLiteral("vantrel.connections.debug=true"));
    QTest::ignoreMessage(QtDebugMsg, "dProp Plate_t Not tracked");
    QVERIFY(study.parseConnectionDocument(document, false));
    QLoggingCategory::setFilterRules(QString());
    // Only the last block counts: 0.09 m and 0.094 m become 90 and 94 mm.
    QCOMPARE(study.pitches, (QList<double>{90.0, 94.0}));
}

void TestConnectionStudy::haunchRule_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("workingCopy");
    QTest::addColumn<QByteArray>("dimensions");
    QTest::addColumn<double>("upper");
    QTest::addColumn<double>("lower");
    QTest::addColumn<QByteArray>("copyLength"); // the upper haunch length the working copy holds
    QTest::addColumn<QString>("refusal"); // what the user is told; none when the document is read
    // Lju 0.05 and Ljd 0.9 are 50 mm and 900 mm once read.
    const QByteArray haunch = "<sProp Name=\"Up_Type\">Haunch</sProp><dProp Name=\"Lju\">0.05</dProp>"
                              "<dProp Name=\"Ljd\">0.9</dProp>";
    const QByteArray plate = "<sProp Name=\"Up_Type\">PlateExt</sProp><dProp Name=\"Lju\">0.05</dProp>"
                             "<dProp Name=\"Ljd\">0.9</dProp>";
    // Older program with a working copy holding 0.4: upper becomes 400 mm from the copy, and lower
    // becomes 1025 mm.
    QTest::newRow("older program, working copy") << "6.3.0.0" << true << haunch << 400.0 << 1025.0 << QByteArray("0.4")
                                                 << QString();
    // Without a working copy both lengths become 1025 mm.
    QTest::newRow("older program, no working copy") << "6.3.0.0" << false << haunch << 1025.0 << 1025.0
                                                    << QByteArray("0.4") << QString();
    // With "PlateExt" for the upper type, upper becomes 1025 mm and lower keeps 900 mm.
    QTest::newRow("older program, no haunch") << "6.3.0.0" << true << plate << 1025.0 << 900.0 << QByteArray("0.4")
                                              << QString();
    // With the newer program the working copy is not used: upper 1025 mm, lower 900 mm.
    QTest::newRow("newer program") << "6.3.1.0" << true << haunch << 1025.0 << 900.0 << QByteArray("0.4") << QString();
    // A working-copy length of 0.05 gives 1025 mm for both.
    QTest::newRow("older program, short haunch in the working copy")
        << "6.3.0.0" << true << haunch << 1025.0 << 1025.0 << QByteArray("0.05") << QString();
    // A length of the working copy that is none refuses the document, naming where it comes from.
    for (const char *bad : {"1,5", "inf", "nan", "-0.4", "", "0x10", "1e9"}) {
        // An empty length is shown as "" in the expected message.
        const QString shown = *bad ? QString::fromLatin1(bad) : QStringLiteral("\"\"");
        QTest::addRow("older program, working copy length %s", bad)
            << "6.3.0.0" << true << haunch << 0.0 << 0.0 << QByteArray(bad)
            << QStringLiteral("Haunch_Up_lj = ") + shown + QStringLiteral(" does not fit");
    }
}

void TestConnectionStudy::haunchRule()
{
    QFETCH(QString, version);
    QFETCH(bool, workingCopy);
    QFETCH(QByteArray, dimensions);
    QFETCH(QByteArray, copyLength);
    QFETCH(QString, refusal);
    // A sandboxed session whose program reports the given version.
    SessionSandbox sandbox(version);
    const auto session = sandbox.session();
    QVERIFY(session->hasSession());
    const QString folder = sandbox.path(QStringLiteral("EskolUser"));
    // Points the program's user temporary folder at the sandbox, where the working copy is looked
    // for.
    WindowsSandbox::setRegistryValue(QStringLiteral("HKEY_CURRENT_USER\\Software\\Praxon\\ESKOL\\6.3.1"),
                                     QStringLiteral("ClientUserTMPPath"), folder);
    if (workingCopy) {
        // The copy lies under Session1 and a folder named after the host project, House.
        const QString copy = folder + QStringLiteral("/Session1/House/House.ixa");
        QDir().mkpath(QFileInfo(copy).absolutePath());
        // Another study comes first, so the copy's length must be found by the study's UId.
        QVERIFY(writeFileContent(copy, "<EskolProject><Project><Study UId=\"Other\"/><Study UId=\"SJntBEPB_3_5_0\"><Data><PGData>"
                                       "<Configuration><BStiff_Up_Type>Haunch</BStiff_Up_Type><Haunch_Up_lj>" + copyLength + "</Haunch_Up_lj>"
                                       "<BStiff_Dn_Type>None</BStiff_Dn_Type><Haunch_Dn_lj>0.3</Haunch_Dn_lj>"
                                       "</Configuration></PGData></Data></Study></Project></EskolProject>"));
    }
    // The session gives the rule the program version and the working copy.
    TestConnection study(session.get());
    study.setUId(QStringLiteral("SJntBEPB_3_5_0"));
    XmlDocument document;
    QVERIFY(parseXml(resultDocument("<InternalDimensions>" + dimensions + "</InternalDimensions>"), document));
    QCOMPARE(study.parseConnectionDocument(document, false), refusal.isEmpty());
    // Refusals are reported as failures among the session's action messages; a bad length gives
    // exactly one.
    const QStringList reports = session->actionMessages().failures();
    if (refusal.isEmpty()) {
        QVERIFY2(reports.isEmpty(), qPrintable(reports.join(QLatin1Char('\n'))));
        QTEST(study.upper, "upper");
        QTEST(study.lower, "lower");
    } else {
        QCOMPARE(reports.size(), 1);
        QVERIFY2(reports.first().contains(refusal), qPrintable(reports.first()));
    }
}

void TestConnectionStudy::roadThroughTheProgram()
{
    // A program older than the haunch lengths of its documents: they come from its working copy.
    SessionSandbox sandbox(QStringLiteral("6.3.0.0"));
    WindowsSandbox::setRegistryValue(QStringLiteral("HKEY_CURRENT_USER\\Software\\Praxon\\ESKOL\\6.3.1"),
                                     QStringLiteral("ClientUserTMPPath"), sandbox.path(QStringLiteral("EskolUser")));
    // Design overrides the simulated program applies to the documents it returns.
    SimEskolConnectionDesign design;
    // The first two pitches replace those of the kind's design, the other two stay.
    design.setDimension(QStringLiteral("Bolt_p11"), QStringLiteral("0.1"))
        .setDimension(QStringLiteral("Bolt_p12"), QStringLiteral("0.12"))
        .setDimension(QStringLiteral("Up_Type"), QStringLiteral("Haunch"), QStringLiteral("sProp"))
        .setWorkingData(QStringLiteral("PGData/Configuration/BStiff_Up_Type"), QStringLiteral("Haunch"))
        .setWorkingData(QStringLiteral("PGData/Configuration/Haunch_Up_lj"), QStringLiteral("0.4"));
    sandbox.program().core().setDesignOverrides(design);
    // Beam 5 meets beam 3 end to end; beam 8 stops 15 mm short of beam 5 and beam 9 15 mm after
    // beam 3, as earlier plates of their joints left them.
    sandbox.scene()
        .profile(QStringLiteral("HEA 200")).id(5).name(QStringLiteral("Poutre")).from(0, 0, 0).to(1000, 0, 0).section(200, 190).thicknesses(10, 6.5).add()
        .profile(QStringLiteral("HEA 200")).id(3).name(QStringLiteral("Poteau")).from(1000, 0, 0).to(2000, 0, 0).section(200, 190).thicknesses(10, 6.5).add()
        .profile(QStringLiteral("HEA 200")).id(8).from(-1015, 0, 0).to(-15, 0, 0).section(200, 190).add()
        .profile(QStringLiteral("IPE 300")).id(9).from(2015, 0, 0).to(3015, 0, 0).section(150, 300).add();
    SimProject &hostProject = sandbox.hostProject();
    // Entries left by earlier joints: under 5_8, member 1's end is extended by 15 mm (beam 8, -15
    // to 0); under 3_9, member 1's start is moved back 15 mm.
    hostProject.data[QStringLiteral("5_8")] = QStringLiteral("False_True_15");
    hostProject.data[QStringLiteral("3_9")] = QStringLiteral("True_False_15");
    // Writes the project so the session sees the data entries.
    sandbox.writeProjectFile();
    QVERIFY(loadSteelSectionMap());
    const auto session = sandbox.session();
    SimHost &host = sandbox.scene().host();
    const int studies = sandbox.configuration()->exportIdAttribute();
    const int connect = sandbox.configuration()->connectAttribute();
    // Counts the elements whose connect attribute equals the key, i.e. the plates of that joint.
    const auto parts = [&](const QString &key) {
        int count = 0;
        for (int i = 0; i < host.factory()->getElementController()->getAllElementIds()->count(); ++i)
            count += host.element(host.factory()->getElementController()->getAllElementIds()->at(i))->userAttributes.value(connect) == key;
        return count;
    };

    // First pass: the program designs the joint of 5 and 3.
    auto owned = std::make_unique<RoadConnection>(session.get());
    QPointer<RoadConnection> study = owned.get();
    host.script().pick({5, 3});
    // The first pass answers "REDO_ASS", which applyConnectionDocument returns only when asked to
    // redo.
    QCOMPARE(session->createStudy(std::move(owned), true), QStringLiteral("REDO_ASS"));
    QVERIFY(study);
    const QString uId = QStringLiteral("SJntBEPB_3_5_0");
    QCOMPARE(study->uId(), uId);
    QVERIFY(sandbox.program().core().project().study(uId));
    QCOMPARE(study->label(), QStringLiteral("Poutre-Poteau par platine (5-3)"));
    QCOMPARE(study->member1().flangeThickness, 10.0);
    QCOMPARE(study->member1().webThickness, 6.5);
    // 100 and 120 come from the overrides; 131 and 134 come from the kind's design.
    QCOMPARE(study->pitches, (QList<double>{100.0, 120.0, 131.0, 134.0}));
    QCOMPARE(study->upper, 400.0);  // from the working copy
    QCOMPARE(study->lower, 1025.0); // none there: the shortest haunch rule
    const QString stored = hostProject.data.value(QStringLiteral("3_5_File"));
    // The stored document holds the override pitch and the catalogue profile name.
    QVERIFY2(stored.contains(QStringLiteral("\"Bolt_p12\">0.12<")) && stored.contains(QStringLiteral("HE 200 A")), qPrintable(stored));
    QCOMPARE(hostProject.data.value(QStringLiteral("3_5_Beam1")), QStringLiteral("5"));
    QCOMPARE(hostProject.data.value(QStringLiteral("3_5_Beam2")), QStringLiteral("3"));
    // Exactly one plate for the joint.
    QCOMPARE(parts(QStringLiteral("3_5")), 1);
    QCOMPARE(host.element(5)->userAttributes.value(studies), uId);
    QCOMPARE(host.element(3)->userAttributes.value(studies), uId);

    // Redo pass: the same document on 8 and 5; beam 8 is re-trimmed to the plate.
    host.script().pick({8, 5});
    // The same study is redone on the new pick; with 8 picked first, beam 8 is member 1 and the
    // key is 5_8.
    QCOMPARE(session->redoStudy(study), QStringLiteral("REDO_ASS"));
    QCOMPARE(study->uId(), uId);
    QCOMPARE(study->hostKey(), QStringLiteral("5_8"));
    // The 5_8 entry extends beam 8's end from -15 to 0.
    QCOMPARE(host.element(8)->end.x, 0.0);
    QCOMPARE(hostProject.data.value(QStringLiteral("5_8_File")), stored);
    QCOMPARE(hostProject.data.value(QStringLiteral("5_8_Beam1")), QStringLiteral("8"));
    QCOMPARE(parts(QStringLiteral("5_8")), 1);
    // The plate of the first joint stays.
    QCOMPARE(parts(QStringLiteral("3_5")), 1);
    QCOMPARE(host.element(8)->userAttributes.value(studies), uId);
    QCOMPARE(host.element(5)->userAttributes.value(studies), uId);

    // Redo pass on 9 and 3: another profile; the document is refused and the re-trim undone.
    host.script().pick({9, 3});
    // Beam 9 is an IPE 300, which does not match the document's HE 200 A, so the pass is refused
    // with one conflict box.
    QCOMPARE(session->redoStudy(study), QString());
    QCOMPARE(sandbox.boxes().asked().size(), 1);
    QCOMPARE(sandbox.boxes().last().title, CTranslate::instance()->conflictingConnectorTitle);
    // The re-trim of beam 9 has been undone.
    QCOMPARE(host.element(9)->start.x, 2015.0);
    QVERIFY(!study->membersRetrimmed());
    QVERIFY(!hostProject.data.contains(QStringLiteral("3_9_File")));
    QCOMPARE(parts(QStringLiteral("3_9")), 0);
    QCOMPARE(host.element(9)->userAttributes.value(studies), QString());

    // The user ends the series.
    host.script().cancelPick();
    // A cancelled pick ends the pass with empty text and shows no further box.
    QCOMPARE(session->redoStudy(study), QString());
    QCOMPARE(sandbox.boxes().asked().size(), 1);
}

QTEST_MAIN(TestConnectionStudy)
#include "tst_connectionstudy.moc"
