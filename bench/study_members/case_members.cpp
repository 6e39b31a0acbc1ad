// Members, nodes and supports of the roof (createPieces, pending supports, wireframe), and the
// contact group of the whole roof. Counters: ns_per_element (build), group_ns_per_element,
// host_calls_per_query (host contact calls over cached contact queries: at most 1 per pair),
// host_calls_per_element.

#include "RoofScene.h"

#include "support/PlainStudy.h"
#include "foundation/host/ContactTests.h"
#include "model/Member.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// Elapsed time in seconds on the monotonic clock, so an adjustment of the wall clock cannot
// distort a measurement.
double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void buildMembers(benchmark::State &state)
{
    // The argument is only approximate, since buildRoofScene rounds to whole purlins, so the
    // counters divide by roof.elements.size() instead.
    RoofScene roof = buildRoofScene(static_cast<int>(state.range(0)));
    // The host factory is registered before any study is built and cleared after the loop.
    EskolBoxStudy::setSessionHostFactory(roof.host->factory());
    const ISyAPI3DElementIDList *elements = hostList(*roof.host, roof.elements);
    double buildSeconds = 0;
    double groupSeconds = 0;
    int queries = 0;
    int hostCalls = 0;
    for (auto _ : state) {
        // A new study each iteration, so every build starts from an empty model.
        PlainStudy study(nullptr, 19, 1);
        auto start = std::chrono::steady_clock::now();
        study.createPieces(elements);
        study.attachSupportsToMembers();
        study.attachRemainingSupports();
        study.buildWireframe();
        buildSeconds += secondsSince(start);
        // Snapshots are taken after the build, so the contact counters count only the group query.
        const int queriesBefore = contactQueryCount();
        const int callsBefore = contactHostCallCount();
        start = std::chrono::steady_clock::now();
        const ISyAPI3DElementIDList *group = study.connectedElementGroup(roof.elements.first(), elements);
        groupSeconds += secondsSince(start);
        queries += contactQueryCount() - queriesBefore;
        hostCalls += contactHostCallCount() - callsBefore;
        benchmark::DoNotOptimize(group);
    }
    EskolBoxStudy::setSessionHostFactory(nullptr);
    const double runs = static_cast<double>(state.iterations());
    const double n = static_cast<double>(roof.elements.size());
    state.counters["elements"] = n;
    // Example: 0.5 s over one run of 1001 elements gives about 499500 ns per element.
    state.counters["ns_per_element"] = buildSeconds * 1e9 / runs / n;
    state.counters["group_ns_per_element"] = groupSeconds * 1e9 / runs / n;
    // Zero queries would divide by zero; 30 host calls over 60 queries gives 0.5.
    state.counters["host_calls_per_query"] = queries ? double(hostCalls) / queries : 0.0;
    state.counters["host_calls_per_element"] = hostCalls / runs / n;
}

} // namespace

// One iteration per size, so runs is 1 and each counter describes a single build.
BENCHMARK(buildMembers)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
