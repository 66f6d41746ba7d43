/*
 * Builds the scene shared by the audio manager tests and gives them helpers to step time, make
 * clips and count what plays. The constructor installs the decoder and device, creates the manager
 * and its collections on one object, and finally joins them through the tool. Tests then play
 * clips, advance with Step and look at the manager's child sources by object name.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/app/PerRun.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/audio/NullAudioDevice.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/resources/Resources.h"
#include "platform/media/audio/WavDecoder.h"
#include "shell/audio/AudioCollections.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/CollectionManagers.h"
#include "shell/audio/ToolAudioManager.h"
#include "tests/support/EngineHarness.h"

namespace Quillmoss::AudioManagement::testing {

// The game's audio manager, collections and mixer from content, playing on the null device in frames of
// 0.1 s. Not initialised: tests set the stored levels first when they need to.
class AudioManagerTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.1;

    AudioManagerTest() {
        // The decoder comes first because the collections loaded below bring in their clips
        // through it.
        media::InstallWavDecoder();
        engine::PerRun<engine::AudioSystem>().SetDevice(std::make_unique<engine::NullAudioDevice>());
        auto& object = engine::GameObject::Create("AudioManager");
        manager = &object.AddComponent<AudioManager>();
        manager->SetMixer(engine::Resources::Load<engine::AudioMixer>("Audio/MainMixer"));
        collections = &object.AddComponent<AudioCollectionManager>();
        collections->SetCollection(ACollectionType::SFX,
                                   engine::Resources::Load<AudioCollection>("Audio/SFX"));
        music = &object.AddComponent<MusicCollectionManager>();
        music->AddAll(*engine::Resources::Load<MusicCollection>("Audio/Music"));
        tool = &object.AddComponent<CentrilizedManager::ToolAudioManager>();
        // Comes last, since the tool is handed the three components created above.
        tool->SetManagers(manager, collections, music);
    }

    // Ten steps make one second of game time, so fades and clip ends can be reached in a known
    // number of frames.
    void Step(int frames = 1) { harness.StepFrames(frames, kFrame); }

    // A silent clip of that length at the mix's rate.
    engine::Ref<engine::AudioClip> MakeClip(float seconds, std::string name = "clip") {
        engine::AudioSamples samples;
        // The sample count is seconds times frequency, with a fraction of a sample cut off; 0.5 s
        // gives half the frequency.
        samples.interleaved.assign(static_cast<std::size_t>(seconds * static_cast<float>(samples.frequency)),
                                   0.0f);
        clips.push_back(std::make_unique<engine::AudioClip>(std::move(name), std::move(samples)));
        // The fixture keeps ownership, so the reference stays usable for the whole test. Each clip
        // has its own allocation and does not move when the list grows.
        return clips.back().get();
    }

    // The manager's sources of one kind ("ZeniAudioPoolItem", "ZeniMusicItem", "AdaptiveMusicItem").
    [[nodiscard]] std::vector<engine::AudioSource*> Sources(std::string_view kind) const {
        std::vector<engine::AudioSource*> found;
        // Searched afresh on each call, so sources the manager has added since the last call are
        // found too.
        for (auto* source : manager->GetComponentsInChildren<engine::AudioSource>(true)) {
            if (source->GetGameObject().Name() == kind) {
                found.push_back(source);
            }
        }
        return found;
    }
    [[nodiscard]] int CountPlaying(std::string_view kind) const {
        int playing = 0;
        for (const auto* source : Sources(kind)) {
            playing += source->IsPlaying() ? 1 : 0;
        }
        return playing;
    }

    EngineHarness harness;
    AudioManager* manager = nullptr;
    AudioCollectionManager* collections = nullptr;
    MusicCollectionManager* music = nullptr;
    CentrilizedManager::ToolAudioManager* tool = nullptr;
    std::vector<std::unique_ptr<engine::AudioClip>> clips;
};

}  // namespace Quillmoss::AudioManagement::testing
