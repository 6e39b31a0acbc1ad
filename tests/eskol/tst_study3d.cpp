// The 3D frame study: plane groups and the move of a member's group onto a contact.

#include "eskol/EskolBoxStudy3D.h"
#include "foundation/services/Configuration.h"
#include "foundation/services/LogWriter.h"
#include "model/Member.h"
#include "model/StudyScope.h"
#include "model/Vertex.h"
#include "support/SceneBuilder.h"
#include "support/WindowsSandbox.h"

#include <QDir>
#include <QtTest>

namespace {

class Study3D : public EskolBoxStudy3D
{
public:
    Study3D() : EskolBoxStudy3D(nullptr, 1, QStringLiteral("3D Test"), QStringLiteral("3DMembers"),
                                QStringLiteral("6.0"), QString())
    {
    }
    // A member of the host element between its end points.
    Member *memberOf(ISyAPI3DControllerFactory *factory, Configuration *configuration, SyElementId id)
    {
        ISyAPI3DGeometryController *g = factory->getGeometryController();
        HostXYZ from, to, x, y, z;
        g->getStartPoint(id, &from);
        g->getEndPoint(id, &to);
        g->getXAxis(id, &x);
        g->getYAxis(id, &y);
        g->getZAxis(id, &z);
        m_vertices << new Vertex(from) << new Vertex(to);
        m_members.append(new Member(factory, id, m_vertices.at(m_vertices.size() - 2), m_vertices.last(),
                                    x, y, z, 1, configuration, 0));
        return m_members.last();
    }
};

struct Fixture
{
    WindowsSandbox sandbox;
    SceneBuilder scene = ::scene();
    Configuration *configuration = nullptr;
    std::unique_ptr<Study3D> study;

    Fixture()
    {
        SimHost &host = scene.host();
        host.project().installationDirectory = sandbox.path(QStringLiteral("Profile/"));
        host.project().currentFilePath = sandbox.path(QStringLiteral("Projects/House.3d"));
        QDir().mkpath(sandbox.path(QStringLiteral("Projects")));
        Configuration::clearUserAttributeNameCache();
        configuration = Configuration::instance(scene.factory(), sandbox.path(QStringLiteral("Projects/House_Log.txt")));
        EskolBoxStudy::setSessionHostFactory(scene.factory());
        study = std::make_unique<Study3D>();
    }
    ~Fixture()
    {
        study.reset();
        EskolBoxStudy::setSessionHostFactory(nullptr);
        Configuration::release();
        Configuration::clearUserAttributeNameCache();
        configureLog(false, false, QString());
    }
    // A horizontal beam along x at (y, z), tagged with the horizontal-plane value.
    Member *beam(double y, double z, const QString &plane)
    {
        const SyElementId id = scene.beam().from(0, y, z).to(4000, y, z).section(100, 200)
                                   .attribute(configuration->phAttribute(0), plane).addId();
        return study->memberOf(scene.factory(), configuration, id);
    }
};

} // namespace

class TestStudy3D : public QObject
{
    Q_OBJECT

private slots:
    void coplanarGroupIsFlattened();
    void groupMovesOntoTheContact();
};

void TestStudy3D::coplanarGroupIsFlattened()
{
    Fixture f;
    Member *off = f.beam(0, 3050, QStringLiteral("A"));
    f.beam(1000, 3000, QStringLiteral("A"));
    f.beam(2000, 3000, QStringLiteral("A"));
    f.beam(3000, 3000, QStringLiteral("A"));
    Member *other = f.beam(4000, 3080, QStringLiteral("B"));
    Member *untagged = f.beam(5000, 3090, QString());
    QVERIFY(f.study->regularizePlanes());
    // Three of the four lie at 3000: that plane wins over the first member's own.
    for (const Vertex *node : off->nodes())
        QCOMPARE(node->z(), 3000.0);
    // A group of one keeps its plane; an untagged member is left alone.
    QCOMPARE(other->getEndVertex(0)->z(), 3080.0);
    QCOMPARE(untagged->getEndVertex(0)->z(), 3090.0);
}

void TestStudy3D::groupMovesOntoTheContact()
{
    Fixture f;
    Member *second = f.beam(0, 3000, QString());
    Member *aligned = f.beam(0, 3000, QString());
    Member *elsewhere = f.beam(2000, 2500, QString());
    Q_UNUSED(aligned);
    QVERIFY(f.study->moveGroupOntoContact(second, HostXYZ{0, 0, -20}, 0, true));
    QCOMPARE(second->getLevel(), 1);
    QCOMPARE(second->getEndVertex(0)->z(), 2980.0);
    QCOMPARE(second->getEndVertex(0)->ownerElement(), SyElementId(0));
    QCOMPARE(elsewhere->getLevel(), -1);
    QCOMPARE(elsewhere->getEndVertex(0)->z(), 2500.0);
}

QTEST_MAIN(TestStudy3D)
#include "tst_study3d.moc"
