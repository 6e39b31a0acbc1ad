// Node look-up at 10k, 100k and 1M nodes, in two shapes, each one by one and batched:
//  grid   N nodes on a 3D grid, every tenth one repeated 0.004 mm away, indexed at once and
//         looked up in list order: the cells of the table are met in random order;
//  frame  the nodes of a generated building frame, made member by member with the index
//         taking each new node, looked up in the order the study meets them (shared nodes
//         several times).
// Counters: ns_per_node (per look-up), miss_ns (a dependent random read over a buffer of the
// index's size, measured in the same run), per_miss (ns_per_node / miss_ns), build_ns (index
// build per node: a rebuild for the grid, the appends for the frame), index_B (bytes of index
// per node), peak_MiB (of the process; the sizes run in increasing order).
//
//   build/rel/bench/bench_model_nodes --benchmark_counters_tabular=true

#include "model/StudyScope.h"
#include "model/Vertex.h"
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

void report(benchmark::State &state, const Study &study)
{
    const double lookUps = static_cast<double>(study.queries.size());
    state.counters["ns_per_node"] = benchmark::Counter(lookUps * static_cast<double>(state.iterations()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    const double miss = missLatencyNs(study.index.memoryBytes());
    state.counters["miss_ns"] = miss;
    state.counters["nodes"] = study.list.size();
    state.counters["build_ns"] = study.buildNs;
    state.counters["index_B"] = static_cast<double>(study.index.memoryBytes()) / study.list.size();
    state.counters["peak_MiB"] = peakMemoryMiB();
}

void oneByOne(benchmark::State &state, const Study &study)
{
    for (auto _ : state) {
        int found = 0;
        for (const HostXYZ &p : study.queries)
            found += study.index.findNear(p, mergeTolerance) != nullptr;
        benchmark::DoNotOptimize(found);
    }
}

void batched(benchmark::State &state, const Study &study)
{
    for (auto _ : state) {
        const QVector<Vertex *> found = study.index.findNear(study.queries, mergeTolerance);
        benchmark::DoNotOptimize(found.constData());
    }
}

template <typename Make, typename Run>
void lookUp(benchmark::State &state, Make make, Run run)
{
    StudyScope::resetCounters();
    const std::unique_ptr<Study> study = make(static_cast<int>(state.range(0)));
    run(state, *study);
    report(state, *study);
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    for (const int count : {10000, 100000, 1000000}) {
        const auto add = [count](const char *name, auto make, auto run) {
            benchmark::RegisterBenchmark(name, [=](benchmark::State &state) { lookUp(state, make, run); })
                ->Arg(count)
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
