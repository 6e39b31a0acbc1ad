// Node look-up at 10k, 100k and 1M nodes, in two shapes, each one by one and batched:
//  grid   N nodes on a 3D grid, every tenth one repeated 0.004 mm away, indexed at once and
//         looked up in list order: the cells of the table are met in random order;
//  frame  the nodes of a generated building frame, made member by member with the index
//         taking each new node, looked up in the order the study meets them (shared nodes
//         several times).
// Each case also runs the obvious peer on the same nodes and queries, in the same iterations: a
// std::unordered_map from a cell of 1 mm (the grid shifted by half a cell) to the positions of
// its nodes, queried over the cells of the tolerance box with a good 64-bit hash. Before timing,
// every answer of the index is compared with the peer's, and a sample with the scan.
// Counters: ns_per_node (index, per look-up), peer_ns (the peer, per look-up), ratio
// (peer_ns / ns_per_node: above 1 the index is faster), miss_ns (a dependent random read over a
// buffer of the index's size, measured in the same run), build_ns (index build per node: a
// rebuild for the grid, the appends for the frame), index_B (bytes of index per node), peak_MiB
// (of the process; the sizes run in increasing order).
//
//   taskset -c 2-7 build/rel/bench/bench_model_nodes --benchmark_counters_tabular=true
//       --benchmark_repetitions=4 --benchmark_report_aggregates_only=true   (on one line)

#include "model/StudyScope.h"
#include "model/Vertex.h"
#include "geometry/Tools3D.h"
#include "model/VertexIndex.h"
#include "support/FrameNodes.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr double mergeTolerance = 0.01;

double peakMemoryMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double nanosecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
}

// The latency of a dependent random read over a buffer of that many bytes: a walk through
// its cache lines in one random cycle. Measured once per size.
double missLatencyNs(qint64 bytes)
{
    static std::map<qint64, double> measured;
    const auto known = measured.find(bytes);
    if (known != measured.end())
        return known->second;
    struct alignas(64) Line
    {
        size_t next;
    };
    const size_t lines = std::max<size_t>(2, static_cast<size_t>(bytes) / sizeof(Line));
    std::vector<Line> buffer(lines);
    std::vector<size_t> order(lines);
    std::iota(order.begin(), order.end(), size_t{0});
    std::mt19937_64 random(20261215);
    // Sattolo's shuffle: a single cycle through every line.
    for (size_t i = lines - 1; i > 0; --i)
        std::swap(order[i], order[std::uniform_int_distribution<size_t>(0, i - 1)(random)]);
    for (size_t i = 0; i < lines; ++i)
        buffer[order[i]].next = order[(i + 1) % lines];
    const size_t steps = std::max<size_t>(4000000, lines * 2);
    size_t at = 0;
    for (size_t i = 0; i < lines; ++i) // warm-up round
        at = buffer[at].next;
    const auto start = std::chrono::steady_clock::now();
    for (size_t i = 0; i < steps; ++i)
        at = buffer[at].next;
    const double ns = nanosecondsSince(start) / static_cast<double>(steps);
    benchmark::DoNotOptimize(at);
    measured[bytes] = ns;
    return ns;
}

// The obvious peer of the index: a hash map from a cell of 1 mm to the positions of its nodes.
class CellMapPeer
{
public:
    explicit CellMapPeer(const VertexList &nodes) : m_nodes(nodes.cbegin(), nodes.cend())
    {
        m_cells.reserve(m_nodes.size());
        for (int position = 0; position < static_cast<int>(m_nodes.size()); ++position) {
            const Vertex *node = m_nodes.at(static_cast<size_t>(position));
            m_maxReach = std::max(m_maxReach, node->size() * 0.5);
            m_cells[cellOf(node->point())].push_back(position);
        }
    }

    const Vertex *findNear(const HostXYZ &p, double tol) const
    {
        const double r = m_maxReach + tol;
        const Cell low = cellOf(HostXYZ{p.x - r, p.y - r, p.z - r});
        const Cell high = cellOf(HostXYZ{p.x + r, p.y + r, p.z + r});
        int best = -1;
        for (qint64 x = low.x; x <= high.x; ++x) {
            for (qint64 y = low.y; y <= high.y; ++y) {
                for (qint64 z = low.z; z <= high.z; ++z) {
                    const auto cell = m_cells.find(Cell{x, y, z});
                    if (cell == m_cells.end())
                        continue;
                    for (const int position : cell->second) {
                        const Vertex *node = m_nodes[static_cast<size_t>(position)];
                        if ((best < 0 || position < best)
                            && distanceBetweenPoints(node->point(), p) < node->size() * 0.5 + tol)
                            best = position;
                    }
                }
            }
        }
        return best < 0 ? nullptr : m_nodes[static_cast<size_t>(best)];
    }

    std::vector<const Vertex *> findNear(const QVector<HostXYZ> &points, double tol) const
    {
        std::vector<const Vertex *> found;
        found.reserve(static_cast<size_t>(points.size()));
        for (const HostXYZ &p : points)
            found.push_back(findNear(p, tol));
        return found;
    }

private:
    struct Cell
    {
        qint64 x;
        qint64 y;
        qint64 z;
        bool operator==(const Cell &other) const { return x == other.x && y == other.y && z == other.z; }
    };
    struct CellHash
    {
        static quint64 mix(quint64 h)
        {
            h ^= h >> 33;
            h *= 0xff51afd7ed558ccdULL;
            h ^= h >> 33;
            h *= 0xc4ceb9fe1a85ec53ULL;
            h ^= h >> 33;
            return h;
        }
        size_t operator()(const Cell &cell) const
        {
            return static_cast<size_t>(mix(static_cast<quint64>(cell.x) * 0x9e3779b97f4a7c15ULL
                                           ^ static_cast<quint64>(cell.y) * 0xc2b2ae3d27d4eb4fULL
                                           ^ static_cast<quint64>(cell.z) * 0x165667b19e3779f9ULL));
        }
    };
    static Cell cellOf(const HostXYZ &p)
    {
        return Cell{static_cast<qint64>(std::floor(p.x + 0.5)), static_cast<qint64>(std::floor(p.y + 0.5)),
                    static_cast<qint64>(std::floor(p.z + 0.5))};
    }

    std::vector<const Vertex *> m_nodes;
    std::unordered_map<Cell, std::vector<int>, CellHash> m_cells;
    double m_maxReach = 0.0;
};

// A node list, the index over it, and the points looked up.
struct Study
{
    std::vector<std::unique_ptr<Vertex>> nodes;
    VertexList list;
    VertexIndex index;
    QVector<HostXYZ> queries;
    double buildNs = 0.0;

    Vertex *make(const HostXYZ &p)
    {
        nodes.push_back(std::make_unique<Vertex>(p));
        list.append(nodes.back().get());
        return nodes.back().get();
    }
};

std::unique_ptr<Study> gridStudy(int count)
{
    auto study = std::make_unique<Study>();
    const int side = static_cast<int>(std::ceil(std::cbrt(count * 0.9)));
    study->nodes.reserve(static_cast<size_t>(count));
    for (int i = 0; study->list.size() < count; ++i) {
        // Every tenth node repeats the one before it, 0.004 mm away.
        const Vertex *last = study->list.isEmpty() ? nullptr : study->list.last();
        const HostXYZ p = i % 10 == 9 && last
            ? HostXYZ{last->x() + 0.004, last->y(), last->z()}
            : HostXYZ{(i % side) * 500.0, ((i / side) % side) * 400.0, (i / (side * side)) * 300.0};
        study->make(p);
    }
    const auto start = std::chrono::steady_clock::now();
    study->index.rebuild(study->list);
    study->buildNs = nanosecondsSince(start) / count;
    for (const Vertex *node : qAsConst(study->list))
        study->queries.append(node->point());
    return study;
}

std::unique_ptr<Study> frameStudy(int count)
{
    auto study = std::make_unique<Study>();
    study->queries = framePoints(frameShapeFor(count));
    double appendNs = 0.0;
    for (const HostXYZ &p : qAsConst(study->queries)) {
        if (study->index.findNear(p, mergeTolerance))
            continue;
        Vertex *node = study->make(p);
        const auto start = std::chrono::steady_clock::now();
        study->index.append(node);
        appendNs += nanosecondsSince(start);
    }
    study->buildNs = appendNs / study->list.size();
    return study;
}

// Every answer of the index (one by one and batched) is the peer's, and a sample is the scan's.
QString disagreement(const Study &study, const CellMapPeer &peer)
{
    const QVector<Vertex *> batch = study.index.findNear(study.queries, mergeTolerance);
    const std::vector<const Vertex *> expected = peer.findNear(study.queries, mergeTolerance);
    const int sampleStep = std::max(1, static_cast<int>(study.queries.size() / 200));
    for (int q = 0; q < study.queries.size(); ++q) {
        const HostXYZ &p = study.queries.at(q);
        const Vertex *one = study.index.findNear(p, mergeTolerance);
        if (one != expected[static_cast<size_t>(q)] || batch.at(q) != one)
            return QStringLiteral("index and peer differ at query %1").arg(q);
        if (q % sampleStep == 0 && one != findVertexNear(study.list, p, mergeTolerance))
            return QStringLiteral("index and scan differ at query %1").arg(q);
    }
    return QString();
}

// The look-ups of the index and of the peer, each timed per iteration.
struct Timing
{
    double indexNs = 0.0;
    double peerNs = 0.0;
};

void report(benchmark::State &state, const Study &study, const Timing &timing)
{
    const double lookUps = static_cast<double>(study.queries.size()) * static_cast<double>(state.iterations());
    state.counters["ns_per_node"] = timing.indexNs / lookUps;
    state.counters["peer_ns"] = timing.peerNs / lookUps;
    state.counters["ratio"] = timing.indexNs > 0.0 ? timing.peerNs / timing.indexNs : 0.0;
    state.counters["miss_ns"] = missLatencyNs(study.index.memoryBytes());
    state.counters["nodes"] = study.list.size();
    state.counters["build_ns"] = study.buildNs;
    state.counters["index_B"] = static_cast<double>(study.index.memoryBytes()) / study.list.size();
    state.counters["peak_MiB"] = peakMemoryMiB();
}

template <typename IndexRun, typename PeerRun>
void timeBoth(benchmark::State &state, Timing &timing, IndexRun indexRun, PeerRun peerRun)
{
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        indexRun();
        const double indexNs = nanosecondsSince(start);
        const auto peerStart = std::chrono::steady_clock::now();
        peerRun();
        timing.peerNs += nanosecondsSince(peerStart);
        timing.indexNs += indexNs;
        state.SetIterationTime(indexNs * 1e-9);
    }
}

void oneByOne(benchmark::State &state, const Study &study, const CellMapPeer &peer, Timing &timing)
{
    const auto indexRun = [&study]() {
        int found = 0;
        for (const HostXYZ &p : study.queries)
            found += study.index.findNear(p, mergeTolerance) != nullptr;
        benchmark::DoNotOptimize(found);
    };
    const auto peerRun = [&study, &peer]() {
        int found = 0;
        for (const HostXYZ &p : study.queries)
            found += peer.findNear(p, mergeTolerance) != nullptr;
        benchmark::DoNotOptimize(found);
    };
    timeBoth(state, timing, indexRun, peerRun);
}

void batched(benchmark::State &state, const Study &study, const CellMapPeer &peer, Timing &timing)
{
    const auto indexRun = [&study]() {
        const QVector<Vertex *> found = study.index.findNear(study.queries, mergeTolerance);
        benchmark::DoNotOptimize(found.constData());
    };
    const auto peerRun = [&study, &peer]() {
        const std::vector<const Vertex *> found = peer.findNear(study.queries, mergeTolerance);
        benchmark::DoNotOptimize(found.data());
    };
    timeBoth(state, timing, indexRun, peerRun);
}

template <typename Make, typename Run>
void lookUp(benchmark::State &state, Make make, Run run)
{
    StudyScope::resetCounters();
    const std::unique_ptr<Study> study = make(static_cast<int>(state.range(0)));
    const CellMapPeer peer(study->list);
    const QString problem = disagreement(*study, peer);
    if (!problem.isEmpty()) {
        state.SkipWithError(problem.toStdString().c_str());
        return;
    }
    Timing timing;
    run(state, *study, peer, timing);
    report(state, *study, timing);
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    for (const int count : {10000, 100000, 1000000}) {
        const auto add = [count](const char *name, auto make, auto run) {
            benchmark::RegisterBenchmark(name, [=](benchmark::State &state) { lookUp(state, make, run); })
                ->Arg(count)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        };
        add("grid/one_by_one", gridStudy, oneByOne);
        add("grid/batched", gridStudy, batched);
        add("frame/one_by_one", frameStudy, oneByOne);
        add("frame/batched", frameStudy, batched);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
