/*
 * Keeps a registry of the enabled fitters and, in Apply, sets the object's rectangle to its
 * measured content size on each axis that is not unconstrained.
 */
#include "platform/engine/ui/layout/ContentSizeFitter.h"

#include "platform/engine/app/RunRegistry.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/LayoutElement.h"

namespace engine {

void ContentSizeFitter::OnEnable() {
    RunRegistry<ContentSizeFitter>::Add(*this);
}

void ContentSizeFitter::OnDisable() {
    RunRegistry<ContentSizeFitter>::Remove(*this);
}

std::vector<ContentSizeFitter*> ContentSizeFitter::Enabled() {
    return RunRegistry<ContentSizeFitter>::All();
}

void ContentSizeFitter::Apply() {
    auto* rect = GetComponent<RectTransform>();
    if (rect == nullptr) {
        return;
    }
    const FitMode modes[] = {horizontalFit, verticalFit};
    for (int axis = 0; axis < 2; ++axis) {
        const FitMode mode = modes[axis];
        if (mode == FitMode::Unconstrained) {
            continue;
        }
        // Measured inside the loop, after the width has been applied, because a height can depend
        // on it: a flexible grid counts its rows from its current width.
        const LayoutSizes sizes = LayoutElement::SizesOf(*rect, axis);
        rect->SetSizeWithCurrentAnchors(
            axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
            mode == FitMode::MinSize ? sizes.min : sizes.preferred);
    }
}

}  // namespace engine
