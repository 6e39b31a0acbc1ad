// The 3D frame study over a generated timber frame of N members (1k, 10k, 100k): the study is
// made as the main window makes it (automatic selection, kept as it is offered, contacts
// between members on) and its exchange file is written.
// Times are the thread's CPU time (the machine may be busy); each file is written three times and
// the fastest write counts. Counters:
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

#include <algorithm>
#include <ctime>
#include <memory>

namespace {

double peakMemoryMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The time this thread ran, so that a busy machine does not count against either road.
double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// The smallest of a few runs of the write.
template <typename Write>
double fastestWrite(Write write, bool &written)
{
    constexpr int runs = 3;
    double best = 0.0;
    written = true;
    for (int i = 0; i < runs && written; ++i) {
        const double start = threadSeconds();
        written = write();
        const double spent = threadSeconds() - start;
        best = i == 0 ? spent : std::min(best, spent);
    }
    return best;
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
        const double start = threadSeconds();
        const bool built = owned->updateStudy(&cancelled);
        const double builtAt = threadSeconds();
        EskolBoxStudy *study = session.keepStudy(std::move(owned));
        bool written = false;
        bool streamed = false;
        const double write = fastestWrite(
            [&] { return !session.writeStudyFile(folder.path(), study->uId()).isEmpty(); }, written);
        const double stream = fastestWrite([&] { return writeBareExchangeFile(*study, streamPath); }, streamed);
        if (!built || !written || !streamed) {
            state.SkipWithError("the study was not built or a file was not written");
            break;
        }
        members = study->members().size();
        buildTime += builtAt - start;
        writeTime += write;
        streamTime += stream;
        state.SetIterationTime(builtAt - start + write);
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
