// Taps on the narrative camera's drag surface go on to the scene object behind it; drags do not.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/core/ConstructionScope.h"
#include "platform/engine/physics2d/Collider2D.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/events/Physics2DRaycaster.h"
#include "shell/cameras/CameraDrag.h"
#include "tests/engine/ui/UiEventScene.h"
#include "tests/shell/cameras/CameraRig.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The default screen of 1080 by 1920 over an orthographic view 10 units high: the world's origin at the
// screen's centre, 192 pixels a unit. A crate of 2 by 2 units sits at the origin behind the drag surface.
class TapPassThroughTest : public ::testing::Test {
protected:
    TapPassThroughTest() {
        const engine::ConstructionScope scope;
        engine::Image& surface = scene.Picture("DragSurface", kCentre, {1080.0f, 1920.0f});
        surface.SetColor({1.0f, 1.0f, 1.0f, 0.0f});
        auto& eye = engine::GameObject::Create("NarrativeCamera");
        auto& camera = eye.AddComponent<engine::Camera>();
        camera.SetOrthographic(true);
        eye.AddComponent<engine::Physics2DRaycaster>();
        drag = &eye.AddComponent<Quillmoss::Cameras::Drag::CameraDrag>();
        drag->eventsHandlerImage = surface.GetComponent<engine::RectTransform>();
        auto& crate = engine::GameObject::Create("Crate");
        crate.AddComponent<engine::BoxCollider2D>().SetSize({2.0f, 2.0f});
        crate.AddComponent<PointerLog>(log);
    }
    void SetUp() override { drag->Initialize(CameraRig::Preset(CameraRig::Wide())); }

    static constexpr engine::Vector2 kCentre{540.0f, 960.0f};
    UiEventScene scene;
    std::vector<std::string> log;
    Quillmoss::Cameras::Drag::CameraDrag* drag = nullptr;
};

TEST_F(TapPassThroughTest, ATapReachesTheObjectBehindTheSurfaceOnce) {
    scene.Tap(kCentre);
    EXPECT_THAT(log, ElementsAre("Crate:down", "Crate:up", "Crate:click"));
}

TEST_F(TapPassThroughTest, ADragFromTheSamePressIsNoTap) {
    scene.Drag(kCentre, {kCentre.x - 192.0f, kCentre.y});
    EXPECT_THAT(log, ElementsAre("Crate:down"));
    EXPECT_GE(drag->Position().x, 1.0f);  // a unit for the drag, a little more for the glide after it
}

TEST_F(TapPassThroughTest, APressWithNothingBehindPassesNothingOn) {
    scene.Tap({100.0f, 100.0f});
    EXPECT_THAT(log, IsEmpty());
}

}  // namespace
