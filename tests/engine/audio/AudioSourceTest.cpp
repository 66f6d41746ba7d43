/*
 * Plays generated clips through AudioSource and compares what reaches the null device with the
 * samples of the clip. Each Step adds 4410 frames to the recording, so an index into the device is
 * a point in time. Ramp clips show which clip frame is heard, and level clips show the gain. The
 * last test has no device and checks only the state of the source.
 */
#include <gtest/gtest.h>

#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/log/Debug.h"
#include "tests/engine/audio/AudioFixture.h"

namespace {

using engine::AudioListener;
using engine::AudioSource;
using engine::GameObject;
using engine::LogCapture;
using engine::LogType;
using engine::Vector3;

class AudioSourceTest : public engine::testing::AudioTest {};

TEST_F(AudioSourceTest, PlaysItsClipSampleForSampleThenStopsAtItsEnd) {
    auto& ramp = MakeRamp(11025);  // 0.25 s
    auto& source = MakeSource(ramp);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());

    // 8820 of the 11025 frames are played here; the third step runs past the end, and the rest of
    // it is silence.
    Step(2);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.GetTime(), 0.2f, 1e-6f);

    Step();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.GetTime(), 0.0f);
    ASSERT_EQ(device.Frames(), 3 * kFrameSamples);
    for (std::int64_t frame = 0; frame < device.Frames(); ++frame) {
        const float expected =
            frame < 11025 ? ramp.Data()->interleaved[static_cast<std::size_t>(frame)] : 0.0f;
        ASSERT_EQ(device.Left(frame), expected) << "frame " << frame;
        ASSERT_EQ(device.Right(frame), expected) << "frame " << frame;
    }
}

TEST_F(AudioSourceTest, ALoopGoesOnFromTheClipsStart) {
    auto& ramp = MakeRamp(11025);
    auto& source = MakeSource(ramp);
    source.SetLoop(true);
    source.Play();

    // Three steps are 13230 frames, 2205 past the end of the 11025, so the second pass stands at
    // 0.05 s.
    Step(3);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.GetTime(), 0.05f, 1e-6f);
    EXPECT_EQ(device.Left(11024), ramp.Data()->interleaved.back());
    EXPECT_EQ(device.Left(11025), 0.0f);
    // A ramp starts at 0, which silence would match too; its second sample proves that the clip is
    // heard again.
    EXPECT_EQ(device.Left(11026), ramp.Data()->interleaved[1]);

    // Dropping the loop lets it run out at the end of this pass.
    source.SetLoop(false);
    // From 2205 frames into the pass, the first step reaches 6615 and the second exactly 11025,
    // the end.
    Step();
    EXPECT_TRUE(source.IsPlaying());
    Step();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, TimeSetBeforePlayIsWhereItStartsAndWhilePlayingAJump) {
    auto& ramp = MakeRamp(44100);
    auto& source = MakeSource(ramp);
    source.SetTime(0.5f);
    EXPECT_EQ(source.GetTime(), 0.5f);
    source.Play();
    Step();
    EXPECT_EQ(device.Left(0), ramp.Data()->interleaved[22050]);
    EXPECT_NEAR(source.GetTime(), 0.6f, 1e-6f);

    source.SetTime(0.25f);
    Step();
    EXPECT_EQ(device.Left(kFrameSamples), ramp.Data()->interleaved[11025]);

    // Past the end is the end: the next frame finishes the clip.
    source.SetTime(5.0f);
    EXPECT_EQ(source.GetTime(), 1.0f);
    Step();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceStopRewindsAndPlayRestarts) {
    auto& ramp = MakeRamp(44100);
    auto& source = MakeSource(ramp);
    source.Play();
    Step(2);

    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    Step(3);
    EXPECT_NEAR(source.GetTime(), 0.2f, 1e-6f);
    EXPECT_EQ(device.Left(3 * kFrameSamples), 0.0f);  // silent while paused

    source.UnPause();
    Step();
    // Two steps played and three paused put the resumed sound at output frame 5 × 4410, while the
    // clip goes on at 2 × 4410.
    EXPECT_EQ(device.Left(5 * kFrameSamples), ramp.Data()->interleaved[2 * kFrameSamples]);

    source.Play();  // while playing: from the start
    Step();
    EXPECT_EQ(device.Left(6 * kFrameSamples), 0.0f);
    EXPECT_EQ(device.Left(6 * kFrameSamples + 1), ramp.Data()->interleaved[1]);

    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.GetTime(), 0.0f);
}

TEST_F(AudioSourceTest, PitchStepsThroughTheClipFaster) {
    auto& ramp = MakeRamp(8820);  // 0.2 s
    auto& source = MakeSource(ramp);
    source.SetPitch(2.0f);
    source.Play();
    // 4410 output frames at pitch 2 use up all 8820 frames of the clip, so one step ends it, and
    // output frame 10 is clip frame 20.
    Step();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(device.Left(10), ramp.Data()->interleaved[20]);
}

TEST_F(AudioSourceTest, AOneShotPlaysOverTheClipAndCountsAsPlaying) {
    auto& music = MakeLevel(44100, 0.25f);
    auto& click = MakeLevel(2205, 0.5f);  // 0.05 s
    auto& source = MakeSource(music);
    source.SetVolume(0.5f);
    source.PlayOneShot(&click, 0.5f);
    EXPECT_TRUE(source.IsPlaying());
    Step();
    // The click is half a frame long and the clip itself was never started, so nothing plays after
    // the step.
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(device.Left(0), 0.125f);  // 0.5 × 0.5 × 0.5
    EXPECT_EQ(device.Left(2205), 0.0f);

    source.Play();
    source.PlayOneShot(&click);
    Step();
    // The click at its default scale gives 0.5 × 0.5 = 0.25, and the music 0.25 × 0.5 = 0.125;
    // after 2205 frames only the music is left.
    EXPECT_EQ(device.Left(kFrameSamples), 0.125f + 0.25f);
    EXPECT_EQ(device.Left(kFrameSamples + 2205), 0.125f);
}

TEST_F(AudioSourceTest, ADisabledSourcePlaysNothingAndDisablingStopsIt) {
    auto& level = MakeLevel(44100, 0.5f);
    auto& source = MakeSource(level);
    source.Play();
    Step();

    source.GetGameObject().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    const LogCapture log;
    // Refused with a warning and not remembered: enabling the object again does not start it.
    source.Play();
    source.PlayOneShot(&level);
    EXPECT_TRUE(log.Contains(LogType::Warning, "cannot play while it is disabled"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "cannot play a one-shot while it is disabled"));
    Step();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(device.Left(kFrameSamples), 0.0f);

    // Re-enabled, it plays only when asked.
    source.GetGameObject().SetActive(true);
    Step();
    EXPECT_EQ(device.Left(2 * kFrameSamples), 0.0f);
}

TEST_F(AudioSourceTest, ADestroyedClipEndsItsSound) {
    auto owned =
        std::make_unique<engine::AudioClip>("gone", engine::AudioSamples{std::vector<float>(44100, 0.5f)});
    auto& source = GameObject::Create("Speaker").AddComponent<AudioSource>();
    source.SetClip(owned.get());
    source.Play();
    owned.reset();
    Step();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, SettingsAreClampedToTheirRanges) {
    auto& source = MakeSource(MakeLevel(10, 0.5f));
    source.SetVolume(2.0f);
    EXPECT_EQ(source.Volume(), 1.0f);
    source.SetVolume(-1.0f);
    EXPECT_EQ(source.Volume(), 0.0f);
    source.SetSpatialBlend(1.5f);
    EXPECT_EQ(source.SpatialBlend(), 1.0f);
    source.SetPitch(-1.0f);
    EXPECT_EQ(source.Pitch(), 0.0f);
    source.SetPriority(300);
    EXPECT_EQ(source.Priority(), 256);
    source.SetPriority(-3);
    EXPECT_EQ(source.Priority(), 0);
    source.SetMaxDistance(0.5f);
    EXPECT_EQ(source.MaxDistance(), source.MinDistance());
}

struct Rolloff {
    // From 0, where distance has no effect, to 1, fully spatial. At distance 4 and blend 0.5 the
    // gain is 0.5 × 1 + 0.5 × 0.25 = 0.625.
    float blend;
    float distance;
    float expectedGain;
};

class AudioRolloffTest : public engine::testing::AudioTest, public ::testing::WithParamInterface<Rolloff> {};

// 1/distance beyond the minimum distance (1), held from the maximum (500) on, blended with the flat gain.
TEST_P(AudioRolloffTest, SpatialSoundsFadeWithDistanceToTheListener) {
    const Rolloff& rolloff = GetParam();
    GameObject::Create("Ears").AddComponent<AudioListener>().GetTransform().SetPosition({1.0f, 2.0f, 0.0f});
    auto& source = MakeSource(MakeLevel(44100, 0.5f));
    // Placed relative to the listener, which is off the origin, so a distance taken from the
    // origin would give a wrong gain.
    source.GetTransform().SetPosition({1.0f, 2.0f + rolloff.distance, 0.0f});
    source.SetSpatialBlend(rolloff.blend);
    source.Play();
    Step();
    EXPECT_NEAR(device.Left(0), 0.5f * rolloff.expectedGain, 1e-6f);
}

// At 0.5, inside the minimum distance, the gain stays 1; at 1000 it is held at 1/500.
INSTANTIATE_TEST_SUITE_P(Cases, AudioRolloffTest,
                         ::testing::Values(Rolloff{0.0f, 4.0f, 1.0f}, Rolloff{1.0f, 4.0f, 0.25f},
                                           Rolloff{0.5f, 4.0f, 0.625f}, Rolloff{1.0f, 0.5f, 1.0f},
                                           Rolloff{1.0f, 1000.0f, 1.0f / 500.0f}));

TEST_F(AudioSourceTest, WithoutAListenerSpatialSoundsAreHeardInFull) {
    auto& source = MakeSource(MakeLevel(44100, 0.5f));
    // At distance 100 a listener at the origin would hear 1/100 of it; with none, there is no
    // distance to apply.
    source.GetTransform().SetPosition({100.0f, 0.0f, 0.0f});
    source.SetSpatialBlend(1.0f);
    source.Play();
    Step();
    EXPECT_EQ(device.Left(0), 0.5f);
}

// Uses the bare harness, without the fixture that installs a device. The clip has 4410 frames, or
// 0.1 s, so two frames of 0.05 s end it.
TEST(AudioWithoutDevice, PlaybackStillFollowsTheFrames) {
    EngineHarness harness;
    engine::AudioClip clip("short", engine::AudioSamples{std::vector<float>(4410, 0.5f)});
    auto& source = GameObject::Create("Speaker").AddComponent<AudioSource>();
    source.SetClip(&clip);
    source.Play();
    harness.StepFrames(1, 0.05);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.GetTime(), 0.05f, 1e-6f);
    harness.StepFrames(1, 0.05);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
