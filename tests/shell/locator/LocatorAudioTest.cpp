// The locator with the game's audio manager: popups sound through it, and a manager host before it changes
// nothing the first start set up.

#include <gtest/gtest.h>

#include "platform/engine/core/GameObject.h"
#include "shell/locator/Zeni.h"
#include "shell/locator/ZeniManager.h"
#include "shell/popups/PopupSounds.h"
#include "tests/shell/audio/AudioFixture.h"

namespace {

using Quillmoss::AudioManagement::testing::AudioManagerTest;
using Quillmoss::CentrilizedManager::PopupSounds;
using Quillmoss::CentrilizedManager::ZeniManager;

class LocatorAudioTest : public AudioManagerTest {
protected:
    void AddLocator() {
        engine::GameObject::Create("Zeni").AddComponent<Zeni>().audioManager = tool;
        Step();
    }
};

TEST_F(LocatorAudioTest, PopupSoundsPlayFromTheSoundEffectsAndNoneWithoutTheLocator) {
    PopupSounds::PlaySound("MENU_OPEN");
    AddLocator();
    EXPECT_EQ(CountPlaying("ZeniAudioPoolItem"), 0);

    PopupSounds::PlaySound("MENU_OPEN");
    EXPECT_EQ(CountPlaying("ZeniAudioPoolItem"), 1);
    PopupSounds::PlaySound("");
    EXPECT_EQ(CountPlaying("ZeniAudioPoolItem"), 1);
}

TEST_F(LocatorAudioTest, AHostThenTheLocatorStartTheAudioOnce) {
    engine::GameObject::Create("Host").AddComponent<ZeniManager>();
    AddLocator();

    EXPECT_EQ(Sources("ZeniAudioPoolItem").size(), 10U);
    EXPECT_EQ(Sources("ZeniMusicItem").size(), 2U);
}

}  // namespace
