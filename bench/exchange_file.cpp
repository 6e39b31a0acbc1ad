// The study exchange file of a generated plane frame of N members (1k, 10k, 100k): a row of
// bays, each a column and the beam on it, every member with a section, the material and an
// edge, the column feet fixed, with the permanent and one imposed load case and the
// combinations of a French project.
//  tree    EskolBoxProject::writeStudyFile: the document built from the model, then written
//          through the ordered Latin-1 writer and a safe save;
//  stream  the same elements of the model written straight to a file with a bare
//          QXmlStreamWriter (nodes, edges, members, tables and maps; the few load elements
//          are left out, which only favours it).
// Each road writes the file once right after the model is built (cold: the first write of the
// process at that size, on memory not touched yet) and then again several times (warm: the
// median of those writes). Counters, each ratio of tree / stream measured in the same run:
//   cold_tree_us, cold_stream_us, cold_ratio    per member, the first write;
//   warm_tree_us, warm_stream_us, warm_ratio    per member, the median of the later writes;
//   write_peak_B_per_member   the most memory the process held during the cold writes beyond
//                             what it held before them, per member (the stream's holds little;
//                             Linux: the peak is reset before the writes);
//   peak_MiB                  of the process (the sizes run in increasing order).
//
//   TMPDIR=/dev/shm build/rel/bench/bench_exchange_file --benchmark_counters_tabular=true
//
// Both roads commit through QSaveFile, which flushes to disk: on a busy disk the flush drowns
// the figures, hence the temporary folder on a RAM disk.

#include "eskol/EskolBoxProject.h"
#include "foundation/services/Configuration.h"
#include "model/Edge.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/PropTable.h"
#include "model/Restrain.h"
#include "model/Section.h"
#include "model/SupportTable.h"
#include "model/Vertex.h"
#include "projectdata/DataProject.h"
#include "simhost/SimHost.h"
#include "common/BareExchangeWriter.h"
#include "support/PlainStudy.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <QFile>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

double peakMemoryMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The frame: bays of 5 m, columns of 3 m.
void buildFrame(PlainStudy &study, ISyAPI3DControllerFactory *factory, Configuration *configuration,
                int members)
{
    auto *section = new Section(0);
    section->setHeight(200);
    auto *material = new Material(QStringLiteral("C24"), QStringLiteral("C24"), QStringLiteral("C24"), 0);
    study.propTableList() << section << material;
    SupportTable *fixed = study.addDefaultSupportTable(std::make_unique<Restrain>(factory, 16, QStringLiteral("2DGeneral")));
    Vertex *previousTop = nullptr;
    for (int i = 0; i < members; i += 2) {
        const double x = 5000.0 * (i / 2);
        auto *foot = new Vertex(x, 0, 0);
        auto *top = new Vertex(x, 0, 3000);
        foot->addSupport(fixed);
        study.vertexList() << foot << top;
        const auto addMember = [&](SyElementId id, Vertex *a, Vertex *b, const HostXYZ &axis) {
            auto *edge = new Edge(id, a, b);
            study.edgeList() << edge;
            auto *member = new Member(factory, id, a, b, axis, {0, 1, 0}, {0, 0, 1}, int(id), configuration, 0);
            member->addEdge(edge, true);
            member->addTable(section);
            member->addTable(material);
            study.memberList() << member;
        };
        addMember(SyElementId(i + 1), foot, top, {0, 0, 1});
        if (previousTop && i + 1 < members)
            addMember(SyElementId(i + 2), previousTop, top, {1, 0, 0});
        previousTop = top;
    }
    study.addLoadMap(0, 0, 0, 0.0);
    study.addLoadMap(1, 1, 0, 0.0);
    study.createLoadCases();
}

double seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// A field of /proc/self/status in bytes ("VmRSS", "VmHWM"); -1 when it cannot be read.
double statusBytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1.0;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toDouble() * 1024.0;
    }
    return -1.0;
}

// Sets the process's peak memory back to what it holds now; false where the system cannot.
bool resetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0.0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0);
}

// The warm writes of each size: enough for a steady median at the small sizes.
int warmRuns(int members)
{
    return std::clamp(200000 / members, 3, 50);
}

void BM_ExchangeFile(benchmark::State &state)
{
    const int members = int(state.range(0));
    QTemporaryDir folder;
    SimHost host;
    host.project().installationDirectory = folder.filePath(QStringLiteral("Profile/"));
    host.project().currentFilePath = folder.filePath(QStringLiteral("House.3d"));
    Configuration *configuration = Configuration::instance(host.factory(), folder.filePath(QStringLiteral("Log.txt")));
    DataProject data(host.factory(), nullptr, false, QStringLiteral("6.0"));
    data.setAnalysisProjectPath(folder.filePath(QStringLiteral("Frame.eskol6")));
    EskolBoxProject session(host.factory(), nullptr, &data, nullptr, nullptr, nullptr);
    auto owned = std::make_unique<PlainStudy>(&session, 16, 1, QStringLiteral("Frame"), QStringLiteral("6.0"));
    buildFrame(*owned, host.factory(), configuration, members);
    const PlainStudy &study = *static_cast<PlainStudy *>(session.keepStudy(std::move(owned)));
    const QString streamPath = folder.filePath(QStringLiteral("stream.xml"));

    // One write of each road: its time, and whether both files were written.
    double treeTime = 0.0;
    double streamTime = 0.0;
    const auto writeBoth = [&]() {
        const auto start = std::chrono::steady_clock::now();
        const QString path = session.writeStudyFile(folder.path(), study.uId());
        const auto middle = std::chrono::steady_clock::now();
        const bool streamed = writeBareExchangeFile(study, streamPath);
        const auto end = std::chrono::steady_clock::now();
        treeTime = seconds(middle - start);
        streamTime = seconds(end - middle);
        return !path.isEmpty() && streamed;
    };
    const double perMember = 1e6 / members;
    for (auto _ : state) {
        const double before = statusBytes("VmRSS");
        const bool peakReset = resetPeakMemory();
        if (!writeBoth()) {
            state.SkipWithError("a file was not written");
            break;
        }
        const double peak = peakReset ? statusBytes("VmHWM") : peakMemoryMiB() * 1024.0 * 1024.0;
        state.counters["cold_tree_us"] = treeTime * perMember;
        state.counters["cold_stream_us"] = streamTime * perMember;
        state.counters["cold_ratio"] = treeTime / streamTime;
        state.counters["write_peak_B_per_member"] = (peak - before) / members;
        std::vector<double> trees;
        std::vector<double> streams;
        for (int run = 0; run < warmRuns(members); ++run) {
            if (!writeBoth()) {
                state.SkipWithError("a file was not written");
                break;
            }
            trees.push_back(treeTime);
            streams.push_back(streamTime);
        }
        state.counters["warm_tree_us"] = median(trees) * perMember;
        state.counters["warm_stream_us"] = median(streams) * perMember;
        state.counters["warm_ratio"] = median(trees) / median(streams);
        state.SetIterationTime(median(trees) + median(streams));
    }
    state.counters["peak_MiB"] = peakMemoryMiB();
    Configuration::release();
}

} // namespace

BENCHMARK(BM_ExchangeFile)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
