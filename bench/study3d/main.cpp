// The 3D frame study over a generated timber frame of N members (1k, 10k, 100k): the study is
// made as the main window makes it (automatic selection, kept as it is offered, contacts
// between members on) and its exchange file is written.
// Counters:
//   build_ns_per_member   updateStudy (selection, members, contacts, simplification, wireframe)
//   write_ns_per_member   EskolBoxProject::writeStudyFile of the study
//   ns_per_member         both
//   ratio                 the exchange file against a bare QXmlStreamWriter write of the same
//                         elements (common/BareExchangeWriter), in the same run
//   peak_MiB              of the process, simulated host included (the sizes run in increasing
//                         order)
//   contact_calls_per_pair  the most host contact tests one element pair had (likewise
//                         collision_calls_per_pair), and the pairs asked
//
//   build/rel/bench/bench_study3d --benchmark_counters_tabular=true

#include "TimberFrame3D.h"

#include "common/BareExchangeWriter.h"
#include "eskol/EskolBoxProject.h"
#include "eskol/EskolBoxStudy3D.h"
#include "foundation/services/Configuration.h"
#include "projectdata/DataProject.h"
#include "simhost/SimHost.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <chrono>
#include <memory>

namespace {

double peakMemoryMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

void BM_Study3D(benchmark::State &state)
{
    QTemporaryDir folder;
    SimHost host;
    host.project().installationDirectory = folder.filePath(QStringLiteral("Profile/"));
    host.project().currentFilePath = folder.filePath(QStringLiteral("House.3d"));
    const TimberFrame3D frame = buildTimberFrame3D(host, int(state.range(0)));
    SimCallRecorder &recorder = host.recorder();
    recorder.setKeepCalls(false);
    recorder.setTallyPairs(true);
    Configuration *configuration = Configuration::instance(host.factory(), folder.filePath(QStringLiteral("Log.txt")));
    configuration->setSelectionType(EskolBoxStudy3D::Automatic);
    DataProject data(host.factory(), nullptr, false, QStringLiteral("6.0"));
    data.setAnalysisProjectPath(folder.filePath(QStringLiteral("Frame.eskol6")));
    data.setExportBrut(true);
    EskolBoxProject session(host.factory(), nullptr, &data, nullptr, nullptr, nullptr);
    const QString streamPath = folder.filePath(QStringLiteral("stream.xml"));

    double buildTime = 0.0;
    double writeTime = 0.0;
    double streamTime = 0.0;
    int members = 0;
    for (auto _ : state) {
        recorder.clear();
        // The user keeps the selection offered for correction.
        host.script().pick(frame.elements);
        auto owned = std::make_unique<EskolBoxStudy3D>(&session, 1, QStringLiteral("3D Frame"),
                                                       QStringLiteral("3DMembers"), QStringLiteral("6.0"), QString());
        bool cancelled = false;
        const auto start = std::chrono::steady_clock::now();
        const bool built = owned->updateStudy(&cancelled);
        const auto builtAt = std::chrono::steady_clock::now();
        EskolBoxStudy *study = session.keepStudy(std::move(owned));
        const QString path = session.writeStudyFile(folder.path(), study->uId());
        const auto writtenAt = std::chrono::steady_clock::now();
        const bool streamed = writeBareExchangeFile(*study, streamPath);
        const auto end = std::chrono::steady_clock::now();
        if (!built || path.isEmpty() || !streamed) {
            state.SkipWithError("the study was not built or a file was not written");
            break;
        }
        members = study->members().size();
        buildTime += seconds(builtAt - start);
        writeTime += seconds(writtenAt - builtAt);
        streamTime += seconds(end - writtenAt);
        state.SetIterationTime(seconds(writtenAt - start));
    }
    const double runs = double(state.iterations());
    const double n = double(frame.members);
    state.counters["members"] = members;
    state.counters["build_ns_per_member"] = buildTime / runs / n * 1e9;
    state.counters["write_ns_per_member"] = writeTime / runs / n * 1e9;
    state.counters["ns_per_member"] = (buildTime + writeTime) / runs / n * 1e9;
    state.counters["ratio"] = streamTime > 0 ? writeTime / streamTime : 0.0;
    state.counters["peak_MiB"] = peakMemoryMiB();
    state.counters["contact_calls_per_pair"] = recorder.mostCallsPerPair(QStringLiteral("checkContact"));
    state.counters["collision_calls_per_pair"] = recorder.mostCallsPerPair(QStringLiteral("checkCollision"));
    state.counters["contact_pairs"] = recorder.pairCount(QStringLiteral("checkContact"));
    Configuration::release();
}

} // namespace

BENCHMARK(BM_Study3D)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Iterations(1)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
