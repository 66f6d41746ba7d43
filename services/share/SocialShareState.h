#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/render/Texture2D.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/kits/share/ShareSheetKit.h"

// The share call and the player's share switch. The switch is kept for the settings; sharing does not
// consult it.
class SocialShareState {
public:
    SocialShareState() = delete;

    static constexpr std::string_view SOCIAL_SHARE_ENABLED_KEY = "SOCIAL_SHARE_ENABLED";
    static constexpr std::string_view kSharedFileName = "Image.png";

    using ResultCallback = std::function<void(kits::ShareResult result)>;

    // Opens the share sheet with the message and the texture as a PNG. When the sheet answers, the group
    // of the latest share (this one's `toDisable`, unless a later share took its place) is hidden and not
    // interactable, then `resultCallback` has the result.
    static void ShareMedia(const std::string& message, const engine::Texture2D& texture,
                           engine::CanvasGroup* toDisable = nullptr, ResultCallback resultCallback = {});

    // The switch; a first read on a fresh install stores 0 and answers false.
    [[nodiscard]] static bool socialShareEnabled();
    static void SetSocialShareEnabled(bool enabled);

    // The group of the share in progress.
    [[nodiscard]] static engine::CanvasGroup* canvasToDisable();
};
