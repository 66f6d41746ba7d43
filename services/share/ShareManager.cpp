/*
 * Forwards requests for screenshots and shares from the rest of the program. Each shot method
 * passes the call to the component assigned for its kind of shot and skips it when there is none.
 * Both share methods end in one path: the default one only supplies a text, the custom one opens
 * the share and then sends the analytics event.
 */
#include "services/share/ShareManager.h"

#include <array>
#include <cstdint>

#include "platform/kits/analytics/AnalyticsParameter.h"
#include "services/analytics/FirebaseManager.h"
#include "services/share/ComponentText.h"
#include "services/share/SocialShareState.h"
#include "shell/locator/Zeni.h"

ShareManager* Zeni::Share() {
    return Held<ShareManager>(&Zeni::share);
}

void ShareManager::TakeFullScreenshoot() {
    if (BFDTakeScreenshotAndShare* shot = mainScreenshot.Get()) {
        shot->TakeScreenshot();
    }
}

void ShareManager::TakeRectTransformScreenshoot() {
    if (BFDTakeScreenshotAndShare* shot = rectTransform.Get()) {
        shot->TakeRectScreenshot();
    }
}

void ShareManager::TakeSecondCameraScreenshoot() {
    if (engine::Camera* camera = secondCamera.Get()) {
        camera->SetEnabled(true);
    }
    // A main camera that is itself the second camera was just enabled above and must stay on for
    // the shot.
    if (engine::Camera* main = engine::Camera::Main(); main != nullptr && main != secondCamera.Get()) {
        main->SetEnabled(false);
    }
    if (BFDTakeScreenshotAndShare* shot = secondCameraBFD.Get()) {
        shot->TakeSecondCameraScreenShot();
    }
}

void ShareManager::ShareMediaDefaultMessage(const engine::Texture2D& texture, int id) {
    const BFDTakeScreenshotAndShare* shot = mainScreenshot.Get();
    // Without a screenshot component the picture is still shared, with an empty text.
    ShareMediaCustomMessage(shot != nullptr ? shot->toShare : std::string(), texture, id);
}

void ShareManager::ShareMediaCustomMessage(const std::string& text, const engine::Texture2D& texture,
                                           int id) {
    ShareLog::Step(*this, kTypeName, "-ShareMedia");
    SocialShareState::ShareMedia(text, texture);
    const std::array<kits::AnalyticsParameter, 1> parameters{
        kits::AnalyticsParameter{std::string(kUiParameter), std::int64_t{id}}};
    // Sent whatever the player does in the share sheet, since no result callback is passed above.
    FirebaseManager::SendEvents(kShareIntentEvent, parameters);
}
