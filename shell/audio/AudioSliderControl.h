#pragma once

#include <memory>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/controls/Slider.h"
#include "platform/engine/ui/events/EventHandlers.h"
#include "shell/audio/AudioEnums.h"

namespace Quillmoss::AudioManagement {

// A settings slider for one track's level. Dragging changes the track at once; the level is stored only
// when the pointer is released, so a drag writes the preferences once.
class AudioSliderControl final : public engine::Behaviour, public engine::IPointerUpHandler {
public:
    ACollectionGroup _audioChannel = ACollectionGroup::MUSIC;
    float fadeTime = 0.0f;
    engine::Ref<engine::Image> statusImage;
    std::shared_ptr<engine::Sprite> onSprite;
    std::shared_ptr<engine::Sprite> offSprite;

    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Start() override;

private:
    void OnValueChanged(float value);
    void UpdateIcon(float value);

    engine::Ref<engine::Slider> _slider;
};

}  // namespace Quillmoss::AudioManagement
