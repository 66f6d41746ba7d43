#include "services/share/SocialShareActions.h"

#include "platform/engine/app/PerRun.h"
#include "platform/engine/log/Debug.h"
#include "services/share/SocialShareState.h"

namespace {

struct FirstShareActions {
    engine::Ref<SocialShareActions> instance;
};

void SetAllActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const auto& entry : objects) {
        if (engine::GameObject* object = entry.Get()) {
            object->SetActive(active);
        }
    }
}

}  // namespace

SocialShareActions* SocialShareActions::Instance() {
    const auto* first = engine::FindPerRun<FirstShareActions>();
    return first != nullptr ? first->instance.Get() : nullptr;
}

void SocialShareActions::Awake() {
    auto& first = engine::PerRun<FirstShareActions>();
    if (!first.instance) {
        first.instance = this;
    }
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
    if (textureHolder) {
        SocialShareState::ShareMedia(messageHolder, *textureHolder);
    }
}

void SocialShareActions::BFDScreenCallBack(std::shared_ptr<engine::Texture2D> /*screen*/) {
    SetAllActive(DisableShareObjects, true);
    SetAllActive(ShareObjects, false);
}
