#pragma once

#include "platform/engine/core/Behaviour.h"

namespace engine {

// Clips the UI below its object to its rectangle.
class RectMask2D final : public Behaviour {};

// Clips the UI below its object to the shape of the object's own graphic (its picture's opaque part);
// the graphic itself is drawn only when `ShowMaskGraphic` is set. Hits are tested against its rectangle.
class Mask final : public Behaviour {
public:
    [[nodiscard]] bool ShowMaskGraphic() const noexcept { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool show) noexcept { showMaskGraphic_ = show; }

private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine
