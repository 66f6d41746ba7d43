/*
 * Runs the audio manager from its start to its fades, partly through tool and partly on manager
 * itself. Init builds the sources and applies the stored levels, so levels are stored before it;
 * then a test starts sounds, advances frames of 0.1 s with Step and looks at the sources. A play
 * call hands back an id that later calls use to stop the sound or read its time, and an id of 0
 * means a refusal. Sounds, music and adaptive layers have separate, fixed sets of sources, and
 * several cases turn on a full set.
 */
#include <limits>

#include <gtest/gtest.h>

#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/engine/time/Time.h"
#include "tests/shell/audio/AudioFixture.h"

namespace {

using engine::LogCapture;
using engine::LogType;
using engine::PlayerPrefs;
using engine::Vector3;
using Quillmoss::AudioManagement::ACollectionGroup;
using Quillmoss::AudioManagement::ACollectionType;

// TEST_F pastes the fixture's name into identifiers and cannot take a qualified one, so this empty
// class gives the shared fixture a plain name here.
class AudioManagerTest : public Quillmoss::AudioManagement::testing::AudioManagerTest {};

// A repeated Init keeps the sources it finds instead of adding to them. Sounds and music draw
// their ids from one counter, so the three calls below get 2, 3 and 4 in turn.
TEST_F(AudioManagerTest, InitBuildsTheSourcesOnceAndTheIdsStartAtTwo) {
    tool->Init();
    tool->Init();
    EXPECT_EQ(Sources("ZeniAudioPoolItem").size(), 10u);
    EXPECT_EQ(Sources("ZeniMusicItem").size(), 2u);
    EXPECT_EQ(Sources("AdaptiveMusicItem").size(), 4u);
    for (const auto* source : manager->GetComponentsInChildren<engine::AudioSource>(true)) {
        EXPECT_FALSE(source->GetGameObject().ActiveSelf()) << source->GetGameObject().Name();
    }

    EXPECT_EQ(tool->PlaySFXByName(ACollectionType::SFX, "Yes", 0.0f), 2u);
    tool->Init();  // a late second start must not hand out id 2 again
    EXPECT_EQ(tool->PlayMusic("TRIP", 0.0f), 3u);
    EXPECT_EQ(tool->PlaySFX("STATION", 0.0f), 4u);
    EXPECT_EQ(Sources("ZeniAudioPoolItem").size(), 10u);
}

TEST_F(AudioManagerTest, WithoutAMixerEverythingIsRefused) {
    manager->SetMixer(nullptr);
    tool->Init();
    EXPECT_TRUE(Sources("ZeniAudioPoolItem").empty());
    EXPECT_EQ(tool->PlayMusic("TRIP", 0.0f), 0u);
    EXPECT_EQ(tool->PlaySFXByName(ACollectionType::SFX, "Yes", 0.0f), 0u);
    // lowest() is the most negative float, so a track that cannot be read differs from one at the
    // -55 dB of a zero level.
    EXPECT_EQ(tool->GetVolumeForTrack(ACollectionGroup::MUSIC), std::numeric_limits<float>::lowest());
}

TEST_F(AudioManagerTest, RefusesUnknownNamesAndTracks) {
    tool->Init();
    EXPECT_EQ(tool->PlayMusic("JAZZ", 0.0f), 0u);
    EXPECT_EQ(tool->PlaySFX("JAZZ", 0.0f), 0u);
    EXPECT_EQ(tool->PlaySFXByName(ACollectionType::Miaus, "Yes", 0.0f), 0u);
    EXPECT_EQ(manager->PlayOneShotSound("VOICES", MakeClip(0.2f), Vector3::zero, 1.0f, 0.0f, 128, false), 0u);
    EXPECT_EQ(
        manager->PlayMusicWithLoop("MUSIC", MakeClip(0.2f), Vector3::zero, 1.0f, 0.0f, 0.1f, 0.05f, 0.3f),
        0u);  // starts past the clip's end
    EXPECT_EQ(CountPlaying("ZeniAudioPoolItem") + CountPlaying("ZeniMusicItem"), 0);
}

TEST_F(AudioManagerTest, ASoundEndsAfterItsClipAndFreesItsSource) {
    tool->Init();
    const auto id = manager->PlayOneShotSound("SFX", MakeClip(0.25f), Vector3::zero, 1.0f, 0.0f, 128, false);
    ASSERT_NE(id, 0u);
    EXPECT_EQ(CountPlaying("ZeniAudioPoolItem"), 1);
    // Four frames make 0.4 s, one more than the three that cover the 0.25 s clip.
    Step(4);
    EXPECT_EQ(CountPlaying("ZeniAudioPoolItem"), 0);
    for (const auto* source : Sources("ZeniAudioPoolItem")) {
        EXPECT_FALSE(source->GetGameObject().ActiveSelf());
        EXPECT_FALSE(source->Clip());
    }
}

TEST_F(AudioManagerTest, TheSameMusicTwiceIsRefusedWithAWarningAndPlaysOnUnfaded) {
    tool->Init();
    const auto first = tool->PlayMusic("TRIP", 0.0f);
    ASSERT_NE(first, 0u);
    Step(12);
    const LogCapture log;
    EXPECT_EQ(tool->PlayMusic("TRIP", 0.0f), 0u);
    EXPECT_TRUE(
        log.Contains(LogType::Warning, "Not playing a new track since it's the same as the one running"));
    Step(2);  // 1.4 s in: off the loop point
    EXPECT_EQ(CountPlaying("ZeniMusicItem"), 1);
    for (const auto* source : Sources("ZeniMusicItem")) {
        if (source->IsPlaying()) {
            EXPECT_EQ(source->Volume(), 1.0f);
        }
    }
    // An id that has ended reads 0 too, so the playhead has to be away from the start of the loop
    // for this to prove that the first track still runs.
    EXPECT_GT(tool->GetCurrentTimeForMusic(first), 0.0f);
}

// Music has two sources and a cross-fade takes both, so a third track asked for meanwhile is
// refused.
TEST_F(AudioManagerTest, MusicCrossFadesAndAThirdRequestDuringTheFadeChangesNothing) {
    tool->Init();
    music->SetMusic("TUNNEL", MakeClip(1.0f, "TUNNEL"));
    const auto trip = tool->PlayMusic("TRIP", 0.0f);
    Step(12);
    const auto station = tool->PlayMusic("STATION", 0.25f);
    ASSERT_NE(station, 0u);
    Step(3);
    const auto musicSources = Sources("ZeniMusicItem");
    ASSERT_EQ(musicSources.size(), 2u);
    // Halfway: the first fades out while the second fades in from its start time.
    EXPECT_EQ(CountPlaying("ZeniMusicItem"), 2);
    EXPECT_LT(musicSources[0]->Volume(), 1.0f);
    EXPECT_GT(musicSources[1]->Volume(), 0.0f);
    EXPECT_LT(musicSources[1]->Volume(), 1.0f);

    EXPECT_EQ(tool->PlayMusic("TUNNEL", 0.0f), 0u);
    // With the three frames above this makes 1.5 s, enough for the fade to end: TRIP's id reads 0
    // and STATION stands at exactly 1.
    Step(12);
    EXPECT_EQ(tool->GetCurrentTimeForMusic(trip), 0.0f);
    EXPECT_GT(tool->GetCurrentTimeForMusic(station), 0.0f);
    EXPECT_TRUE(musicSources[1]->IsPlaying());
    EXPECT_EQ(musicSources[1]->Volume(), 1.0f);
    EXPECT_FALSE(musicSources[0]->IsPlaying());

    // With the fade over a source is free again.
    EXPECT_NE(tool->PlayMusic("TUNNEL", 0.0f), 0u);
    // TUNNEL has only just been started over STATION, so the stop has to end both tracks.
    tool->StopMusic();
    Step(25);
    EXPECT_EQ(CountPlaying("ZeniMusicItem"), 0);
}

// Leaves no sound source free, so that a new sound has to displace a playing one or be refused.
class FullPoolTest : public AudioManagerTest {
protected:
    // Nine busy sounds at distance 10 and one at distance 20, all of priority 1 and looping.
    void FillPool() {
        auto& listener = engine::GameObject::Create("Camera");
        listener.AddComponent<engine::AudioListener>();
        tool->Init();
        for (int i = 0; i < 9; ++i) {
            ids.push_back(Play(10.0f, 1));
        }
        // Played last, so its id is the newest and the next sound to start gets farthest + 1.
        farthest = Play(20.0f, 1);
        ASSERT_EQ(CountPlaying("ZeniAudioPoolItem"), 10);
    }
    std::uint64_t Play(float distance, int priority) {
        return manager->PlayOneShotSound("SFX", MakeClip(1.0f), {distance, 0.0f, 0.0f}, 1.0f, 1.0f, priority,
                                         true);
    }
    std::vector<std::uint64_t> ids;
    std::uint64_t farthest = 0;
};

TEST_F(FullPoolTest, ANearImportantSoundTakesOverTheFarthestLowPrioritySound) {
    FillPool();
    const auto clip = MakeClip(1.0f, "near");
    const auto id = manager->PlayOneShotSound("SFX", clip, {1.0f, 0.0f, 0.0f}, 1.0f, 1.0f, 128, true);
    // A take-over draws a fresh id and does not pass on the old one, so a caller still holding the
    // old id cannot stop a sound it did not start.
    EXPECT_EQ(id, farthest + 1);
    int playingNear = 0;
    for (const auto* source : Sources("ZeniAudioPoolItem")) {
        playingNear += source->Clip() == clip ? 1 : 0;
    }
    EXPECT_EQ(playingNear, 1);
    // The replaced sound's id names nothing: stopping it leaves the new sound playing.
    manager->StopSound(farthest, 0.0f);
    Step();
    EXPECT_EQ(CountPlaying("ZeniAudioPoolItem"), 10);
    manager->StopSound(id, 0.0f);
    Step();
    EXPECT_EQ(CountPlaying("ZeniAudioPoolItem"), 9);
}

TEST_F(FullPoolTest, ASoundNoMoreImportantThanTheLeastImportantOneIsRefused) {
    FillPool();
    EXPECT_EQ(Play(30.0f, 1), 0u);
    EXPECT_EQ(Play(20.0f, 1), 0u);  // as unimportant as the farthest: no take-over on a tie
    // Four times the priority does not make up for twice the distance. Squared distance over
    // priority ties here, 1600 / 4 against 400 / 1, and a tie is refused; plain distance over
    // priority would give 10 against 20 and let the sound in.
    EXPECT_EQ(Play(40.0f, 4), 0u);
    EXPECT_EQ(CountPlaying("ZeniAudioPoolItem"), 10);
    manager->StopSound(farthest, 0.0f);
    Step();
    // This request was refused above; with a source free there is no playing sound it has to
    // outrank.
    EXPECT_NE(Play(30.0f, 1), 0u);
}

// The zero level puts the track at -55 dB and makes the unnamed picks start nothing. A sound asked
// for by name still takes a source at volume 1, because the silence lies in the track and not in
// the source.
TEST_F(AudioManagerTest, AStoredSoundLevelOfZeroRefusesOnlyTheRandomPick) {
    PlayerPrefs::SetFloat("SFX", 0.0f);
    tool->Init();
    EXPECT_EQ(tool->GetVolumeForTrack(ACollectionGroup::SFX), -55.0f);
    tool->PlaySoundFromCollection(ACollectionType::SFX);
    EXPECT_EQ(tool->PlayLoopedSound(ACollectionType::SFX), 0u);
    EXPECT_EQ(CountPlaying("ZeniAudioPoolItem"), 0);

    tool->PlaySoundFromCollection(ACollectionType::SFX, "MENU_OPEN");
    ASSERT_EQ(CountPlaying("ZeniAudioPoolItem"), 1);
    for (const auto* source : Sources("ZeniAudioPoolItem")) {
        if (source->IsPlaying()) {
            EXPECT_EQ(source->Clip()->Name(), "MENU_OPEN");
            EXPECT_EQ(source->Volume(), 1.0f);
        }
    }
}

TEST_F(AudioManagerTest, SoundsPlayAtTheirTablesVolumes) {
    PlayerPrefs::SetFloat("SFX", 0.5f);
    tool->Init();
    // Reads the volume of the one sound playing, then stops it and steps a frame, so that the next
    // call again finds a single playing source. With none playing it returns -1, which matches no
    // expected volume.
    const auto volumeOf = [this](std::uint64_t id) {
        EXPECT_NE(id, 0u);
        float volume = -1.0f;
        for (const auto* source : Sources("ZeniAudioPoolItem")) {
            if (source->IsPlaying()) {
                volume = source->Volume();
            }
        }
        manager->StopSound(id, 0.0f);
        Step();
        return volume;
    };
    EXPECT_EQ(volumeOf(tool->PlaySFX("TRIP", 0.0f)), 0.6f);
    EXPECT_EQ(volumeOf(tool->PlayAudioClip(MakeClip(0.5f))), 0.6f);
    EXPECT_EQ(volumeOf(tool->PlaySFXByName(ACollectionType::SFX, "No", 0.0f)), 1.0f);
    EXPECT_EQ(volumeOf(tool->PlayLoopedSound(ACollectionType::SFX)), 0.5f);
    // The volume goes with the call and not with the clip: No plays at 1.0 once and at 0.5 looped.
    EXPECT_EQ(volumeOf(tool->PlayLoopedSoundFromCollection(ACollectionType::SFX, "No")), 0.5f);
}

// A level is held to the range 0 to 1 and then mapped linearly to decibels as (level - 1) * 55:
// 0.5 gives -27.5, -1 counts as 0 and gives -55, and 2 counts as 1 and gives 0.
struct StoredLevelCase {
    float level;
    float decibels;
};

class StoredLevelTest : public AudioManagerTest, public ::testing::WithParamInterface<StoredLevelCase> {};

TEST_P(StoredLevelTest, InitPutsBothTracksAtTheirStoredLevels) {
    PlayerPrefs::SetFloat("MUSIC", GetParam().level);
    PlayerPrefs::SetFloat("SFX", GetParam().level);
    tool->Init();
    EXPECT_FLOAT_EQ(tool->GetVolumeForTrack(ACollectionGroup::MUSIC), GetParam().decibels);
    EXPECT_FLOAT_EQ(tool->GetVolumeForTrack(ACollectionGroup::SFX), GetParam().decibels);
}

INSTANTIATE_TEST_SUITE_P(Levels, StoredLevelTest,
                         ::testing::Values(StoredLevelCase{-1.0f, -55.0f}, StoredLevelCase{0.0f, -55.0f},
                                           StoredLevelCase{0.5f, -27.5f}, StoredLevelCase{1.0f, 0.0f},
                                           StoredLevelCase{2.0f, 0.0f}));

TEST_F(AudioManagerTest, WithoutStoredLevelsBothTracksAreAtFullVolume) {
    // Builds the tracks early so that one can be moved off full volume; otherwise the 0 dB below
    // would not show that Init sets it.
    manager->InitializeAudioManagement();
    ASSERT_TRUE(manager->GetAudioGroupFromTrackName("MUSIC"));
    manager->SetTrackVolume("MUSIC", -30.0f, 0.0f);
    tool->Init();
    EXPECT_EQ(tool->GetVolumeForTrack(ACollectionGroup::MUSIC), 0.0f);
    EXPECT_FALSE(manager->GetAudioGroupFromTrackName("VOICES"));
}

TEST_F(AudioManagerTest, TrackFadesRunOnUnscaledTimeAndANewVolumeStopsTheFade) {
    tool->Init();
    engine::Time::SetTimeScale(0.0f);
    tool->SetVolumeLevelForTrack(ACollectionGroup::MUSIC, -20.0f, 1.0f);
    // Half of the 1 s fade, so 0 to -20 dB has come to -10, give or take rounding. After 1.1 s the
    // end value has to be exact.
    Step(5);
    EXPECT_NEAR(tool->GetVolumeForTrack(ACollectionGroup::MUSIC), -10.0f, 1e-3f);
    Step(6);
    EXPECT_EQ(tool->GetVolumeForTrack(ACollectionGroup::MUSIC), -20.0f);

    tool->SetVolumeLevelForTrack(ACollectionGroup::MUSIC, 0.0f, 1.0f);
    Step(2);
    tool->SetVolumeLevelForTrack(ACollectionGroup::MUSIC, -40.0f, 0.0f);
    // The replaced fade was due to end at 0 dB after 1 s, and 1.2 s have passed since its start,
    // so if it still ran it would have overwritten the -40.
    Step(10);
    EXPECT_EQ(tool->GetVolumeForTrack(ACollectionGroup::MUSIC), -40.0f);
}

TEST_F(AudioManagerTest, AReplacedAdaptiveLayerFadesOutAndItsIdIsFreed) {
    tool->Init();
    // The last argument is the id of the layer to replace, and 0 replaces none.
    const auto first = tool->PlayAdaptiveSound("TRIP", 0.0f, true, 0);
    ASSERT_NE(first, 0u);
    Step(2);
    const float time = tool->GetCurrentTimeForAdaptiveAudio(first);
    EXPECT_GT(time, 0.0f);
    const auto second = tool->PlayAdaptiveSound("STATION", time, true, first);
    ASSERT_NE(second, 0u);
    EXPECT_EQ(CountPlaying("AdaptiveMusicItem"), 2);
    Step(110);  // a hundred steps of 0.01 at most one a frame
    EXPECT_EQ(CountPlaying("AdaptiveMusicItem"), 1);
    EXPECT_EQ(tool->GetCurrentTimeForAdaptiveAudio(first), 0.0f);
    EXPECT_GT(tool->GetCurrentTimeForAdaptiveAudio(second), 0.0f);

    tool->StopAdaptiveSound(second, 0.2f);
    // After 0.1 s of the 0.2 s fade the id still reads a time; after 0.3 s the layer is gone.
    Step();
    EXPECT_GT(tool->GetCurrentTimeForAdaptiveAudio(second), 0.0f);
    Step(2);
    EXPECT_EQ(tool->GetCurrentTimeForAdaptiveAudio(second), 0.0f);
    EXPECT_EQ(CountPlaying("AdaptiveMusicItem"), 0);
}

TEST_F(AudioManagerTest, AnAdaptiveLayerWithoutLoopFreesItsSourceAtItsEnd) {
    tool->Init();
    // Takes all four adaptive sources. A fifth layer is refused, since none is pushed out for it
    // as can happen among the sounds.
    for (int i = 0; i < 4; ++i) {
        EXPECT_NE(tool->PlayAdaptiveSound("STATION", 0.0f, false, 0), 0u);
    }
    EXPECT_EQ(tool->PlayAdaptiveSound("TRIP", 0.0f, false, 0), 0u);
    Step(6);
    EXPECT_EQ(CountPlaying("AdaptiveMusicItem"), 0);
    EXPECT_NE(tool->PlayAdaptiveSound("TRIP", 0.0f, false, 0), 0u);
}

}  // namespace
