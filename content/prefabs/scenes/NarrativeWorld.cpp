/*
 * Builds the scrolling world behind the main screen: sprites at several depths, a perspective
 * camera that can be dragged sideways, and an invisible full-screen surface that receives the
 * drags. The camera's settings are gathered in a preset and applied by a small start component
 * once the scene runs, after the drag component has been given its surface. The world's half width
 * and height feed both the camera's bounds and the layout of the ground and rails, so those change
 * together, while hills, clouds and trees have fixed positions.
 */
#include "content/prefabs/scenes/NarrativeWorld.h"

#include <string>

#include "content/prefabs/scenes/SceneParts.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/events/Physics2DRaycaster.h"
#include "shell/cameras/CameraDrag.h"
#include "shell/cameras/CameraSettings.h"

namespace content {

namespace {

using engine::Vector3;
using Quillmoss::Cameras::Drag::CameraDrag;

constexpr engine::Color kSkyColour{0.36f, 0.62f, 0.78f, 1.0f};
// Fully transparent: the surface must exist as an image to take the pointer but must not cover the
// world.
constexpr engine::Color kClear{1.0f, 1.0f, 1.0f, 0.0f};
// Below the main canvas, so that its screens take the pointer before the drag surface.
constexpr int kBelowTheMainCanvas = -1;
// The world stands on the ground line; the bounds plane is the world's own (z 0).
constexpr float kGroundY = -3.0f;
constexpr float kWorldHalfWidth = 15.0f;
constexpr float kWorldHalfHeight = 6.0f;

// Stands in for the narrative engine's scene change until it lands: gives the camera the world's preset
// once the scene runs.
class NarrativeWorldStart final : public engine::Behaviour {
public:
    // Both fields are filled right after the component is added, before Start reads them.
    CameraSettings preset;
    engine::Ref<CameraDrag> camera;

protected:
    // Initialize comes first so that the bounds are already those of the preset when the
    // restriction is switched on. If the camera is gone by then, nothing happens.
    void Start() override {
        if (CameraDrag* drag = camera.Get()) {
            drag->Initialize(preset);
            drag->SetRestrictPositionInsideBounds(true);
        }
    }
};

engine::Bounds Box(const Vector3& min, const Vector3& max) {
    engine::Bounds box;
    box.SetMinMax(min, max);
    return box;
}

// Ten units in front of the world, dragged sideways only, over a world 30 units wide.
CameraSettings WorldPreset() {
    CameraSettings preset;
    preset.position = {0.0f, 0.0f, -10.0f};
    // All bits set, so the camera draws every layer.
    preset.cullingMask = -1;
    preset.fov = 60.0f;
    preset.nearClipPlane = 0.3f;
    preset.farClipPlane = 100.0f;
    preset.boundsPlaneDepth = 0.0f;
    preset.focusTime = 1.0f;
    preset.focusTimeEaseModifier = Tessel_Framework::EasingCurves::List::EaseInOutQuad;
    preset.draggableAxis = CameraSettings::DragAxis::Horizontal;
    // A flat box at z 0, from -15 to 15 across and -6 to 6 in height, matching boundsPlaneDepth.
    preset.frontMoveBounds =
        Box({-kWorldHalfWidth, -kWorldHalfHeight, 0.0f}, {kWorldHalfWidth, kWorldHalfHeight, 0.0f});
    // The same region as the near plane sees it.
    const float nearShare = preset.nearClipPlane / -preset.position.z;
    // Scales the front region towards the camera by similar triangles. The near plane is 0.3 of
    // the 10 units to the world, a share of 0.03, so the box shrinks to 0.45 by 0.18 in half size
    // and lies at z -10 + 0.3 = -9.7. The formula relies on the camera standing at a negative z
    // and on the world's plane being z 0.
    preset.backMoveBounds = Box({-kWorldHalfWidth * nearShare, -kWorldHalfHeight * nearShare,
                                 preset.position.z + preset.nearClipPlane},
                                {kWorldHalfWidth * nearShare, kWorldHalfHeight * nearShare,
                                 preset.position.z + preset.nearClipPlane});
    return preset;
}

// The z of the position sets the parallax, while the sorting order decides what covers what; the
// two are independent and have to be chosen to agree.
void Place(engine::GameObject& world, const std::string& name, const std::string& sprite, const Vector3& at,
           float scale, int order) {
    auto& object = world.CreateChild(name);
    object.GetTransform().SetPosition(at);
    object.GetTransform().SetLocalScale({scale, scale, 1.0f});
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(engine::Resources::LoadSprite("World/" + sprite));
    renderer.SetSortingOrder(order);
}

// Far hills and clouds behind the plane of the station, the trees and the line, so they drift slower.
void BuildLandscape() {
    auto& world = engine::GameObject::Create("NarrativeWorld");
    // At z 6 the hills are 16 units from the camera against 10 for the station, so they shift at
    // 10 / 16, about 0.63, of its speed on screen; the clouds at z 3 shift at about 0.77.
    for (const float x : {-13.0f, -4.0f, 6.0f, 15.0f}) {
        Place(world, "Hill", "Hill", {x, -4.8f, 6.0f}, 3.5f, 0);
    }
    for (const auto& at : {Vector3{-9.0f, 3.5f, 3.0f}, Vector3{-1.5f, 4.2f, 3.0f}, Vector3{5.0f, 3.2f, 3.0f},
                           Vector3{12.0f, 4.0f, 3.0f}}) {
        Place(world, "Cloud", "Cloud", at, 1.6f, 1);
    }
    auto& ground = world.CreateChild("Ground");
    ground.GetTransform().SetPosition({0.0f, kGroundY - 1.44f, 0.0f});
    // The width follows the world's: 30 / 2.56 + 1 gives a scale of about 12.72.
    ground.GetTransform().SetLocalScale({2.0f * kWorldHalfWidth / 2.56f + 1.0f, 4.5f, 1.0f});
    auto& groundRenderer = ground.AddComponent<engine::SpriteRenderer>();
    groundRenderer.SetSprite(engine::Resources::LoadSprite("World/Ground"));
    groundRenderer.SetSortingOrder(2);
    // Steps of 1.28 from -15 give 24 pieces, the last at 14.44, as the next would pass 15.
    for (float x = -kWorldHalfWidth; x <= kWorldHalfWidth; x += 1.28f) {
        Place(world, "Rails", "Rails", {x, kGroundY - 0.2f, 0.0f}, 1.0f, 3);
    }
    for (const float x : {-10.0f, -6.5f, -2.4f, 2.6f, 7.0f, 11.5f}) {
        Place(world, "Tree", "Tree", {x, kGroundY, 0.0f}, 1.4f, 4);
    }
    // Highest sorting order, so the station covers the trees, rails and ground it overlaps.
    Place(world, "Station", "Station", {0.0f, kGroundY, 0.0f}, 1.5f, 5);
}

// Relies on FullScreenPicture having put a RectTransform on the picture, as the pointer is
// dereferenced unchecked.
engine::RectTransform& BuildDragSurface() {
    engine::GameObject& canvas = MainCanvas("NarrativeCanvas", kBelowTheMainCanvas);
    return *FullScreenPicture(canvas, "DragSurface", kClear).GetComponent<engine::RectTransform>();
}

}  // namespace

CameraDrag& BuildNarrativeWorld() {
    BuildLandscape();
    auto& eye = engine::GameObject::Create("NarrativeCamera");
    eye.SetTag("MainCamera");
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.SetBackgroundColor(kSkyColour);
    eye.AddComponent<engine::Physics2DRaycaster>();
    auto& drag = eye.AddComponent<CameraDrag>();
    drag.eventsHandlerImage = &BuildDragSurface();

    // On the camera's own object, so the start component and the drag component it configures live
    // and die together.
    auto& start = eye.AddComponent<NarrativeWorldStart>();
    start.preset = WorldPreset();
    start.camera = &drag;
    return drag;
}

}  // namespace content
