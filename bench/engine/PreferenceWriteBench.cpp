// Writing a 100 KB text to the preference store and saving it, against writing the same bytes to a
// file directly. Both reach the disk durably (the file write is flushed and renamed), so the ratio
// shows what the store's transaction costs on top of the bytes themselves.
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/support/CompareWithBaseline.h"
#include "bench/support/ScratchFolder.h"
#include "platform/engine/prefs/SqlitePreferenceStore.h"
#include "platform/sys/Files.h"

namespace {

constexpr std::size_t kTextSize = 100 * 1024;

void BM_PreferenceWriteWithSave(benchmark::State& state) {
    const bench::ScratchFolder folder("railwick-bench-prefs");
    engine::SqlitePreferenceStore store(folder.Path());
    const std::filesystem::path plainFile = folder.Path() / "plain.txt";
    std::string text(kTextSize, 'x');
    char marker = 'a';

    bench::CompareWithBaseline(
        state,
        [&] {
            store.SetString("CollectionN", text);
            store.Save();
        },
        [&] {
            // A new text each time, so the store always has a change to write.
            text.front() = marker = marker == 'z' ? 'a' : static_cast<char>(marker + 1);
            benchmark::DoNotOptimize(sys::Files::WriteAllText(plainFile, text));
        });
}
BENCHMARK(BM_PreferenceWriteWithSave)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
