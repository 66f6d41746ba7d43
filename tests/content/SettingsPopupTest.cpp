/*
 * Opens the settings popup from the main scene and checks that its controls are connected:
 * notification channels, audio sliders, the notification toggle, captions, the support id, the
 * version, the two links and the close button. The fixture supplies recorders for notifications
 * and opened addresses and a fixed device identity, so the results can be compared with exact
 * values. The steps build on one another, since the popup stays open until the last click.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/prefabs/popups/PopupPrefabs.h"
#include "content/prefabs/scenes/Scenes.h"
#include "platform/engine/app/Engine.h"
#include "platform/engine/core/Find.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/device/FixedSystemInfo.h"
#include "platform/engine/device/RecordingUrlHandler.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/controls/Button.h"
#include "platform/kits/notifications/RecordingNotificationsKit.h"
#include "platform/media/SdlFontLoader.h"
#include "platform/media/audio/WavDecoder.h"
#include "shell/audio/AudioSliderControl.h"
#include "shell/locator/Zeni.h"
#include "shell/notifications/NotificationManager.h"
#include "shell/notifications/ToggleNotifications.h"
#include "shell/popups/PopupNavigationController.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::GameObject;

class SettingsPopupTest : public ::testing::Test {
protected:
    SettingsPopupTest() {
        media::InstallWavDecoder();
        media::InstallMedia();
        content::RegisterScenes(harness.Engine().GetSceneRegistry());
        content::RegisterPopupPrefabs(harness.Engine().GetPrefabs());
        engine::SceneManager::LoadScene(content::kMainScene);
        harness.StepFrames(2);
    }

    // Finds a button by name and invokes its click event. If the object is missing, the ASSERT
    // leaves only this helper; the calling test carries on with its next step.
    static void Click(std::string_view path) {
        GameObject* object = GameObject::Find(path);
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<engine::Button>()->OnClick().Invoke();
    }

    EngineHarness harness;
    kits::RecordingNotificationsKit notifications;
    // A fixed identifier makes the support id on the popup predictable. The lambda is called on
    // the spot, because the member needs a finished value in its initialiser.
    engine::FixedSystemInfo device{[] {
        engine::FixedSystemValues values;
        values.deviceUniqueIdentifier = "ab-cd";
        return values;
    }()};
    engine::RecordingUrlHandler opened;
};

TEST_F(SettingsPopupTest, TheSettingsButtonOpensThePopupWithItsControlsWired) {
    ASSERT_NE(Zeni::Notifications(), nullptr);
    Click("SettingsButton");
    harness.StepSeconds(0.5);
    ASSERT_TRUE(Zeni::PopUp()->IsPopupEnabled("SettingsPopup(Clone)"));

    std::vector<std::string> channels;
    for (const auto& channel : notifications.Channels()) {
        channels.push_back(channel.id);
    }
    // The whole list is compared, so a missing, extra or reordered channel fails.
    EXPECT_EQ(channels, (std::vector<std::string>{"daily_notify", "train_notify", "reward_notify"}));

    const auto sliders = engine::FindObjectsOfType<Quillmoss::AudioManagement::AudioSliderControl>();
    ASSERT_EQ(sliders.size(), 2u);
    for (const auto* slider : sliders) {
        ASSERT_NE(slider->onSprite, nullptr);
        // A sprite that is not null can still be a placeholder, so the pictures for both states
        // are checked for that as well.
        EXPECT_FALSE(slider->onSprite->IsPlaceholder());
        EXPECT_FALSE(slider->offSprite->IsPlaceholder());
    }
    auto* toggle = engine::FindObjectOfType<ToggleNotifications>();
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->statusOn->ActiveSelf());
    EXPECT_FALSE(toggle->statusOff->ActiveSelf());

    EXPECT_EQ(GameObject::Find("MUSIC")->GetComponent<engine::Text>()->GetText(), "Music")
        << "captions by key";
    // Derived from the fixture's "ab-cd": the dash is gone and the letters come in another order.
    EXPECT_EQ(GameObject::Find("SupportId")->GetComponent<engine::Text>()->GetText(), "ID: adcb");
    EXPECT_EQ(GameObject::Find("Version")->GetComponent<engine::Text>()->GetText(), "0.1.0");

    Click("WebsiteButton");
    Click("SupportButton");
    ASSERT_EQ(opened.Urls().size(), 2u);
    EXPECT_EQ(opened.Urls()[0], "https://railwick.example");
    // rfind with position 0 can match only at the very start, which makes this a prefix test: 0 on
    // a match, npos otherwise. The spaces and the colon of the subject are expected
    // percent-encoded, as %20 and %3A. What follows "body=" is not compared.
    EXPECT_EQ(
        opened.Urls()[1].rfind("mailto:support@railwick.example?subject=Railwick%20-%20%3A0.1.0&body=", 0),
        0u)
        << opened.Urls()[1];

    Click("CloseButton");
    harness.StepSeconds(0.5);
    EXPECT_EQ(Zeni::PopUp()->NavigationStackCount(), 0);
}

}  // namespace
