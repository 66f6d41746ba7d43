#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/app/PerRun.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/audio/NullAudioDevice.h"
#include "platform/engine/core/GameObject.h"
#include "tests/support/EngineHarness.h"

namespace engine::testing {

// A fresh engine whose sound goes to the null device, with frames of 0.1 s (4410 frames of sound each).
class AudioTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.1;
    static constexpr std::int64_t kFrameSamples = 4410;

    AudioTest() : device(*PerRun<AudioSystem>().SetDevice(std::make_unique<NullAudioDevice>())) {}

    void Step(int frames = 1) { harness.StepFrames(frames, kFrame); }

    // A mono clip at the mix's rate.
    AudioClip& MakeClip(std::vector<float> samples, std::string name = "clip") {
        AudioSamples data;
        data.interleaved = std::move(samples);
        clips.push_back(std::make_unique<AudioClip>(std::move(name), std::move(data)));
        return *clips.back();
    }
    // Sample i is i / frames: every frame of the output tells which frame of the clip it is.
    AudioClip& MakeRamp(std::size_t frames) {
        std::vector<float> samples(frames);
        for (std::size_t i = 0; i < frames; ++i) {
            samples[i] = static_cast<float>(i) / static_cast<float>(frames);
        }
        return MakeClip(std::move(samples), "ramp");
    }
    AudioClip& MakeLevel(std::size_t frames, float level) {
        return MakeClip(std::vector<float>(frames, level), "level");
    }

    AudioSource& MakeSource(AudioClip& clip, std::string name = "Speaker") {
        auto& source = GameObject::Create(std::move(name)).AddComponent<AudioSource>();
        source.SetClip(&clip);
        return source;
    }

    EngineHarness harness;
    NullAudioDevice& device;
    std::vector<std::unique_ptr<AudioClip>> clips;
};

}  // namespace engine::testing
