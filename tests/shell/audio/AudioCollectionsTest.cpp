/*
 * Checks the lookup rules of the audio collections. The first test loads the game's real
 * collections from content and confirms that their clips were decoded; the second builds a small
 * collection in memory to pin down matching by name and index. Both create the harness before
 * touching engine objects.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/resources/Resources.h"
#include "platform/media/audio/WavDecoder.h"
#include "shell/audio/AudioCollections.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::AudioClip;
using engine::Ref;
using Quillmoss::AudioManagement::AudioCollection;
using Quillmoss::AudioManagement::MusicCollection;

std::vector<std::string> Names(const std::vector<Ref<AudioClip>>& clips) {
    std::vector<std::string> names;
    for (const auto& clip : clips) {
        names.push_back(clip ? clip->Name() : "<none>");
    }
    return names;
}

TEST(AudioCollections, TheGamesCollectionsLoadTheirClipsByPath) {
    EngineHarness harness;
    media::InstallWavDecoder();
    const auto sfx = engine::Resources::Load<AudioCollection>("Audio/SFX");
    ASSERT_TRUE(sfx);
    EXPECT_EQ(Names(sfx->audioClips),
              (std::vector<std::string>{"Yes", "No", "Page_01", "coin_01", "MENU_OPEN", "MENU_CLOSE"}));
    for (const auto& clip : sfx->audioClips) {
        EXPECT_FALSE(clip->IsPlaceholder()) << clip->Name();
        EXPECT_GT(clip->Length(), 0.05f);
    }
    const auto music = engine::Resources::Load<MusicCollection>("Audio/Music");
    ASSERT_TRUE(music);
    EXPECT_EQ(music->GetMusicByName("TRIP")->Name(), "TRIP");
    EXPECT_EQ(music->GetMusicByName("STATION")->Name(), "STATION");
    // Music names are case-sensitive, and an unknown one gives an empty reference, with no
    // fallback to the first clip.
    EXPECT_FALSE(music->GetMusicByName("Trip"));
}

TEST(AudioCollections, ClipByNameTakesTheLastExactMatchElseTheFirstClip) {
    EngineHarness harness;
    // Owns the clips while the collection only refers to them.
    std::vector<std::unique_ptr<AudioClip>> owned;
    AudioCollection collection;
    for (const char* name : {"Yes", "No", "Yes", "yes"}) {
        owned.push_back(AudioClip::SilentPlaceholder(name));
        collection.audioClips.emplace_back(owned.back().get());
    }
    EXPECT_EQ(collection.clipByName("Yes"), collection.audioClips[2]);
    EXPECT_EQ(collection.clipByName("yes"), collection.audioClips[3]);
    EXPECT_EQ(collection.clipByName("Maybe"), collection.audioClips[0]);
    EXPECT_EQ(collection.clipByName("Ye"), collection.audioClips[0]);
    // An empty name finds nothing, whereas an unknown or partial name such as "Ye" falls back to
    // clip 0.
    EXPECT_FALSE(collection.clipByName(""));
    EXPECT_EQ(collection[1], collection.audioClips[1]);
    EXPECT_FALSE(collection[4]);

    const AudioCollection empty;
    EXPECT_FALSE(empty.clipByName("Yes"));
    EXPECT_FALSE(empty.audioClip());
    EXPECT_FALSE(empty[0]);
}

}  // namespace
