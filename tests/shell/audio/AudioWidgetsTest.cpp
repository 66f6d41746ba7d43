/*
 * Runs the audio slider and the menu sound widget against a started audio tool and checks the
 * track levels, icons, stored levels and sources that result. A slider takes its value from the
 * stored level on its first frame, passes a change on to its track at once, and stores the new
 * level when the pointer is released. With no level stored it stores full volume by itself.
 */
#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/ui/events/PointerEventData.h"
#include "shell/audio/AudioSliderControl.h"
#include "shell/audio/EnableDisableObject.h"
#include "tests/shell/audio/AudioFixture.h"

namespace {

using engine::LogCapture;
using engine::LogType;
using engine::PlayerPrefs;
using Quillmoss::AudioManagement::ACollectionGroup;
using Quillmoss::AudioManagement::AudioSliderControl;
using Quillmoss::AudioManagement::EnableDisableObject;

std::shared_ptr<engine::Sprite> Icon(const char* name) {
    return engine::Sprite::Create(std::make_shared<engine::Texture2D>(8, 8, name), {0, 0, 8, 8},
                                  {0.5f, 0.5f});
}

class AudioWidgetsTest : public Quillmoss::AudioManagement::testing::AudioManagerTest {
protected:
    AudioWidgetsTest() { tool->Init(); }

    // The fields are filled in after AddComponent but before the test steps a frame, which is when
    // the control reads them. The member slider points to the last one made.
    AudioSliderControl& MakeSlider(ACollectionGroup channel) {
        auto& object = engine::GameObject::Create("MusicSlider");
        slider = &object.AddComponent<engine::Slider>();
        auto& control = object.AddComponent<AudioSliderControl>();
        control._audioChannel = channel;
        control.statusImage = &engine::GameObject::Create("Icon").AddComponent<engine::Image>();
        control.onSprite = on;
        control.offSprite = off;
        return control;
    }

    std::shared_ptr<engine::Sprite> on = Icon("on");
    std::shared_ptr<engine::Sprite> off = Icon("off");
    engine::Slider* slider = nullptr;
};

TEST_F(AudioWidgetsTest, ASliderToZeroSilencesItsTrackAtOnceAndStoresTheLevelOnRelease) {
    // Init has already run in the constructor, so this level reaches the slider from the store and
    // not from the track.
    PlayerPrefs::SetFloat("MUSIC", 0.5f);
    auto& control = MakeSlider(ACollectionGroup::MUSIC);
    Step();
    EXPECT_EQ(slider->Value(), 0.5f);
    EXPECT_EQ(control.statusImage->GetSprite(), on);

    slider->SetValue(0.0f);
    EXPECT_EQ(tool->GetVolumeForTrack(ACollectionGroup::MUSIC), -55.0f);
    EXPECT_EQ(control.statusImage->GetSprite(), off);
    EXPECT_EQ(PlayerPrefs::GetFloat("MUSIC"), 0.5f);

    engine::PointerEventData release;
    control.OnPointerUp(release);
    EXPECT_EQ(PlayerPrefs::GetFloat("MUSIC"), 0.0f);
    EXPECT_EQ(tool->GetVolumeForTrack(ACollectionGroup::SFX), 0.0f);
}

TEST_F(AudioWidgetsTest, ASliderWithoutAStoredLevelStoresFullVolume) {
    // Moves the track off full volume first; otherwise the 0 dB at the end would not show that the
    // slider set it.
    tool->SetVolumeLevelForTrack(ACollectionGroup::SFX, -30.0f, 0.0f);
    const LogCapture log;
    MakeSlider(ACollectionGroup::SFX);
    Step();
    EXPECT_TRUE(log.Contains(LogType::Log, "The value: 1"));
    EXPECT_EQ(slider->Value(), 1.0f);
    // The default of -1 tells a missing entry from a stored 1.
    EXPECT_EQ(PlayerPrefs::GetFloat("SFX", -1.0f), 1.0f);
    EXPECT_EQ(tool->GetVolumeForTrack(ACollectionGroup::SFX), 0.0f);
}

TEST_F(AudioWidgetsTest, EnableDisableObjectTogglesItsObjectAndPlaysItsMenuSounds) {
    auto& panel = engine::GameObject::Create("Panel");
    auto& widget = engine::GameObject::Create("Menu").AddComponent<EnableDisableObject>();
    widget.objectToChange = &panel;
    widget.openSFX = "MENU_OPEN";
    widget.DisableGO();
    EXPECT_FALSE(panel.ActiveSelf());
    widget.EnableGO();
    EXPECT_TRUE(panel.ActiveSelf());

    // Nothing has played so far although openSFX is set: EnableGO makes no sound by itself, and
    // neither does an exit with no sound to play.
    widget.ExitSound();  // no close sound set
    EXPECT_EQ(CountPlaying("ZeniAudioPoolItem"), 0);
    widget.EnterSound();
    ASSERT_EQ(CountPlaying("ZeniAudioPoolItem"), 1);
}

}  // namespace
