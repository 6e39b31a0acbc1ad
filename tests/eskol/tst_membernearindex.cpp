// The near index of the contact analysis: every member within reach of another is among its
// candidates, in list order, over fields of members of mixed lengths and after members grew.

#include "eskol/MemberNearIndex.h"
#include "foundation/services/Configuration.h"
#include "model/Member.h"
#include "model/Vertex.h"
#include "support/SceneBuilder.h"
#include "support/WindowsSandbox.h"

#include <QTest>

#include <cmath>
#include <memory>
#include <vector>

namespace {

const HostXYZ xAxis{1, 0, 0};
const HostXYZ yAxis{0, 1, 0};
const HostXYZ zAxis{0, 0, 1};
constexpr double slack = 100.0;
constexpr double margin = 1000.0;

// A host scene with its configuration, and members of straight lines between points the test
// keeps, so that it can measure them itself.
struct Field
{
    WindowsSandbox sandbox;
    SceneBuilder scene;
    Configuration *configuration = nullptr;
    std::vector<std::unique_ptr<Vertex>> vertices;
    std::vector<std::unique_ptr<Member>> owned;
    MemberList members;

    Field()
    {
        SimHost &host = scene.host();
        host.project().installationDirectory = sandbox.path(QStringLiteral("Profile/"));
        host.project().currentFilePath = sandbox.path(QStringLiteral("House.3d"));
        configuration = Configuration::instance(scene.factory(), sandbox.path(QStringLiteral("Log.txt")));
    }
    ~Field() { Configuration::release(); }

    Member *add(const HostXYZ &from, const HostXYZ &to)
    {
        vertices.push_back(std::make_unique<Vertex>(from.x, from.y, from.z));
        Vertex *a = vertices.back().get();
        vertices.push_back(std::make_unique<Vertex>(to.x, to.y, to.z));
        Vertex *b = vertices.back().get();
        owned.push_back(std::make_unique<Member>(scene.factory(), SyElementId(owned.size() + 1), a, b, xAxis,
                                                 yAxis, zAxis, int(owned.size() + 1), configuration, 0));
        members.append(owned.back().get());
        return owned.back().get();
    }
};

double distance(const HostXYZ &a, const HostXYZ &b)
{
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

// The members near the one at that position, found by measuring every other.
QVector<int> measuredNear(const MemberList &members, int position)
{
    const auto ends = [](const Member *m) {
        return std::make_pair(m->getVertex(0)->point(), m->getVertex(1)->point());
    };
    const auto middle = [&](const Member *m) {
        const auto [a, b] = ends(m);
        return HostXYZ{(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
    };
    const auto halfLength = [&](const Member *m) {
        const auto [a, b] = ends(m);
        return distance(a, b) / 2;
    };
    const Member *member = members.at(position);
    QVector<int> near;
    for (int i = 0; i < members.size(); ++i) {
        const Member *other = members.at(i);
        if (i != position
            && distance(middle(member), middle(other))
                <= halfLength(member) + halfLength(other) + slack + margin)
            near.append(i);
    }
    return near;
}

enum class Layout { JoistFloor, LongBeamsAmongJoists, JoistGrownAfterBuild };

} // namespace

Q_DECLARE_METATYPE(Layout)

class TestMemberNearIndex : public QObject
{
    Q_OBJECT

private slots:
    void candidatesAreTheMembersWithinReach_data()
    {
        QTest::addColumn<Layout>("layout");
        QTest::newRow("a floor of joists") << Layout::JoistFloor;
        QTest::newRow("long beams among the joists") << Layout::LongBeamsAmongJoists;
        QTest::newRow("a joist lengthened after the index was built") << Layout::JoistGrownAfterBuild;
    }

    void candidatesAreTheMembersWithinReach()
    {
        QFETCH(Layout, layout);
        Field field;
        // Joists 4 m long, 800 mm apart, in bays 4 m deep.
        constexpr int rows = 6;
        constexpr int joists = 30;
        for (int row = 0; row < rows; ++row) {
            for (int k = 0; k < joists; ++k) {
                const double x = 400.0 + 800.0 * k;
                field.add({x, 4000.0 * row, 3300.0}, {x, 4000.0 * (row + 1), 3300.0});
            }
        }
        if (layout == Layout::LongBeamsAmongJoists) {
            // Beams of the floor's whole width (off the grid) and one of three bays (on it).
            field.add({0.0, 8000.0, 3100.0}, {24000.0, 8000.0, 3100.0});
            field.add({0.0, 16000.0, 3100.0}, {24000.0, 16000.0, 3100.0});
            field.add({4000.0, 12000.0, 3100.0}, {16000.0, 12000.0, 3100.0});
        }
        MemberNearIndex index(field.members, slack, margin);
        if (layout == Layout::JoistGrownAfterBuild) {
            // The first joist spans four bays, as long as a member on the grid may be: joists
            // 10 m aside come within its reach.
            Member *grown = field.members.first();
            grown->getVertex(1)->setPoint({400.0, 16000.0, 3300.0});
            index.update(grown);
        }
        for (int position = 0; position < field.members.size(); ++position)
            QCOMPARE(index.candidates(position), measuredNear(field.members, position));
    }
};

QTEST_GUILESS_MAIN(TestMemberNearIndex)
#include "tst_membernearindex.moc"
