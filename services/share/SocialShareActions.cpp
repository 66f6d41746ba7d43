/*
 * Stores a caption, a message and a texture, and passes the last two on as a share; the caption is
 * only stored. TryShareMedia replaces all three before it calls ShareMedia, so the share uses the
 * new values. The screen callback is independent of them and only switches two lists of objects.
 */
#include "services/share/SocialShareActions.h"

#include "platform/engine/log/Debug.h"
#include "services/share/FirstInstance.h"
#include "services/share/SocialShareState.h"

namespace {

void SetAllActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const auto& entry : objects) {
        if (engine::GameObject* object = entry.Get()) {
            object->SetActive(active);
        }
    }
}

}  // namespace

SocialShareActions* SocialShareActions::Instance() {
    return FirstInstance<SocialShareActions>::Get();
}

void SocialShareActions::Awake() {
    FirstInstance<SocialShareActions>::Offer(this);
}

void SocialShareActions::TryShareMedia(const std::string& caption, const std::string& message,
                                       std::shared_ptr<engine::Texture2D> texture) {
    engine::Debug::Log("TryShareMedia");
    captionHolder = caption;
    messageHolder = message;
    textureHolder = std::move(texture);
    ShareMedia();
}

void SocialShareActions::ShareMedia() {
    // The texture stays held after the share, so a further call shares the same picture again.
    if (textureHolder) {
        SocialShareState::ShareMedia(messageHolder, *textureHolder);
    }
}

void SocialShareActions::BFDScreenCallBack(std::shared_ptr<engine::Texture2D> /*screen*/) {
    SetAllActive(DisableShareObjects, true);
    SetAllActive(ShareObjects, false);
}
