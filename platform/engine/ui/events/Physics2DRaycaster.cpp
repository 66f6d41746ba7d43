/*
 * Finds the 2D colliders under a screen point through the camera on the same object. Each collider
 * is tested where the camera's ray crosses the collider's own z plane, and the hits are sorted
 * front to back by a key before being appended. Enabled orders the raycasters themselves by camera
 * depth, so a caller that walks them in turn gets the hits of higher cameras first.
 */
#include "platform/engine/ui/events/Physics2DRaycaster.h"

#include <algorithm>
#include <tuple>

#include "platform/engine/app/RunRegistry.h"
#include "platform/engine/physics2d/Collider2D.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/SortingLayer.h"

namespace engine {
namespace {

float DepthOf(const Physics2DRaycaster& raycaster) {
    const auto* camera = raycaster.GetComponent<Camera>();
    return camera != nullptr ? camera->Depth() : 0.0f;
}

// Smaller is in front.
std::tuple<int, int, float> FrontKeyOf(const Collider2D& collider, float distance) {
    const auto* renderer = collider.GetComponent<Renderer>();
    // Without an enabled renderer the collider ranks as sorting value 0 and order 0, leaving
    // distance to decide among such colliders.
    if (renderer == nullptr || !renderer->IsActiveAndEnabled()) {
        return {0, 0, distance};
    }
    // Negated so that higher layers and orders sort first: order 5 becomes -5 and comes before
    // order 2 at -2. Distance only breaks ties.
    return {-SortingLayer::GetLayerValueFromName(renderer->SortingLayerName()), -renderer->SortingOrder(),
            distance};
}

}  // namespace

void Physics2DRaycaster::OnEnable() {
    RunRegistry<Physics2DRaycaster>::Add(*this);
}

void Physics2DRaycaster::OnDisable() {
    RunRegistry<Physics2DRaycaster>::Remove(*this);
}

std::vector<Physics2DRaycaster*> Physics2DRaycaster::Enabled() {
    std::vector<Physics2DRaycaster*> raycasters = RunRegistry<Physics2DRaycaster>::All();
    // The stable sort keeps the registry's order for cameras of equal depth.
    std::stable_sort(raycasters.begin(), raycasters.end(),
                     [](const auto* a, const auto* b) { return DepthOf(*a) > DepthOf(*b); });
    return raycasters;
}

void Physics2DRaycaster::Raycast(const Vector2& screenPoint, std::vector<RaycastResult>& results) const {
    const auto* camera = GetComponent<Camera>();
    if (camera == nullptr || !camera->IsActiveAndEnabled() || !camera->PixelRect().Contains(screenPoint)) {
        return;
    }
    const Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
    std::vector<std::pair<std::tuple<int, int, float>, RaycastResult>> hits;
    for (const Collider2D* collider : Collider2D::Enabled()) {
        if (!camera->SeesLayer(collider->GetGameObject().Layer())) {
            continue;
        }
        const float planeZ = collider->GetTransform().Position().z;
        // A ray running parallel to the plane never crosses it, and the division below would blow
        // up.
        if (Mathf::Abs(ray.Direction().z) < 1e-6f) {
            continue;
        }
        // Steps along the ray to the plane: from z -10 with direction z 1, a collider at z 0 is
        // reached at 10.
        const float along = (planeZ - ray.Origin().z) / ray.Direction().z;
        const Vector3 point = ray.GetPoint(along);
        // Clip planes are measured as depth from the camera, which differs from the length along a
        // slanted ray.
        const float depth = camera->WorldToCameraPoint(point).z;
        // A negative step means the plane lies behind the ray's origin.
        if (along < 0.0f || depth < camera->NearClipPlane() || depth > camera->FarClipPlane() ||
            !collider->OverlapPoint({point.x, point.y})) {
            continue;
        }
        RaycastResult hit;
        hit.gameObject = &collider->GetGameObject();
        hit.distance = along;
        hit.worldPosition = point;
        hit.screenPosition = screenPoint;
        hits.emplace_back(FrontKeyOf(*collider, along), std::move(hit));
    }
    // Compares the keys alone, and full ties keep the order in which the colliders were listed.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [key, hit] : hits) {
        // Appended without sorting again, so hits already in the list stay in front.
        results.push_back(std::move(hit));
    }
}

}  // namespace engine
