/*
 * Writes WAV files to a scratch folder, loads them as audio clips and checks what the decoder made
 * of them. One test plays a clip into a device that keeps the mixed output and compares it sample
 * by sample; a parameterised test covers conversion of rate and channel count. The last one checks
 * that unreadable files still yield a clip, marked as a placeholder, together with logged errors.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/app/PerRun.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/audio/NullAudioDevice.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/resources/Resources.h"
#include "platform/media/audio/WavDecoder.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/WavFile.h"

namespace {

using engine::AudioClip;
using engine::Ref;
using engine::Resources;
using engine::testing::WavFile;

// Sample i is (i * 7 - 2000), so every sample is told apart from its neighbours.
std::vector<std::int16_t> Pattern(std::size_t count) {
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The index wraps at 4000 to keep values within 16 bits: they run from -2000 to 3999 * 7 -
        // 2000 = 25993, then start again at -2000.
        samples[i] = static_cast<std::int16_t>(static_cast<int>(i % 4000) * 7 - 2000);
    }
    return samples;
}

class WavClipTest : public ::testing::Test {
protected:
    // The decoder is installed after the harness has been built and before any clip is loaded.
    WavClipTest() {
        Resources::SetRoot(folder.Path());
        media::InstallWavDecoder();
    }
    // Runs before the folder member is destroyed, so the resource root does not outlive the folder
    // it names.
    ~WavClipTest() override { Resources::SetRoot({}); }

    EngineHarness harness;
    engine::testing::ScratchFolder folder;
};

TEST_F(WavClipTest, AClipAtTheMixRateIsHeardAsWritten) {
    const auto samples = Pattern(4410);
    folder.Write("Audio/Horn.wav", WavFile(samples, 1, 44100));
    // The audio system takes ownership of the device; the raw pointer returned is for reading the
    // output and must not be deleted here.
    auto* device =
        engine::PerRun<engine::AudioSystem>().SetDevice(std::make_unique<engine::NullAudioDevice>());
    const Ref<AudioClip> horn = Resources::Load<AudioClip>("Audio/Horn");
    ASSERT_TRUE(horn);
    EXPECT_FALSE(horn->IsPlaceholder());
    EXPECT_EQ(horn->Name(), "Horn");
    EXPECT_EQ(horn->Channels(), 1);
    EXPECT_EQ(horn->Samples(), 4410);

    auto& source = engine::GameObject::Create("Speaker").AddComponent<engine::AudioSource>();
    source.SetClip(horn);
    source.Play();
    // 4410 samples at 44100 per second last 0.1 s, so two steps of 0.1 s carry the source past its
    // end and it stops.
    harness.StepFrames(2, 0.1);
    EXPECT_FALSE(source.IsPlaying());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Exact comparison works because dividing a 16-bit value by 32768, a power of two, loses
        // nothing in a float.
        ASSERT_EQ(device->Left(static_cast<std::int64_t>(i)), static_cast<float>(samples[i]) / 32768.0f) << i;
    }
    // The first position after the clip must be silent, so playback neither repeats nor holds the
    // last sample.
    EXPECT_EQ(device->Left(4410), 0.0f);
}

// channels and frequency describe the file written; expectedChannels is the count after loading,
// where four channels become two.
struct Layout {
    int channels;
    int frequency;
    int expectedChannels;
};

class WavLayoutTest : public WavClipTest, public ::testing::WithParamInterface<Layout> {};

// A tenth of a second in any layout comes out a tenth of a second at the mix's rate, in one or two channels.
TEST_P(WavLayoutTest, IsConvertedToTheMixRateInOneOrTwoChannels) {
    const Layout& layout = GetParam();
    // The count covers all channels: 4 channels at 48000 give 19200 values, or 4800 frames, which
    // is a tenth of a second.
    const std::vector<std::int16_t> level(static_cast<std::size_t>(layout.channels * layout.frequency / 10),
                                          8192);
    folder.Write("Audio/Level.wav", WavFile(level, layout.channels, layout.frequency));
    const Ref<AudioClip> clip = Resources::Load<AudioClip>("Audio/Level");
    ASSERT_TRUE(clip);
    EXPECT_FALSE(clip->IsPlaceholder());
    EXPECT_EQ(clip->Channels(), layout.expectedChannels);
    EXPECT_EQ(clip->Frequency(), 44100);
    // The tolerance of 0.002 s, about 88 frames at 44100, leaves room for rounding at the ends of
    // a rate conversion.
    EXPECT_NEAR(clip->Length(), 0.1f, 0.002f);
    const auto& data = clip->Data()->interleaved;
    ASSERT_FALSE(data.empty());
    // The middle is read because it lies away from the edges of the conversion. Only the sign is
    // checked, not the level.
    EXPECT_GT(data[data.size() / 2], 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, WavLayoutTest,
                         ::testing::Values(Layout{1, 44100, 1}, Layout{2, 22050, 2}, Layout{1, 8000, 1},
                                           Layout{4, 48000, 2}));

TEST_F(WavClipTest, AnUndecodableFileGivesAPlaceholderNamingItsPath) {
    // A plain PCM WAV needs 44 bytes before its first sample, so 30 bytes end inside the headers.
    std::string cut = WavFile(Pattern(100), 1, 44100).substr(0, 30);
    folder.Write("Audio/Cut.wav", cut);
    folder.Write("Audio/Text.wav", "this is not a sound");
    for (const std::string path : {"Audio/Cut", "Audio/Text"}) {
        const engine::LogCapture log;
        const Ref<AudioClip> clip = Resources::Load<AudioClip>(path);
        ASSERT_TRUE(clip) << path;
        EXPECT_TRUE(clip->IsPlaceholder()) << path;
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "AudioClip '" + path + "': ")) << path;
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "cannot be decoded (not a readable WAV: ")) << path;
    }
}

}  // namespace
