/*
 * Follows a screenshot from the button press to the share sheet, and checks the share entry points
 * around it. TakeScreenshot prepares the scene at once; over the next frames the screen is read,
 * the flash shows, the scene is restored and a PNG with a message goes to the sheet. A recording
 * sheet keeps the requests and answers only when a test calls Answer, which is when the share's
 * group is hidden. The second-camera path reads a render texture instead of the screen. The
 * remaining tests share ready-made textures and need no frames.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/analytics/RecordingAnalyticsSink.h"
#include "platform/engine/core/Destroy.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/media/Media.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/RenderTexture.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Screen.h"
#include "platform/kits/analytics/RecordingAnalyticsKit.h"
#include "platform/kits/share/RecordingShareSheetKit.h"
#include "platform/media/SdlFontLoader.h"
#include "services/share/BFDTakeScreenshotAndShare.h"
#include "services/share/FlashEffect.h"
#include "services/share/ScreenTaker.h"
#include "services/share/ShareManager.h"
#include "services/share/SocialShareActions.h"
#include "services/share/SocialShareState.h"
#include "shell/localization/Localization.h"
#include "shell/locator/Zeni.h"
#include "state/keys/KeysFile.h"
#include "tests/services/analytics/StartedAnalytics.h"
#include "tests/services/share/PaintedFrame.h"
#include "tests/support/EngineHarness.h"

namespace {

using share_test::PaintedFrame;
using testing::AnyOfArray;

// The message that goes with a shot is one of five, so tests accept any of them. Each is the
// localized text for a key from Share_Screen_1 to Share_Screen_5, a space and the default share
// text.
std::vector<std::string> ScreenMessagesWithShareText() {
    std::vector<std::string> messages;
    for (int number = 1; number <= 5; ++number) {
        messages.push_back(Lexmere::Localization::Get("Share_Screen_" + std::to_string(number)) + " " +
                           std::string(VoveVuzuruzad::KeysFile::DefaultShareText));
    }
    return messages;
}

engine::PixelImage Decoded(const kits::SharedFile& file) {
    std::string error;
    const auto image = engine::Media::Images()->Decode(file.bytes, error);
    EXPECT_TRUE(image.has_value()) << error;
    // On a failed decode the failure is recorded and an empty image returned, so the caller's size
    // and pixel checks fail as well instead of reading an absent value.
    return image.value_or(engine::PixelImage{});
}

// The scene of a shot: the capture service, the flash, a shooting component with one object to hide, one
// to show and one group to clear, and the share's group that the sheet's answer hides.
class ScreenshotAndShareTest : public ::testing::Test {
protected:
    ScreenshotAndShareTest() {
        media::InstallMedia();
        engine::Screen::SetResolution(108, 192);
        engine::FrameReader::Install(frame);
        engine::GameObject::Create("Taker").AddComponent<ScreenTaker>();
        auto& flashObject = engine::GameObject::Create("Flash");
        flashImage = &flashObject.AddComponent<engine::Image>();
        // The image starts disabled, so each frame that finds it enabled belongs to the flash.
        flashImage->SetEnabled(false);
        flashObject.AddComponent<FlashEffect>();

        auto& shooter = engine::GameObject::Create("Shooter");
        bfd = &shooter.AddComponent<BFDTakeScreenshotAndShare>();
        hidden = &engine::GameObject::Create("Hud");
        shown = &engine::GameObject::Create("Watermark");
        // Starts inactive, the opposite of the object to hide, so both changes and their undoing
        // can be seen.
        shown->SetActive(false);
        cleared = &engine::GameObject::Create("Buttons").AddComponent<engine::CanvasGroup>();
        endGroup = &engine::GameObject::Create("ShareBar").AddComponent<engine::CanvasGroup>();
        auto& gone = engine::GameObject::Create("Gone");
        // The list keeps an entry for an object that is destroyed below, before any shot, so
        // preparing and restoring the scene must pass over entries whose object is gone.
        bfd->goToHide = {hidden, &gone};
        bfd->goToShow = {shown};
        bfd->canvasToHide = {cleared};
        bfd->toDisableAtEnd = endGroup;
        engine::DestroyImmediate(gone);
        harness.StepFrames(1);  // starts
    }

    EngineHarness harness;
    std::shared_ptr<PaintedFrame> frame = std::make_shared<PaintedFrame>(108, 192);
    // Records requests in place of a real share sheet and gives no answer by itself.
    kits::RecordingShareSheetKit sheet;
    engine::Image* flashImage = nullptr;
    BFDTakeScreenshotAndShare* bfd = nullptr;
    engine::GameObject* hidden = nullptr;
    engine::GameObject* shown = nullptr;
    engine::CanvasGroup* cleared = nullptr;
    engine::CanvasGroup* endGroup = nullptr;
};

TEST_F(ScreenshotAndShareTest, AScreenshotIsTakenPreparedFlashedRestoredAndShared) {
    bfd->TakeScreenshot();
    // Checked before any frame is stepped: the scene must already be prepared when the call
    // returns, so that the next frame is drawn without the hidden objects.
    EXPECT_FALSE(hidden->ActiveSelf());
    EXPECT_TRUE(shown->ActiveSelf());
    EXPECT_EQ(cleared->Alpha(), 0.0f);
    EXPECT_FALSE(cleared->Interactable());

    int flashFrames = 0;
    // Steps one frame at a time until the request arrives, with six frames as the limit so that a
    // shot that never finishes fails instead of hanging.
    for (int frameNumber = 0; frameNumber < 6 && sheet.Requests().empty(); ++frameNumber) {
        harness.StepFrames(1);
        flashFrames += flashImage->Enabled() ? 1 : 0;
        // Checked only while there is no request, because the frame that sends the request has
        // restored the scene too.
        if (sheet.Requests().empty()) {
            EXPECT_FALSE(hidden->ActiveSelf()) << "the shot's preparation lasts until the flash is out";
        }
    }
    EXPECT_EQ(flashFrames, 2) << "the flash shows for two frames";

    ASSERT_EQ(sheet.Requests().size(), 1u);
    const kits::ShareRequest& request = sheet.Requests()[0];
    EXPECT_TRUE(hidden->ActiveSelf());
    EXPECT_FALSE(shown->ActiveSelf());
    EXPECT_EQ(cleared->Alpha(), 1.0f);
    EXPECT_TRUE(cleared->Interactable());
    EXPECT_EQ(request.title, "");
    EXPECT_EQ(request.url, "");
    EXPECT_THAT(request.text, AnyOfArray(ScreenMessagesWithShareText()));
    EXPECT_EQ(request.file.fileName, "Image.png");
    const engine::PixelImage picture = Decoded(request.file);
    EXPECT_EQ(picture.width, 108);
    EXPECT_EQ(picture.height, 192);
    // PNG loses nothing, so the decoded picture must equal the painted frame byte for byte.
    EXPECT_EQ(picture.rgba, frame->Frame().rgba);

    EXPECT_EQ(endGroup->Alpha(), 1.0f) << "until the sheet answers";
    sheet.Answer(kits::ShareResult::Shared, "mail");
    EXPECT_EQ(endGroup->Alpha(), 0.0f);
    EXPECT_FALSE(endGroup->Interactable());
}

TEST_F(ScreenshotAndShareTest, TheSecondCameraShotReadsItsRenderTextureAndHandsTheScreenBack) {
    auto& mainObject = engine::GameObject::Create("Main");
    auto& mainCamera = mainObject.AddComponent<engine::Camera>();
    auto& second = engine::GameObject::Create("ShotCamera").AddComponent<engine::Camera>();
    // The viewport decides the texture's size: half of 108 is 54 and a quarter of 192 is 48.
    second.SetViewportRect({0.0f, 0.0f, 0.5f, 0.25f});
    second.GetGameObject().SetActive(false);
    bfd->screenshotCamera = &second;
    bfd->mainCamera = &mainCamera;
    // Both cameras start off, so the expectations show real changes: the shot activates the second
    // camera's object, and at the end the main camera is on.
    mainCamera.SetEnabled(false);

    bfd->TakeSecondCameraScreenShot();
    ASSERT_NE(bfd->renderTexture, nullptr);
    // A second owner keeps the texture alive for this test, since the component lets go of its own
    // pointer when the shot is done.
    const std::shared_ptr<engine::RenderTexture> target = bfd->renderTexture;
    EXPECT_TRUE(second.GetGameObject().ActiveSelf());
    EXPECT_EQ(second.TargetTexture(), target.get());
    EXPECT_EQ(target->Width(), 54);
    EXPECT_EQ(target->Height(), 48);
    EXPECT_EQ(target->Depth(), 100);
    EXPECT_EQ(second.OrthographicSize(), 48.0f);
    // What the front end would have painted into it.
    const PaintedFrame painted(54, 48);
    // This picture is 54 x 48 and the installed screen 108 x 192, so a shot that read the screen
    // by mistake could not match.
    target->SetPicture(painted.Frame());

    harness.StepFrames(4);

    ASSERT_EQ(sheet.Requests().size(), 1u);
    EXPECT_EQ(Decoded(sheet.Requests()[0].file).rgba, painted.Frame().rgba);
    EXPECT_THAT(sheet.Requests()[0].text, AnyOfArray(ScreenMessagesWithShareText()));
    // No render texture may stay active or attached to the camera, or later reads and drawing
    // would go to it instead of the screen.
    EXPECT_EQ(engine::RenderTexture::Active(), nullptr);
    EXPECT_EQ(second.TargetTexture(), nullptr);
    EXPECT_EQ(bfd->renderTexture, nullptr);
    EXPECT_FALSE(second.Enabled());
    EXPECT_TRUE(mainCamera.Enabled());
}

TEST_F(ScreenshotAndShareTest, TheShareManagerReportsAShareIntentWithItsScreen) {
    kits::RecordingAnalyticsKit analytics;
    // Started analytics send at once rather than queue; what the start itself sent is not this test's.
    StartAnalytics(harness);
    analytics.Clear();
    auto& manager = engine::GameObject::Create("Share").AddComponent<ShareManager>();
    manager.mainScreenshot = bfd;
    auto& zeni = engine::GameObject::Create("Zeni").AddComponent<Zeni>();
    zeni.share = &manager;
    ASSERT_EQ(Zeni::Share(), &manager);
    const engine::Texture2D picture(4, 4, engine::TextureFormat::RGB24);

    // The first share goes through the locator and the second straight to the manager; each sends
    // one request and one event. The number passed along, here 7, comes back as the event's
    // UIToShare parameter.
    Zeni::Share()->ShareMediaDefaultMessage(picture, 7);
    manager.ShareMediaCustomMessage("Look!", picture, 8);

    ASSERT_EQ(sheet.Requests().size(), 2u);
    EXPECT_EQ(sheet.Requests()[0].text, VoveVuzuruzad::KeysFile::DefaultShareText);
    EXPECT_EQ(sheet.Requests()[1].text, "Look!");
    const auto events = analytics.Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "ShareIntent");
    ASSERT_NE(events[0].Find("UIToShare"), nullptr);
    EXPECT_EQ(events[0].Find("UIToShare")->GetValue(), kits::AnalyticsParameter::Value(std::int64_t{7}));
}

TEST_F(ScreenshotAndShareTest, TheShareSwitchStartsOffAndIsStored) {
    // Reading the switch for the first time also stores it, so this line must come before the key
    // is looked up. The fallback of -1 below tells a stored 0 from a missing key.
    EXPECT_FALSE(SocialShareState::socialShareEnabled());
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("SOCIAL_SHARE_ENABLED"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SOCIAL_SHARE_ENABLED", -1), 0);
    SocialShareState::SetSocialShareEnabled(true);
    EXPECT_TRUE(SocialShareState::socialShareEnabled());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SOCIAL_SHARE_ENABLED"), 1);
}

TEST_F(ScreenshotAndShareTest, ALaterShareTakesOverTheGroupHiddenAtTheAnswer) {
    const engine::Texture2D picture(2, 2);
    SocialShareState::ShareMedia("first", picture, endGroup);
    // Sent before the first share is answered. Only one group is remembered at a time, so the
    // answer clears this share's group and leaves the first one visible.
    SocialShareState::ShareMedia("second", picture, cleared);
    sheet.Answer(kits::ShareResult::Shared);
    EXPECT_EQ(endGroup->Alpha(), 1.0f);
    EXPECT_EQ(cleared->Alpha(), 0.0f);
}

TEST_F(ScreenshotAndShareTest, HeldSharesAreSentAndTheScreenCallbackSwapsTheObjects) {
    auto& actions = engine::GameObject::Create("Actions").AddComponent<SocialShareActions>();
    EXPECT_EQ(SocialShareActions::Instance(), &actions);
    actions.ShareObjects = {hidden};
    actions.DisableShareObjects = {shown};

    actions.TryShareMedia("caption", "message", std::make_shared<engine::Texture2D>(2, 2));
    // Takes no arguments, so it sends what TryShareMedia was given before; the order of these two
    // calls matters.
    actions.ShareMedia();
    // The swap needs no texture. Despite the names, ShareObjects are switched off and
    // DisableShareObjects switched on.
    actions.BFDScreenCallBack(nullptr);

    ASSERT_EQ(sheet.Requests().size(), 2u);
    EXPECT_EQ(sheet.Requests()[1].text, "message");
    EXPECT_FALSE(hidden->ActiveSelf());
    EXPECT_TRUE(shown->ActiveSelf());
}

}  // namespace
