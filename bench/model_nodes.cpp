// Node look-up: N nodes on a 3D grid, every tenth one duplicated, indexed, then each
// looked up once through the index. Reports the time per node and the peak memory of the process.
//
//   build/bench/bench_model_nodes --benchmark_counters_tabular=true

#include "model/StudyScope.h"
#include "model/Vertex.h"
#include "model/VertexIndex.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

double peakMemoryMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void nodeLookUp(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    const int side = static_cast<int>(std::ceil(std::cbrt(count * 0.9)));
    StudyScope::resetCounters();
    std::vector<std::unique_ptr<Vertex>> nodes;
    VertexList list;
    nodes.reserve(static_cast<size_t>(count));
    for (int i = 0; static_cast<int>(nodes.size()) < count; ++i) {
        // Every tenth node repeats the one before it, 0.004 mm away.
        const bool duplicate = i % 10 == 9 && !nodes.empty();
        const HostXYZ p = duplicate
            ? HostXYZ{nodes.back()->x() + 0.004, nodes.back()->y(), nodes.back()->z()}
            : HostXYZ{(i % side) * 500.0, ((i / side) % side) * 400.0, (i / (side * side)) * 300.0};
        nodes.push_back(std::make_unique<Vertex>(p));
        list.append(nodes.back().get());
    }

    // The index is built with the nodes, as a study builds it while it creates them.
    VertexIndex index;
    index.rebuild(list);
    for (auto _ : state) {
        int found = 0;
        for (const Vertex *node : list)
            found += index.findNear(node->point(), 0.01) != nullptr;
        benchmark::DoNotOptimize(found);
    }
    // Per node and iteration: the time column divided by N.
    state.counters["ns_per_node"] = benchmark::Counter(
        static_cast<double>(count) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["peak_MiB"] = peakMemoryMiB();
}

} // namespace

BENCHMARK(nodeLookUp)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
