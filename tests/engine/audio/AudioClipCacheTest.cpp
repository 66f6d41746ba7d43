/*
 * Loads sound clips by path through Resources, with a scripted decoder in place of a real one, and
 * checks what comes back and how often decoding runs. A load goes from the path to a file in a
 * scratch folder, through the decoder installed in the run's AudioClipCache, to a clip kept for
 * later requests. A path inside the folder that cannot be read gives a silent placeholder and an
 * error, while a refused path gives an empty reference.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/app/PerRun.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioClipCache.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/resources/ResourcePath.h"
#include "platform/engine/resources/Resources.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/ScratchFolder.h"

namespace {

using engine::AudioClip;
using engine::AudioClipCache;
using engine::AudioSamples;
using engine::LogCapture;
using engine::LogType;
using engine::Ref;
using engine::Resources;

// Reads a file of "ok" as one second of a constant, and refuses anything else.
class ScriptedDecoder final : public engine::AudioClipDecoder {
public:
    explicit ScriptedDecoder(int& decodes) : decodes_(decodes) {}

    std::optional<AudioSamples> Decode(std::span<const std::uint8_t> file,
                                       std::string& error) const override {
        // Counts failed decodes too, through a reference, since Decode is const.
        ++decodes_;
        if (std::string(file.begin(), file.end()) != "ok") {
            error = "not a sound";
            return std::nullopt;
        }
        AudioSamples samples;
        // Two interleaved channels of 22050 frames at 22050 Hz: 44100 values, one second.
        samples.interleaved.assign(2 * 22050, 0.5f);
        samples.channels = 2;
        samples.frequency = 22050;
        return samples;
    }

private:
    int& decodes_;
};

class AudioClipCacheTest : public ::testing::Test {
protected:
    AudioClipCacheTest() {
        Resources::SetRoot(folder.Path());
        folder.Write("Audio/Horn.wav", "ok");
        folder.Write("Audio/Broken.wav", "garbage");
    }
    // Undoes the constructor's SetRoot while the folder still exists.
    ~AudioClipCacheTest() override { Resources::SetRoot({}); }

    // Called by the tests rather than the constructor, so that a case can run without a decoder.
    void InstallDecoder() {
        engine::PerRun<AudioClipCache>().SetDecoder(std::make_unique<ScriptedDecoder>(decodes));
    }

    EngineHarness harness;
    engine::testing::ScratchFolder folder;
    int decodes = 0;
};

TEST_F(AudioClipCacheTest, LoadsAClipByPathOnceForTheRun) {
    InstallDecoder();
    const Ref<AudioClip> horn = Resources::Load<AudioClip>("Audio/Horn");
    ASSERT_TRUE(horn);
    EXPECT_EQ(horn->Name(), "Horn");
    EXPECT_FALSE(horn->IsPlaceholder());
    EXPECT_EQ(horn->Channels(), 2);
    EXPECT_EQ(horn->Frequency(), 22050);
    EXPECT_EQ(horn->Samples(), 22050);
    EXPECT_EQ(horn->Length(), 1.0f);

    // A leading or doubled slash does not make another path: the same clip comes back and the file
    // is not decoded again.
    EXPECT_EQ(Resources::Load<AudioClip>("/Audio//Horn"), horn);
    EXPECT_EQ(decodes, 1);
}

struct Unreadable {
    std::string path;
    bool installDecoder;
    // Part of the error text that gives the reason.
    std::string fault;
};

class UnreadableClipTest : public AudioClipCacheTest, public ::testing::WithParamInterface<Unreadable> {};

TEST_P(UnreadableClipTest, GivesANamedSilentPlaceholderAndAnErrorNamingThePath) {
    if (GetParam().installDecoder) {
        InstallDecoder();
    }
    const LogCapture log;
    const Ref<AudioClip> clip = Resources::Load<AudioClip>(GetParam().path);
    // A caller gets a usable clip even on failure; IsPlaceholder tells it apart from a real sound.
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->IsPlaceholder());
    EXPECT_EQ(clip->Name(), engine::ResourceStem(GetParam().path));
    EXPECT_GT(clip->Length(), 0.0f);
    for (const float sample : clip->Data()->interleaved) {
        ASSERT_EQ(sample, 0.0f);
    }
    EXPECT_TRUE(log.Contains(LogType::Error, "AudioClip '" + GetParam().path + "': "));
    EXPECT_TRUE(log.Contains(LogType::Error, GetParam().fault));
    EXPECT_TRUE(log.Contains(LogType::Error, "a silent placeholder stands in"));

    // Asked again, the same placeholder and no second report.
    const LogCapture again;
    EXPECT_EQ(Resources::Load<AudioClip>(GetParam().path), clip);
    EXPECT_EQ(again.Count(LogType::Error), 0);
}

// Three points of failure: no file, a file the decoder refuses, and a good file with no decoder
// installed. The middle one also shows the decoder's own error text inside the message.
INSTANTIATE_TEST_SUITE_P(Cases, UnreadableClipTest,
                         ::testing::Values(Unreadable{"Audio/Missing", true, "there is no file"},
                                           Unreadable{"Audio/Broken", true,
                                                      "cannot be decoded (not a sound)"},
                                           Unreadable{"Audio/Horn", false, "no sound decoder is installed"}));

TEST_F(AudioClipCacheTest, RefusesPathsOutOfTheResourceFolder) {
    InstallDecoder();
    const LogCapture log;
    // Refused outright, with no placeholder, and before the decoder is asked.
    EXPECT_FALSE(Resources::Load<AudioClip>("../Audio/Horn"));
    EXPECT_TRUE(log.Contains(LogType::Error, "leads out of the resource folder"));
    EXPECT_FALSE(Resources::Load<AudioClip>(""));
    EXPECT_EQ(decodes, 0);
}

TEST_F(AudioClipCacheTest, ADecoderThatBreaksTheLayoutGivesAPlaceholder) {
    class ManyChannels final : public engine::AudioClipDecoder {
        std::optional<AudioSamples> Decode(std::span<const std::uint8_t>, std::string&) const override {
            AudioSamples samples;
            // One frame of six channels. The rate is left at its default, which the message below
            // shows as 44100 Hz.
            samples.interleaved.assign(6, 0.1f);
            samples.channels = 6;
            return samples;
        }
    };
    engine::PerRun<AudioClipCache>().SetDecoder(std::make_unique<ManyChannels>());
    const LogCapture log;
    const Ref<AudioClip> horn = Resources::Load<AudioClip>("Audio/Horn");
    ASSERT_TRUE(horn);
    EXPECT_TRUE(horn->IsPlaceholder());
    EXPECT_TRUE(log.Contains(LogType::Error, "6 channels at 44100 Hz cannot be mixed"));
}

}  // namespace
