/*
 * A second thread keeps rendering the mix while the main thread starts, stops and reshapes looping
 * sources, until sound has been heard and at least 60 frames have run. The device's Open starts
 * that thread, which calls Render block after block until the destructor raises a flag and joins
 * it. Besides the mixer, the two threads share two atomic flags, one carrying the stop request in
 * and one carrying the news of sound out.
 */
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/audio/SoftwareMixer.h"
#include "tests/engine/audio/AudioFixture.h"

namespace {

using engine::AudioSource;
using engine::GameObject;

// Renders on a thread of its own, as a sound card's callback does, until it is destroyed.
class ThreadedDevice final : public engine::AudioDevice {
public:
    ~ThreadedDevice() override {
        // The flag must be raised before the join, or the render loop would never end and the join
        // would wait for ever.
        stop_ = true;
        if (thread_.joinable()) {
            thread_.join();
        }
    }

    bool Open(engine::SoftwareMixer& mix) override {
        thread_ = std::thread([this, &mix] {
            std::vector<float> block(256 * engine::kMixChannels);
            while (!stop_) {
                mix.Render(block);
                for (const float sample : block) {
                    if (sample != 0.0f) {
                        heard_ = true;
                    }
                }
                std::this_thread::yield();
            }
        });
        return true;
    }
    void OnFrame(std::int64_t /*frames*/) override {}

    [[nodiscard]] bool Heard() const noexcept { return heard_; }

private:
    std::thread thread_;
    std::atomic<bool> stop_ = false;
    std::atomic<bool> heard_ = false;
};

// Under ThreadSanitizer this shows that the main thread's sources and the device's thread share nothing
// but the published snapshots.
TEST(ThreadedAudioDevice, MixesWhatTheMainThreadPlaysWhileItChangesIt) {
    EngineHarness harness;
    auto* device = engine::PerRun<engine::AudioSystem>().SetDevice(std::make_unique<ThreadedDevice>());
    ASSERT_NE(device, nullptr);
    engine::AudioClip clip("tone", engine::AudioSamples{std::vector<float>(4410, 0.5f)});
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 4; ++i) {
        sources.push_back(&GameObject::Create("Speaker").AddComponent<AudioSource>());
        sources.back()->SetClip(&clip);
        sources.back()->SetLoop(true);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Both conditions must be met, so a quick first sound still leaves 60 frames of changes racing
    // the render thread.
    for (int frame = 0; !device->Heard() || frame < 60; ++frame) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the device's thread never heard a sound";
        AudioSource& source = *sources[static_cast<std::size_t>(frame) % sources.size()];
        if (source.IsPlaying()) {
            source.Stop();
        } else {
            // The volume cycles through 0, 0.25, 0.5, 0.75 and 1, so frame 0 starts its source at
            // volume 0 and frame 1 starts the next at 0.25.
            source.SetVolume(0.25f * static_cast<float>(frame % 5));
            source.Play();
            source.SetTime(0.01f * static_cast<float>(frame % 7));
        }
        harness.StepFrames(1, 0.01);
    }
    sources.front()->GetGameObject().SetActive(false);
    harness.StepFrames(1, 0.01);
}

}  // namespace
