// Contact queries of the link step: a timber roof of N rafters lying on M purlins in the
// simulated host. Every member asks every other member whether they touch (contact, else
// collision), rafters first and then purlins, so each pair is asked in both orders. Reports the
// host contact calls per pair, which the per-study caches keep at most 1.
//
//   build/bench/bench_contacts --benchmark_counters_tabular=true

#include "foundation/host/ContactCaches.h"
#include "foundation/host/ContactTests.h"

#include "common/SimBox.h"
#include "simhost/SimHost.h"

#include <benchmark/benchmark.h>

#include <QVector>

namespace {

constexpr double rafterSpacing = 600.0;
constexpr double purlinSpacing = 1200.0;

struct Roof
{
    QVector<SyElementId> rafters;
    QVector<SyElementId> purlins;
};

// Purlins 120 x 200 along x at z 0; rafters 60 x 160 along y lying on them (their underside at
// z 100, the purlins' top).
Roof buildRoof(SimHost &host, int rafterCount, int purlinCount)
{
    Roof roof;
    const double roofLength = (rafterCount - 1) * rafterSpacing;
    const double roofDepth = (purlinCount - 1) * purlinSpacing;
    for (int j = 0; j < purlinCount; ++j) {
        const double y = j * purlinSpacing;
        roof.purlins.append(addSimBox(host, QStringLiteral("purlin"), HostXYZ{-300, y, 0},
                                       HostXYZ{roofLength + 300, y, 0}, 120, 200));
    }
    for (int i = 0; i < rafterCount; ++i) {
        const double x = i * rafterSpacing;
        roof.rafters.append(addSimBox(host, QStringLiteral("rafter"), HostXYZ{x, -300, 180},
                                       HostXYZ{x, roofDepth + 300, 180}, 60, 160));
    }
    return roof;
}

bool touches(ISyAPI3DElementController *elements, SyElementId a, SyElementId b)
{
    return elementsInContactCached(elements, a, b) || elementsCollideCached(elements, a, b);
}

void linkStepContacts(benchmark::State &state)
{
    const int rafterCount = static_cast<int>(state.range(0));
    const int purlinCount = static_cast<int>(state.range(1));
    SimHost host;
    const Roof roof = buildRoof(host, rafterCount, purlinCount);
    ISyAPI3DElementController *elements = host.factory()->getElementController();

    const int hostCallsBefore = contactHostCallCount();
    const int queriesBefore = contactQueryCount();
    int linked = 0;
    for (auto _ : state) {
        // One study: its construction empties the caches.
        clearContactCaches();
        host.recorder().clear();
        linked = 0;
        for (SyElementId rafter : roof.rafters) {
            for (SyElementId purlin : roof.purlins)
                linked += touches(elements, rafter, purlin) ? 1 : 0;
        }
        for (SyElementId purlin : roof.purlins) {
            for (SyElementId rafter : roof.rafters)
                linked += touches(elements, purlin, rafter) ? 1 : 0;
        }
        benchmark::DoNotOptimize(linked);
    }

    const double pairs = double(rafterCount) * purlinCount;
    const double studies = double(state.iterations());
    const double hostCallsPerPair = (contactHostCallCount() - hostCallsBefore) / (pairs * studies);
    state.counters["pairs"] = pairs;
    state.counters["queriesPerPair"] = (contactQueryCount() - queriesBefore) / (pairs * studies);
    state.counters["hostCallsPerPair"] = hostCallsPerPair;
    state.counters["linksPerPair"] = linked / pairs;
    state.counters["pairsPerSecond"] = benchmark::Counter(pairs, benchmark::Counter::kIsIterationInvariantRate);
    if (hostCallsPerPair > 1.0 || linked != 2 * rafterCount * purlinCount)
        state.SkipWithError("more than one host call per pair, or a rafter not on its purlins");
}

} // namespace

BENCHMARK(linkStepContacts)
    ->Args({10, 10})
    ->Args({25, 40})
    ->Args({50, 60})
    ->Args({100, 100})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
