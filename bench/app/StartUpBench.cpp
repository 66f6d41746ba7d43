// Start-up of the game as the app builds it, to the end of its first frame, against merely reading and
// parsing every JSON file of the content with nlohmann: the least any start-up does with its content.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/app/GameRun.h"
#include "bench/support/CompareWithBaseline.h"
#include "bench/support/ScratchFolder.h"
#include "platform/engine/resources/ContentRoot.h"
#include "platform/sys/Files.h"

namespace {

std::vector<std::filesystem::path> ContentFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(engine::DefaultContentRoot())) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    return files;
}

// The run ends outside both times.
void BM_StartUpToFirstFrame(benchmark::State& state) {
    const bench::ScratchFolder data("railwick-bench-start-up");
    const std::vector<std::filesystem::path> files = ContentFiles();
    std::optional<bench::GameRun> run;
    bench::CompareWithBaseline(
        state,
        [&] {
            run.emplace(data.Path());
            run->Step();
        },
        [&] {
            for (const std::filesystem::path& file : files) {
                benchmark::DoNotOptimize(
                    nlohmann::json::parse(sys::Files::ReadAllText(file).value_or("null")));
            }
        },
        [&] { run.reset(); });
    state.counters["content_files"] = static_cast<double>(files.size());
}
BENCHMARK(BM_StartUpToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
