/*
 * Loads mixers from JSON records and checks their group tree, their exposed parameters and the
 * loudness that results. SetFloat on an exposed name sets the volume of its group in decibels; a
 * source feeding that group is then scaled by the sum of the decibels from the group up to the
 * root. HeardThrough measures this by playing a constant level and reading the null device.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/audio/AudioLevels.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/resources/Resources.h"
#include "tests/engine/audio/AudioFixture.h"
#include "tests/support/ScratchFolder.h"

namespace {

using engine::AudioMixer;
using engine::AudioMixerGroup;
using engine::LogCapture;
using engine::LogType;
using engine::Ref;
using engine::Resources;

// MasterVolume differs from the name of its group, while MUSIC and SFX share theirs. SFX starts at
// -6 dB.
constexpr std::string_view kMixerRecord = R"({
  "groups": [{"name": "Master"}, {"name": "MUSIC", "parent": "Master"},
             {"name": "SFX", "parent": "Master", "volume": -6}],
  "exposedParameters": [{"name": "MasterVolume", "group": "Master"}, {"name": "MUSIC", "group": "MUSIC"},
                        {"name": "SFX", "group": "SFX"}]
})";

class AudioMixerTest : public engine::testing::AudioTest {
protected:
    AudioMixerTest() {
        Resources::SetRoot(folder.Path());
        folder.Write("Audio/MainMixer.json", kMixerRecord);
        mixer = Resources::Load<AudioMixer>("Audio/MainMixer");
    }
    ~AudioMixerTest() override { Resources::SetRoot({}); }

    [[nodiscard]] AudioMixerGroup& Group(std::string_view name) const {
        const auto groups = mixer->FindMatchingGroups(name);
        EXPECT_EQ(groups.size(), 1u) << name;
        return *groups.front();
    }

    // The amplitude a constant 0.5 comes out at through the group, relative to 0.5.
    [[nodiscard]] float HeardThrough(std::string_view group) {
        auto& source = MakeSource(MakeLevel(44100, 0.5f));
        source.SetOutputAudioMixerGroup(&Group(group));
        source.Play();
        // Drops sound recorded by earlier calls, so that frame 0 is the first one of this
        // measurement.
        device.Clear();
        Step();
        // Left playing, this source would add to the next measurement in the same test.
        source.Stop();
        return device.Left(0) / 0.5f;
    }

    engine::testing::ScratchFolder folder;
    Ref<AudioMixer> mixer;
};

TEST_F(AudioMixerTest, LoadsItsGroupsAndParametersByPath) {
    ASSERT_TRUE(mixer);
    std::vector<std::string> paths;
    // An empty name matches every group, in the order of the record.
    for (const AudioMixerGroup* group : mixer->FindMatchingGroups("")) {
        paths.push_back(group->Path());
        EXPECT_EQ(group->Mixer(), mixer);
    }
    EXPECT_EQ(paths, (std::vector<std::string>{"Master", "Master/MUSIC", "Master/SFX"}));

    float decibels = 99.0f;
    EXPECT_TRUE(mixer->GetFloat("SFX", decibels));
    EXPECT_EQ(decibels, -6.0f);
    EXPECT_TRUE(mixer->SetFloat("MUSIC", -20.0f));
    EXPECT_TRUE(mixer->GetFloat("MUSIC", decibels));
    EXPECT_EQ(decibels, -20.0f);

    // A parameter the mixer does not expose: false, and the value is left alone.
    EXPECT_FALSE(mixer->SetFloat("Voices", 0.0f));
    EXPECT_FALSE(mixer->GetFloat("Voices", decibels));
    EXPECT_EQ(decibels, -20.0f);
}

struct Level {
    float decibels;
    float amplitude;
};

class AudioLevelTest : public AudioMixerTest, public ::testing::WithParamInterface<Level> {};

TEST_P(AudioLevelTest, AGroupsDecibelsScaleTheAmplitudeOfItsSounds) {
    ASSERT_TRUE(mixer->SetFloat("MUSIC", GetParam().decibels));
    EXPECT_NEAR(HeardThrough("MUSIC"), GetParam().amplitude, 5e-4f);
}

// Amplitude is 10^(dB/20): -6 gives 0.501, -20 gives 0.1, and 6 amplifies to 1.995. From -80 down,
// the sound is cut to 0 instead of following the curve.
INSTANTIATE_TEST_SUITE_P(Cases, AudioLevelTest,
                         ::testing::Values(Level{0.0f, 1.0f}, Level{-6.0f, 0.501f}, Level{-20.0f, 0.1f},
                                           Level{-55.0f, 0.0018f}, Level{-80.0f, 0.0f}, Level{-200.0f, 0.0f},
                                           Level{6.0f, 1.995f}));

TEST_F(AudioMixerTest, AttenuationAddsUpTheGroupTreeAndSilenceIsExact) {
    EXPECT_NEAR(HeardThrough("SFX"), 0.501f, 5e-4f);
    ASSERT_TRUE(mixer->SetFloat("MasterVolume", -6.0f));
    // The -6 of SFX and the -6 of Master make -12 dB, or 0.251.
    EXPECT_NEAR(HeardThrough("SFX"), 0.251f, 5e-4f);
    ASSERT_TRUE(mixer->SetFloat("MasterVolume", -80.0f));
    // MUSIC itself stands at 0 dB; the -80 of its parent silences it, to exactly 0.
    EXPECT_EQ(HeardThrough("MUSIC"), 0.0f);
    // Not a number counts as silence, so it cannot spread into the output.
    EXPECT_EQ(engine::DecibelsToAmplitude(std::nanf("")), 0.0f);
}

TEST_F(AudioMixerTest, ASourceWhoseMixerIsUnloadedPlaysStraightToTheOutput) {
    auto& source = MakeSource(MakeLevel(44100, 0.5f));
    source.SetOutputAudioMixerGroup(&Group("SFX"));
    // Unloading ends the groups too, and the source's reference to its group reads as empty. The
    // full 0.5 is then heard, without the -6 dB.
    Resources::UnloadAsset(*mixer);
    EXPECT_FALSE(source.OutputAudioMixerGroup());
    source.Play();
    Step();
    EXPECT_EQ(device.Left(0), 0.5f);
}

TEST_F(AudioMixerTest, BrokenEntriesAreLoggedWithTheMixersNameAndLeftOut) {
    // Master is repeated, one group has no name, and SFX names a parent that comes after it. SFX
    // is kept as a root of its own, which is why its path below has no parent.
    folder.Write("Audio/Broken.json", R"({
      "groups": [{"name": "Master"}, {"name": "Master"}, {"name": ""}, {"name": "SFX", "parent": "Bus"},
                 {"name": "Bus"}],
      "exposedParameters": [{"name": "SFX", "group": "SFX"}, {"name": "SFX", "group": "Master"},
                            {"name": "Lost", "group": "Nowhere"}]
    })");
    const LogCapture log;
    const Ref<AudioMixer> broken = Resources::Load<AudioMixer>("Audio/Broken");
    ASSERT_TRUE(broken);
    EXPECT_TRUE(
        log.Contains(LogType::Error, "AudioMixer 'Broken': the group name 'Master' is empty or repeated"));
    EXPECT_TRUE(log.Contains(LogType::Error, "AudioMixer 'Broken': the group name '' is empty or repeated"));
    EXPECT_TRUE(log.Contains(LogType::Error, "the group 'SFX' feeds 'Bus', which is not listed before it"));
    EXPECT_TRUE(log.Contains(LogType::Error, "the exposed parameter 'SFX' is repeated"));
    EXPECT_TRUE(log.Contains(LogType::Error, "the exposed parameter 'Lost' is repeated or names no group"));

    std::vector<std::string> paths;
    for (const AudioMixerGroup* group : broken->FindMatchingGroups("")) {
        paths.push_back(group->Path());
    }
    EXPECT_EQ(paths, (std::vector<std::string>{"Master", "SFX", "Bus"}));
    float decibels = 1.0f;
    ASSERT_TRUE(broken->SetFloat("SFX", -10.0f));
    EXPECT_TRUE(broken->GetFloat("SFX", decibels));
    // The first SFX parameter won: setting it changes the group SFX, not Master.
    EXPECT_EQ(broken->FindMatchingGroups("SFX").front()->Volume(), -10.0f);
    EXPECT_FALSE(broken->GetFloat("Lost", decibels));
}

}  // namespace
