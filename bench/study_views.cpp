// The hover highlight of a study button: every element of the model has its export attribute
// read and its keys walked once. A model of N boxes, every tenth of which belongs to the study
// (the others to two other studies); the time per element should stay flat from 10k to 100k.
//
//   build/bench/bench_study_views --benchmark_counters_tabular=true

#include "ui/mainwindow/StudyElements.h"

#include "common/SimBox.h"
#include "simhost/SimHost.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kExportAttribute = 4;

void buildModel(SimHost &host, int count)
{
    for (int i = 0; i < count; ++i) {
        const double x = i * 100.0;
        const SyElementId id =
            addSimBox(host, QStringLiteral("beam"), HostXYZ{x, 0, 0}, HostXYZ{x + 50.0, 0, 0}, 40, 40);
        host.element(id)->userAttributes.insert(
            kExportAttribute, i % 10 == 0 ? QStringLiteral("ETecto3D_1_0;ETecto3D_1_0:SJntBEPC_1_0")
                                          : QStringLiteral("WStrRafter_1_0;WStrPurlin_2_0"));
    }
}

void studyElements(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    SimHost host;
    buildModel(host, count);
    ISyAPI3DControllerFactory *factory = host.factory();
    const ISyAPI3DElementIDList *all = factory->getElementController()->getAllElementIds();
    const QString key = QStringLiteral("ETecto3D_1_0:SJntBEPC_1_0");
    for (auto _ : state)
        benchmark::DoNotOptimize(elementsOfStudy(factory, all, kExportAttribute, key));
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["found"] = elementsOfStudy(factory, all, kExportAttribute, key)->count();
}

} // namespace

BENCHMARK(studyElements)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

