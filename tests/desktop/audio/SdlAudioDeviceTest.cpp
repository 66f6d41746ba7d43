#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/desktop/audio/DesktopAudio.h"
#include "platform/desktop/audio/SdlAudioDevice.h"
#include "platform/engine/app/PerRun.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/resources/Resources.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/WavFile.h"

namespace {

using engine::Resources;

std::vector<float> ReadFloats(const std::filesystem::path& file) {
    const std::string bytes = engine::testing::ScratchFolder::Read(file);
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

// SDL's disk driver writes what the card would play to a file, so the clip played through the whole
// path (WAV file, clip, source, mix on SDL's thread) can be found in it.
TEST(SdlAudioDevice, AClipPlayedIsHeardInTheDiskDriversOutput) {
    engine::testing::ScratchFolder folder;
    const auto output = folder / "heard.raw";
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    std::vector<std::int16_t> tone(2205);  // 0.05 s, every sample non-zero and its own
    for (std::size_t i = 0; i < tone.size(); ++i) {
        tone[i] = static_cast<std::int16_t>(1000 + static_cast<int>(i) * 11);
    }
    folder.Write("Audio/Tone.wav", engine::testing::WavFile(tone, 1, 44100));

    std::size_t firstHeard = 0;
    std::vector<float> heard;
    {
        EngineHarness harness;
        Resources::SetRoot(folder.Path());
        ASSERT_TRUE(desktop::InstallAudio());
        const auto* device =
            dynamic_cast<desktop::SdlAudioDevice*>(engine::PerRun<engine::AudioSystem>().GetDevice());
        ASSERT_NE(device, nullptr);
        EXPECT_EQ(device->DriverName(), "disk");

        auto& source = engine::GameObject::Create("Speaker").AddComponent<engine::AudioSource>();
        source.SetClip(Resources::Load<engine::AudioClip>("Audio/Tone"));
        source.SetLoop(true);
        source.Play();
        harness.StepFrames(1, 0.01);  // publishes the voice; SDL's thread plays it on from there

        // Waits for SDL's thread to have written the clip twice over (bounded, not timed).
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (;;) {
            heard = ReadFloats(output);
            const auto found =
                std::find_if(heard.begin(), heard.end(), [](float sample) { return sample != 0.0f; });
            firstHeard = static_cast<std::size_t>(found - heard.begin());
            if (heard.size() >= firstHeard + 2 * 2 * tone.size() + 2) {
                break;
            }
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "SDL's disk driver wrote no sound";
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        engine::PerRun<engine::AudioSystem>().SetDevice(std::unique_ptr<engine::AudioDevice>());
    }

    // Left and right both carry the clip, from its first sample, and the loop goes round.
    ASSERT_EQ(firstHeard % 2, 0u);
    for (std::size_t frame = 0; frame < 2 * tone.size(); ++frame) {
        const float expected = static_cast<float>(tone[frame % tone.size()]) / 32768.0f;
        ASSERT_EQ(heard[firstHeard + 2 * frame], expected) << "frame " << frame;
        ASSERT_EQ(heard[firstHeard + 2 * frame + 1], expected) << "frame " << frame;
    }
}

}  // namespace
