/*
 * Checks what ends up in a frame's draw list and in what order, then how materials and particle
 * systems produce their look. The world tests build objects, step the harness by one frame and
 * read back the list, comparing item names in drawing order. The material and particle tests skip
 * the frame and call the look, simulation and mesh code directly, so their results depend only on
 * the values set in the test.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/DrawListBuilder.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MaterialLook.h"
#include "platform/engine/render/SortingLayer.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Screen.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::GameObject;
using engine::SpriteRenderer;

// The pivot at (0.5, 0.5) centres the picture on its object's position, which the vertex check in
// the camera test relies on.
std::shared_ptr<engine::Sprite> Square() {
    auto texture = std::make_shared<engine::Texture2D>(100, 100, "square");
    return engine::Sprite::Create(texture, {0, 0, 100, 100}, {0.5f, 0.5f});
}

// Puts a space after each name, the last included, which is why the expected strings end in one.
// Cameras add an item of their own, so their names appear too.
std::string Order(const engine::DrawList& list) {
    std::string names;
    for (const auto& item : list.Items()) {
        names += item.source + " ";
    }
    return names;
}

class WorldDrawingTest : public ::testing::Test {
protected:
    WorldDrawingTest() {
        // Fixes the scale for the pixel checks: an orthographic size of 4.8 is half the visible
        // height, so 960 pixels show 9.6 units, or 100 pixels a unit. The camera stands at z =
        // -10, so a larger z is farther away.
        engine::Screen::SetResolution(540, 960);
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(4.8f);
        camera.GetTransform().SetPosition({0, 0, -10});
    }

    // A layer has to be defined before it is named here; an unknown name logs an entry and leaves
    // the renderer on Default.
    SpriteRenderer& AddSprite(const std::string& name, const std::string& layer, int order,
                              GameObject* parent = nullptr) {
        auto& renderer = GameObject::Create(name, parent ? &parent->GetTransform() : nullptr)
                             .AddComponent<SpriteRenderer>();
        renderer.SetSprite(Square());
        renderer.SetSortingLayerName(layer);
        renderer.SetSortingOrder(order);
        return renderer;
    }

    // Objects have to be set up before this call, since the list returned is the one built during
    // the step.
    const engine::DrawList& Frame() {
        harness.StepFrames(1);
        return engine::FrameDrawList::Last();
    }

    // Declared before the camera because members are initialised in this order, and creating the
    // camera's object needs the running engine.
    EngineHarness harness;
    engine::Camera& camera = GameObject::Create("Camera").AddComponent<engine::Camera>();
};

TEST_F(WorldDrawingTest, RenderersSortByLayerThenOrderAndAGroupSortsAsOne) {
    engine::SortingLayer::Define({"Background", "Default", "Front"});
    AddSprite("A", "Front", 0);
    AddSprite("B", "Default", 5);
    AddSprite("C", "Default", 1);
    GameObject& group = GameObject::Create("Group");
    // The group stays on the default layer with order 3, so it falls between C (1) and B (5). Its
    // children's own layers count only inside it: F on Background precedes E on Front, and neither
    // mixes with G or A outside.
    group.AddComponent<engine::SortingGroup>().SetSortingOrder(3);
    AddSprite("E", "Front", 100, &group);
    AddSprite("F", "Background", -1, &group);
    AddSprite("G", "Background", 50);

    EXPECT_EQ(Order(Frame()), "Camera G C F E B A ");
}

TEST_F(WorldDrawingTest, SameSortingDrawsTheFartherFirstAndAnUnknownLayerIsDefault) {
    engine::LogCapture log;
    SpriteRenderer& near = AddSprite("Near", "Nowhere", 0);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(near.SortingLayerName(), "Default");
    // At z = 5 this is 15 units from the camera against 10 for Near. It is added second yet drawn
    // first, so distance decides here and not the order of creation.
    AddSprite("Far", "Default", 0).GetTransform().SetPosition({0, 0, 5});
    EXPECT_EQ(Order(Frame()), "Camera Far Near ");
}

TEST_F(WorldDrawingTest, CamerasDrawByDepthBeforeOverlayCanvasesAndPostRenderHooksFollowTheirCamera) {
    AddSprite("Sprite", "Default", 0);
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    GameObject& picture = GameObject::Create("Picture", &canvas.GetTransform());
    picture.AddComponent<engine::RectTransform>();
    picture.AddComponent<engine::Image>();
    auto& overlayCamera = GameObject::Create("Second").AddComponent<engine::Camera>();
    overlayCamera.SetDepth(-1);
    // An empty mask keeps the sprite out of this camera's drawing; otherwise the sprite would also
    // be listed after "Second".
    overlayCamera.SetCullingMask(0);
    camera.AddPostRenderHook([](const engine::Camera&, engine::DrawList& list) {
        list.AddRect({0, 0, 10, 10}, engine::Color32{}, "Fade");
    });

    const auto& list = Frame();
    EXPECT_EQ(Order(list), "Second Camera Sprite Fade Picture ");
    // A 100-pixel sprite at the origin, seen at 100 pixels a unit, sits at the screen's centre.
    const auto& sprite = *list.Find("Sprite");
    // The centre of a 540 by 960 screen is (270, 480). Half of the 100-pixel sprite is 50, which
    // gives the corners (220, 430) and (320, 530).
    EXPECT_EQ(sprite.vertices[0].position, (engine::Vector2{220, 430}));
    EXPECT_EQ(sprite.vertices[2].position, (engine::Vector2{320, 530}));
}

TEST(MaterialTest, PropertiesAreKeptAndTheShaderSaysWhichItReads) {
    EngineHarness harness;
    engine::Material transition(engine::Shader::kTransition, "Fade");
    EXPECT_TRUE(transition.HasProperty("_Threshold"));
    EXPECT_FALSE(transition.HasProperty("_MainTex"));
    transition.SetInt("_Negative", 1);
    transition.SetTextureScale("_TranTex", {0.5f, 2.0f});
    EXPECT_EQ(transition.GetInt("_Negative"), 1);
    EXPECT_EQ(transition.GetTextureScale("_TranTex"), (engine::Vector2{0.5f, 2.0f}));
    // A texture property whose scale was never set reports a scale of one.
    EXPECT_EQ(transition.GetTextureScale("_PatternTex"), engine::Vector2::one);

    engine::LogCapture log;
    const engine::Material unknown("No/Such", "Odd");
    // An unknown shader name still gives a usable material: it falls back to the default shader
    // and logs one entry.
    EXPECT_EQ(unknown.GetShader().name, engine::Shader::kDefault);
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST(MaterialTest, TheTransitionCoversWhereItsTextureIsBelowTheThreshold) {
    EngineHarness harness;
    engine::Material fade(engine::Shader::kTransition, "Fade");
    // A left-to-right ramp: 0 at the left edge, nearly 1 at the right.
    auto ramp = std::make_shared<engine::Texture2D>(4, 1, "ramp");
    for (int x = 0; x < 4; ++x) {
        // The red values are 0, 64, 128 and 192, roughly 0, 0.25, 0.5 and 0.75 once divided by
        // 255.
        ramp->SetPixel(x, 0, {static_cast<std::uint8_t>(x * 64), 0, 0, 255});
    }
    fade.SetTexture("_TranTex", ramp);
    // Builds a fresh item for each threshold, because applying the look changes the item it is
    // given. The pattern marks a pixel '#' when its alpha is fully opaque.
    auto covered = [&](float threshold) {
        fade.SetFloat("_Threshold", threshold);
        engine::DrawList list;
        list.AddRect({0, 0, 10, 10}, engine::Color32{255, 255, 255, 255}, "cover");
        engine::DrawItem item = list.Items()[0];
        engine::ApplyMaterialLook(fade, item);
        std::string pattern;
        for (int x = 0; x < 4; ++x) {
            pattern += item.texture->GetPixel32(x, 0).a == 255 ? '#' : '.';
        }
        return pattern;
    };
    // The comparison is strict: the leftmost pixel holds 0, which is not below a threshold of 0,
    // so nothing is covered.
    EXPECT_EQ(covered(0.0f), "....");
    EXPECT_EQ(covered(0.3f), "##..");
    EXPECT_EQ(covered(1.0f), "####");
    fade.SetFloat("_Negative", 1.0f);
    // The negative flag inverts the ramp. Only the last pixel, at about 1 - 0.75 = 0.25, is then
    // below 0.3.
    EXPECT_EQ(covered(0.3f), "...#");
}

TEST(ParticleSystemTest, BurstsLiveTheirLifetimeAndTheSystemPlaysUntilTheLastOneDies) {
    EngineHarness harness;
    GameObject& object = GameObject::Create("Sparks");
    engine::ParticleSystem* system = nullptr;
    {
        engine::ConstructionScope scope;
        system = &object.AddComponent<engine::ParticleSystem>();
        system->loop = false;
        system->duration = 0.2f;
        // With no steady rate, the bursts alone make up the particle counts. Zero speed and cone
        // radius likewise leave gravity as the one thing that moves the particles.
        system->rateOverTime = 0.0f;
        system->bursts = {{0.0f, 5}, {0.1f, 3}};
        system->startLifetime = 0.5f;
        system->startSpeed = 0.0f;
        system->gravityModifier = 1.0f;
        system->coneRadius = 0.0f;
        system->alphaOverLifetime = engine::AnimationCurve::Linear(0, 1, 1, 0);
    }
    system->Simulate(0.05f);
    EXPECT_EQ(system->ParticleCount(), 5);
    // The clock now stands at 0.15 s, past the second burst at 0.1 s, so 5 + 3 = 8 particles live.
    system->Simulate(0.1f);
    EXPECT_EQ(system->ParticleCount(), 8);
    EXPECT_LT(system->Particles()[0].position.y, 0.0f) << "gravity pulls them down";
    // At 0.25 s the 0.2 s duration is over, so emission has ended, but living particles keep the
    // system playing. The first burst is halfway through its 0.5 s life, so its alpha is well
    // below 255.
    system->Simulate(0.1f);
    EXPECT_FALSE(system->IsEmitting()) << "past its duration";
    EXPECT_TRUE(system->IsPlaying());
    engine::WorldMesh mesh;
    system->BuildMesh(mesh);
    EXPECT_LT(mesh.vertices[0].color.a, 255) << "fading over its life";
    // At 0.55 s the first burst, born at 0, is past its 0.5 s life, while the second, born at 0.1
    // s, lasts until 0.6 s. The last step reaches 0.75 s and outlives both.
    system->Simulate(0.3f);
    EXPECT_EQ(system->ParticleCount(), 3) << "the later burst lives on";
    system->Simulate(0.2f);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_FALSE(system->IsPlaying());
}

}  // namespace
