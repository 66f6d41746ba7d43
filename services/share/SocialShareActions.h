#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/ui/RectTransform.h"

// Holds a share until it is made, for screens that prepare a share and send it from a later button.
class SocialShareActions final : public engine::Behaviour {
public:
    // The first one made in the run, while it lives.
    [[nodiscard]] static SocialShareActions* Instance();

    std::vector<engine::Ref<engine::GameObject>> ShareObjects;
    std::vector<engine::Ref<engine::GameObject>> DisableShareObjects;
    std::string captionHolder;
    std::string messageHolder;
    std::shared_ptr<engine::Texture2D> textureHolder;
    // Kept for the screens' designers; nothing reads them.
    engine::Ref<engine::RectTransform> shareArea;
    bool shareReady = true;
    bool shareShown = false;

    // Holds the three and shares the message with the texture.
    void TryShareMedia(const std::string& caption, const std::string& message,
                       std::shared_ptr<engine::Texture2D> texture);
    // Shares what is held; nothing without a held texture.
    void ShareMedia();
    // Brings back the objects hidden for a share and hides the share's own; the texture is not used.
    void BFDScreenCallBack(std::shared_ptr<engine::Texture2D> screen);

protected:
    void Awake() override;
};
