/*
 * Gathers the canvases that can receive the point, sorts them front to back, and walks the object
 * tree of each for graphics under the point. The walk visits graphics in draw order, so each
 * canvas's hits are appended in reverse to put the frontmost first.
 */
#include "platform/engine/ui/events/UiRaycaster.h"

#include <algorithm>
#include <tuple>

#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasRegistry.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

// The state of one canvas's walk, passed down the recursion. The depth counter runs on across the
// whole tree, so a child's number is higher than its parent's.
struct CanvasHits {
    const Camera* camera = nullptr;
    std::vector<RaycastResult> hits;
    int depth = 0;
};

// Visits an object's own graphics, then its children in order. An inactive object ends the walk
// for its whole subtree. isRoot keeps the canvas being collected from being skipped as a nested
// one.
void CollectHits(const GameObject& object, const Vector2& point, CanvasHits& into, bool isRoot) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    if (const auto* canvas = object.GetComponent<Canvas>();
        !isRoot && canvas != nullptr && canvas->Enabled() && canvas->OverrideSorting()) {
        return;  // a canvas of its own, ordered with the others
    }
    for (const Graphic* graphic : object.GetComponents<Graphic>()) {
        if (!graphic->Enabled()) {
            continue;
        }
        // An enabled graphic uses up a number even when it is no target. If the second of three is
        // not, the hits have depths 0 and 2.
        const int depth = into.depth++;
        if (!graphic->RaycastTarget() || !graphic->AcceptsScreenPoint(point, into.camera)) {
            continue;
        }
        RaycastResult hit;
        hit.gameObject = &graphic->GetGameObject();
        hit.depth = depth;
        hit.screenPosition = point;
        if (const auto world = RectTransformUtility::ScreenPointToWorldPointInRectangle(
                *graphic->GetRectTransform(), point, into.camera)) {
            hit.worldPosition = *world;
            if (into.camera != nullptr) {
                hit.distance = Vector3::Distance(into.camera->GetTransform().Position(), *world);
            }
        }
        into.hits.push_back(std::move(hit));
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        CollectHits(object.Child(i), point, into, false);
    }
}

// Larger draws later, so is in front.
using FrontKey = std::tuple<bool, float, int, std::size_t>;

}  // namespace

void UiRaycaster::Raycast(const Vector2& screenPoint, std::vector<RaycastResult>& results) {
    std::vector<std::pair<FrontKey, Canvas*>> canvases;
    const std::vector<Canvas*> enabled = CanvasRegistry::Enabled();
    for (std::size_t i = 0; i < enabled.size(); ++i) {
        Canvas* canvas = enabled[i];
        if (!canvas->IsRootCanvas() || !canvas->IsActiveAndEnabled()) {
            continue;
        }
        const Camera* camera = canvas->EventCamera();
        // A canvas that is not an overlay needs a camera whose pixel rectangle holds the point.
        if (!canvas->IsScreenOverlay() && (camera == nullptr || !camera->PixelRect().Contains(screenPoint))) {
            continue;
        }
        canvases.push_back({{canvas->IsScreenOverlay(), camera != nullptr ? camera->Depth() : 0.0f,
                             canvas->SortingOrder(), i},
                            canvas});
    }
    // Keys compare from left to right, so an overlay canvas of order 0 comes before a camera
    // canvas of order 10. The list index makes each key unique, which leaves no ties for the
    // unstable sort.
    std::sort(canvases.begin(), canvases.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [key, canvas] : canvases) {
        CanvasHits hits;
        hits.camera = canvas->EventCamera();
        CollectHits(canvas->GetGameObject(), screenPoint, hits, true);
        results.insert(results.end(), hits.hits.rbegin(), hits.hits.rend());
    }
}

}  // namespace engine
