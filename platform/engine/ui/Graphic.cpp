/*
 * Supplies what drawable UI elements share: lookups, defaults for meshes and size, and the pointer
 * hit test. A point has to pass the graphic's own rectangle, then the masks of its ancestors, then
 * the canvas groups, and the first refusal ends the test.
 */
#include "platform/engine/ui/Graphic.h"

#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Masks.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

bool MasksAllow(const GameObject& object, const Vector2& screenPoint, const Camera* camera) {
    const bool masked =
        (object.GetComponent<RectMask2D>() != nullptr && object.GetComponent<RectMask2D>()->Enabled()) ||
        (object.GetComponent<Mask>() != nullptr && object.GetComponent<Mask>()->Enabled());
    if (!masked) {
        return true;
    }
    const auto* rect = object.GetComponent<RectTransform>();
    // A masking object without a rectangle has nothing to test against, so it lets the point
    // through.
    return rect == nullptr || RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, camera);
}

}  // namespace

Canvas* Graphic::GetCanvas() const {
    return GetComponentInParent<Canvas>(true);
}

RectTransform* Graphic::GetRectTransform() const {
    return GetComponent<RectTransform>();
}

void Graphic::BuildMeshes(std::vector<UiMesh>& meshes) const {
    // The list gains an entry even when BuildMesh leaves the mesh empty.
    BuildMesh(meshes.emplace_back());
}

Vector2 Graphic::PreferredSize() const {
    const RectTransform* rect = GetRectTransform();
    return rect != nullptr ? rect->Size() : Vector2::zero;
}

bool Graphic::AcceptsScreenPoint(const Vector2& screenPoint, const Camera* eventCamera) const {
    const RectTransform* rect = GetRectTransform();
    if (rect == nullptr ||
        !RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera)) {
        return false;
    }
    // The walk starts at the parent, so a mask on the graphic's own object does not limit its
    // hits.
    for (const GameObject* above = GetGameObject().Parent(); above != nullptr; above = above->Parent()) {
        if (!MasksAllow(*above, screenPoint, eventCamera)) {
            return false;
        }
    }
    return CanvasGroup::AllowsRaycasts(GetGameObject());
}

}  // namespace engine
