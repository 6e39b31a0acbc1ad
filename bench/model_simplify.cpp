// The model simplification of a study (close nodes merged, member ends moved onto joints, part
// ends removed) over a generated frame of 10k and 100k members: rows of beams that share their
// end nodes, each joint carried by a post whose head stops a few millimetres short of it, and
// a short overrun at the end of every row. Counter: us_per_member (the whole simplification,
// per member); it should stay within a factor of 2 between the sizes.
//
//   build/rel/bench/bench_model_simplify --benchmark_counters_tabular=true

#include "eskol/EskolBoxStudy.h"
#include "model/Member.h"
#include "model/MemberLinks.h"
#include "model/StudyScope.h"
#include "model/Vertex.h"
#include "projectdata/DataProject.h"
#include "simhost/SimHost.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

const HostXYZ xAxis{1, 0, 0};
const HostXYZ yAxis{0, 1, 0};
const HostXYZ zAxis{0, 0, 1};

class BenchStudy : public EskolBoxStudy
{
public:
    BenchStudy() : EskolBoxStudy(nullptr, 17, 0, QString(), QString(), QString(), QString()) {}
    bool updateStudy(bool *) override { return true; }
    bool createDefaultLoads() override { return true; }
    QString applyConnectionDocument(XmlDocument &, bool) override { return QString(); }
    QString readStudyXProperties(const QString &) override { return QString(); }
    void importBtl(const QString &) override {}
    bool writeExtraProps(XmlDocument &, XmlElement &) override { return true; }
    bool writeAttributeTables(XmlDocument &, XmlElement &) override { return true; }

    Vertex *node(double x, double y, double z)
    {
        m_vertices.append(new Vertex(x, y, z));
        return m_vertices.last();
    }
    Member *member(ISyAPI3DControllerFactory *factory, const VertexList &nodes, const HostXYZ &x,
                   const HostXYZ &z)
    {
        const HostXYZ y{z.y * x.z - z.z * x.y, z.z * x.x - z.x * x.z, z.x * x.y - z.y * x.x};
        m_members.append(new Member(factory, static_cast<SyElementId>(m_members.size() + 1), nodes,
                                    x, y, z, 1, nullptr, 0));
        return m_members.last();
    }

    // Rows of `perRow` beams; about two members per beam.
    void buildFrame(ISyAPI3DControllerFactory *factory, int members)
    {
        const int perRow = 50;
        const int rows = std::max(1, members / (2 * perRow));
        for (int row = 0; row < rows; ++row) {
            const double y = row * 1000.0;
            Vertex *overrun = node(-80.0, y, 3000.0);
            Vertex *previous = node(0.0, y, 3000.0);
            Member *beam = member(factory, {overrun, previous, node(1000.0, y, 3000.0)}, xAxis, zAxis);
            Member *lastBeam = nullptr;
            for (int i = 0; i < perRow; ++i) {
                Vertex *joint = beam->getEndVertex(1);
                if (lastBeam)
                    linkMembers(lastBeam, beam, LinkPlain);
                // The post's head stops 4 mm short of the joint.
                Vertex *foot = node(joint->x(), y, 0.0);
                Vertex *head = node(joint->x(), y, 2996.0);
                Member *post = member(factory, {foot, head}, zAxis, xAxis);
                linkMembers(post, beam, LinkPlain);
                lastBeam = beam;
                if (i + 1 < perRow)
                    beam = member(factory, {joint, node(joint->x() + 1000.0, y, 3000.0)}, xAxis, zAxis);
            }
        }
    }
};

void simplification(benchmark::State &state)
{
    const int members = static_cast<int>(state.range(0));
    SimHost host;
    EskolBoxStudy::setSessionHostFactory(host.factory());
    DataProject options(host.factory(), nullptr, false, QString());
    options.setCanonique(true);
    options.setMaxSpace(150);
    options.setMinPF(150);
    double seconds = 0.0;
    int built = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto study = std::make_unique<BenchStudy>();
        study->setAnalysisOptions(&options);
        study->buildFrame(host.factory(), members);
        built = study->members().size();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        study->simplifyModel();
        study->deletePartEnds();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        study.reset();
        state.ResumeTiming();
    }
    EskolBoxStudy::setSessionHostFactory(nullptr);
    state.counters["members"] = built;
    state.counters["us_per_member"] =
        1e6 * seconds / (static_cast<double>(state.iterations()) * std::max(1, built));
}

} // namespace

BENCHMARK(simplification)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
