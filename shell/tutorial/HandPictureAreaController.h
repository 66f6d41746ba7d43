#pragma once

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class Image;
}

// The crosshair and background pictures of one pointing hand, which show at half opacity once the hand
// has pointed for a while.
class HandPictureAreaController : public engine::Behaviour {
public:
    static constexpr float kShownAlpha = 0.5f;

    std::vector<engine::Ref<engine::Image>> crosshairAndBackgroundImgs;

    [[nodiscard]] const std::vector<engine::Ref<engine::Image>>& CrosshairAndBackgroundImgs() const noexcept {
        return crosshairAndBackgroundImgs;
    }

    // After `time` seconds of game time, the pictures at half opacity. Run on this behaviour, it ends with
    // the hand's deactivation, which so keeps the pictures hidden.
    engine::Routine WaitBeforeTurningALpha(float time);
    // Every picture's alpha, their colours kept.
    void SetImgsAlpha(float alpha) const;
};
