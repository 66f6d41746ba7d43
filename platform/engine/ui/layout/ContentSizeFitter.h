#pragma once

#include <vector>

#include "platform/engine/core/Behaviour.h"

namespace engine {

// Sizes its object's rectangle to its content along each axis it fits: the minimum or the preferred size
// its layout group (or graphic) reports, keeping its anchors.
class ContentSizeFitter final : public Behaviour {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Apply();

    [[nodiscard]] static std::vector<ContentSizeFitter*> Enabled();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
