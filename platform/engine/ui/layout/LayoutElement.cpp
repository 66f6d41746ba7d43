/*
 * Works out the sizes a layout reads from a rectangle, and whether its parent's layout includes
 * it.
 */
#include "platform/engine/ui/layout/LayoutElement.h"

#include "platform/engine/ui/AxisOf.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/LayoutGroup.h"

namespace engine {
namespace {

// Zero counts as a given value; a negative one leaves the measured size alone.
void Override(float& value, float given) {
    if (given >= 0.0f) {
        value = given;
    }
}

}  // namespace

LayoutSizes LayoutElement::SizesOf(const RectTransform& rect, int axis) {
    LayoutSizes sizes;
    const auto* group = rect.GetComponent<LayoutGroup>();
    // An active group hides the graphic on the same object; with the group disabled, the graphic
    // is measured instead.
    if (group != nullptr && group->IsActiveAndEnabled()) {
        sizes = group->Sizes(axis);
    } else if (const auto* graphic = rect.GetComponent<Graphic>(); graphic != nullptr && graphic->Enabled()) {
        sizes.preferred = AlongAxis(graphic->PreferredSize(), axis);
    }
    if (const auto* element = rect.GetComponent<LayoutElement>(); element != nullptr && element->Enabled()) {
        Override(sizes.min, axis == 0 ? element->minWidth : element->minHeight);
        Override(sizes.preferred, axis == 0 ? element->preferredWidth : element->preferredHeight);
        Override(sizes.flexible, axis == 0 ? element->flexibleWidth : element->flexibleHeight);
    }
    // Done after the overrides, since they can put the minimum on top: a minimum of 80 over a
    // preferred 50 gives 80.
    sizes.preferred = Mathf::Max(sizes.preferred, sizes.min);
    return sizes;
}

bool LayoutElement::TakesPart(const RectTransform& rect) {
    if (!rect.GetGameObject().ActiveInHierarchy()) {
        return false;
    }
    // A disabled layout element has no say, so its ignoreLayout does not keep the object out.
    const auto* element = rect.GetComponent<LayoutElement>();
    return element == nullptr || !element->Enabled() || !element->ignoreLayout;
}

}  // namespace engine
