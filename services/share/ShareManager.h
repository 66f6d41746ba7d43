#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Texture2D.h"
#include "services/share/BFDTakeScreenshotAndShare.h"

// The locator's way to screenshots and sharing (Zeni::Share()): three kinds of shot and two shares of a
// picture the caller already has, each reported as a share intent.
class ShareManager final : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "ShareManager";
    static constexpr std::string_view kShareIntentEvent = "ShareIntent";
    static constexpr std::string_view kUiParameter = "UIToShare";

    engine::Ref<BFDTakeScreenshotAndShare> rectTransform;
    engine::Ref<BFDTakeScreenshotAndShare> mainScreenshot;
    engine::Ref<BFDTakeScreenshotAndShare> secondCameraBFD;
    engine::Ref<engine::Camera> secondCamera;

    void TakeFullScreenshoot();
    void TakeRectTransformScreenshoot();
    // Hands the screen to the second camera for the shot; the main camera comes back after it.
    void TakeSecondCameraScreenshoot();

    // Shares the picture with the default share text; `id` names the screen it was shared from.
    void ShareMediaDefaultMessage(const engine::Texture2D& texture, int id);
    void ShareMediaCustomMessage(const std::string& text, const engine::Texture2D& texture, int id);
};
