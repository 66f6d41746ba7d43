/*
 * Encodes a picture, hands it with its message to the share sheet and reacts when the sheet
 * answers; it also keeps an on/off setting in the player preferences. Both rest on one per-run
 * record, which holds the canvas group of the newest share and a cached copy of the setting.
 */
#include "services/share/SocialShareState.h"

#include <optional>

#include "platform/engine/app/PerRun.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/kits/share/ShareSheet.h"

namespace {

struct ShareState {
    // Empty means not read yet in this run, which a plain bool could not tell from a stored false.
    std::optional<bool> socialShareEnabled;
    engine::Ref<engine::CanvasGroup> canvasToDisable;
};

ShareState& State() {
    return engine::PerRun<ShareState>();
}

}  // namespace

void SocialShareState::ShareMedia(const std::string& message, const engine::Texture2D& texture,
                                  engine::CanvasGroup* toDisable, ResultCallback resultCallback) {
    engine::Debug::Log("ShareMedia");
    // Assigned even when null, so that this share's answer does not hide a group left by an
    // earlier one.
    State().canvasToDisable = toDisable;
    kits::ShareRequest request{{}, message, {texture.EncodeToPNG(), std::string(kSharedFileName)}, {}};
    kits::ShareSheet::Share(std::move(request), [callback = std::move(resultCallback)](
                                                    kits::ShareResult result, const std::string&) {
        if (engine::CanvasGroup* group = canvasToDisable()) {
            group->SetAlpha(0.0f);
            group->SetInteractable(false);
        }
        if (callback) {
            callback(result);
        }
    });
}

bool SocialShareState::socialShareEnabled() {
    ShareState& state = State();
    if (!state.socialShareEnabled) {
        if (!engine::PlayerPrefs::HasKey(SOCIAL_SHARE_ENABLED_KEY)) {
            engine::PlayerPrefs::SetInt(SOCIAL_SHARE_ENABLED_KEY, 0);
        }
        // Only a stored 1 reads as on; any other number is off.
        state.socialShareEnabled = engine::PlayerPrefs::GetInt(SOCIAL_SHARE_ENABLED_KEY) == 1;
    }
    return *state.socialShareEnabled;
}

void SocialShareState::SetSocialShareEnabled(bool enabled) {
    // The cached copy and the stored value change together, because later reads in the run look
    // only at the cache.
    State().socialShareEnabled = enabled;
    engine::PlayerPrefs::SetInt(SOCIAL_SHARE_ENABLED_KEY, enabled ? 1 : 0);
}

engine::CanvasGroup* SocialShareState::canvasToDisable() {
    const auto* state = engine::FindPerRun<ShareState>();
    return state != nullptr ? state->canvasToDisable.Get() : nullptr;
}
