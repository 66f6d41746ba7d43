// A full-screen capture of a 1080 x 1920 frame (the texture made, the frame read into it, applied),
// against a plain copy of the same bytes.
#include <algorithm>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/CompareWithBaseline.h"
#include "platform/engine/app/Engine.h"
#include "platform/engine/render/Texture2D.h"

namespace {

// Installs a fixed, made-up frame as the engine's frame reader, so a capture needs no window or
// renderer. The measured side makes a new texture on each call and fills it from that frame, and
// the baseline copies the frame's bytes into a new vector.
constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

class StillFrame final : public engine::FrameReader {
public:
    StillFrame() : frame_{kWidth, kHeight, std::vector<std::uint8_t>(std::size_t{kWidth} * kHeight * 4)} {
        for (std::size_t at = 0; at < frame_.rgba.size(); ++at) {
            // The cast keeps the low eight bits, so byte 9 gets 279 - 256 = 23 and the pattern
            // repeats every 256 bytes.
            frame_.rgba[at] = static_cast<std::uint8_t>(at * 31);
        }
    }
    [[nodiscard]] const engine::PixelImage* LastFrame() const override { return &frame_; }

private:
    engine::PixelImage frame_;
};

void BM_FullScreenCapture(benchmark::State& state) {
    engine::Engine engine{engine::EngineOptions{}};
    auto frame = std::make_shared<StillFrame>();
    // The local pointer is kept as well, because the baseline reads the same frame through it.
    engine::FrameReader::Install(frame);
    const engine::Rect screen{0.0f, 0.0f, static_cast<float>(kWidth), static_cast<float>(kHeight)};
    bench::CompareWithBaseline(
        state,
        [&] {
            engine::Texture2D shot(kWidth, kHeight, engine::TextureFormat::RGB24);
            shot.ReadPixels(screen, 0, 0);
            shot.Apply();
            benchmark::DoNotOptimize(shot.TopDownRgba().data());
        },
        [&] {
            // The vector zeroes its 8,294,400 bytes before the copy overwrites them, so the
            // baseline's time includes that pass too.
            std::vector<std::uint8_t> copy(frame->LastFrame()->rgba.size());
            std::copy(frame->LastFrame()->rgba.begin(), frame->LastFrame()->rgba.end(), copy.begin());
            benchmark::DoNotOptimize(copy.data());
        });
}

}  // namespace

BENCHMARK(BM_FullScreenCapture)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
