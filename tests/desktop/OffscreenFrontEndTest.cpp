/*
 * Draws small scenes through a headless front end and reads the pixels back, and pushes SDL events
 * to see them arrive as engine input, button clicks, a pause or a quit. Tests build their objects
 * first; Frame then pumps the SDL queue before it steps the engine once, so that what was pushed
 * counts in that frame. Two vertical directions meet here: SDL's window points run from the upper
 * left, drawn pixels and the engine's mouse position from the lower left.
 */
#include <SDL.h>

#include <gtest/gtest.h>

#include "platform/desktop/FrontEnd.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/RenderTexture.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Screen.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/controls/Button.h"
#include "platform/engine/ui/events/EventSystem.h"
#include "tests/support/DrawnPixel.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::Color32;
using engine::GameObject;
using engine::Vector2;

// The pivot is the middle, so an object's position is the centre of what is drawn.
std::shared_ptr<engine::Sprite> Plain(Color32 color, int size = 100) {
    auto texture = std::make_shared<engine::Texture2D>(size, size, "plain");
    texture->Fill(color);
    return engine::Sprite::Create(texture, {0, 0, static_cast<float>(size), static_cast<float>(size)},
                                  {0.5f, 0.5f});
}

// The off-screen window at 540 by 960, drawing what the test builds.
class OffscreenFrontEndTest : public ::testing::Test {
protected:
    OffscreenFrontEndTest() {
        desktop::FrontEndOptions options;
        options.headless = true;
        std::string error;
        frontEnd = desktop::FrontEnd::Open(harness.Engine(), options, error);
        // The ASSERT macros return from the function and cannot be used in a constructor, so a
        // failed opening is recorded with EXPECT and the front end's own error text.
        EXPECT_NE(frontEnd, nullptr) << error;
    }

    void Frame() {
        frontEnd->PumpEvents();
        harness.StepFrames(1);
    }

    // The drawn pixel at screen point (x, y) from the lower left.
    static Color32 Pixel(int x, int y) { return DrawnPixel(x, y); }

    // The upper edges are left out: {170, 580, 200, 100} tests x 170 to 369 and y 580 to 679. The
    // test is a plain function pointer, so a lambda passed here cannot capture.
    int CountPixels(engine::Rect area, bool (*matches)(Color32)) const {
        int count = 0;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.YMax()); ++y) {
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.XMax()); ++x) {
                count += matches(Pixel(x, y)) ? 1 : 0;
            }
        }
        return count;
    }

    // SDL copies the event into its queue, so the address of this parameter need not outlive the
    // call.
    void Push(SDL_Event event) { SDL_PushEvent(&event); }
    // A press or release of the left button at a window point (from the upper left).
    static SDL_Event LeftButton(int x, int y, bool pressed) {
        SDL_Event event{};
        event.type = pressed ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = pressed ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = x;
        event.button.y = y;
        return event;
    }

    // Declared before the front end so that it is built first and destroyed last: the front end is
    // opened on this harness's engine.
    EngineHarness harness;
    std::unique_ptr<desktop::FrontEnd> frontEnd;
};

TEST_F(OffscreenFrontEndTest, TheWindowsSizeIsTheScreens) {
    EXPECT_EQ(engine::Screen::Width(), 540);
    EXPECT_EQ(engine::Screen::Height(), 960);
}

TEST_F(OffscreenFrontEndTest, DrawsPicturesTextAndWorldSpritesUnderBothKindsOfCamera) {
    // The flat camera's mask leaves out just this layer and the deep camera's mask holds nothing
    // else, so each sprite is drawn by one camera only.
    constexpr int kPerspectiveLayer = 8;
    auto& flat = GameObject::Create("Flat").AddComponent<engine::Camera>();
    flat.SetOrthographic(true);
    // The size is half the view's height, so 960 pixels cover 9.6 units.
    flat.SetOrthographicSize(4.8f);  // 100 pixels a unit
    flat.SetBackgroundColor(engine::Color::blue);
    flat.SetCullingMask(~(1 << kPerspectiveLayer));
    flat.GetTransform().SetPosition({0, 0, -10});
    auto& deep = GameObject::Create("Deep").AddComponent<engine::Camera>();
    deep.SetDepth(1);
    // This camera draws over the flat one's picture. Clearing depth alone keeps the blue
    // background and the red sprite; clearing colour too would wipe them.
    deep.SetClearFlags(engine::CameraClearFlags::Depth);
    deep.SetCullingMask(1 << kPerspectiveLayer);
    deep.GetTransform().SetPosition({0, 0, -10});

    GameObject& red = GameObject::Create("Red");
    red.AddComponent<engine::SpriteRenderer>().SetSprite(Plain({255, 0, 0, 255}));
    red.GetTransform().SetPosition({-1.5f, 3.0f, 0});
    GameObject& green = GameObject::Create("Green");
    green.SetLayer(kPerspectiveLayer);
    green.AddComponent<engine::SpriteRenderer>().SetSprite(Plain({0, 255, 0, 255}));
    green.GetTransform().SetPosition({1.5f, -2.0f, 0});
    // Twice as far from the camera as Green, so it is drawn at half the size and nearer the
    // middle, around (332, 397), clear of the points sampled below.
    GameObject& farther = GameObject::Create("Farther");
    farther.SetLayer(kPerspectiveLayer);
    farther.AddComponent<engine::SpriteRenderer>().SetSprite(Plain({0, 255, 0, 255}));
    farther.GetTransform().SetPosition({1.5f, -2.0f, 10});

    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::CanvasScaler>();
    // Sizes and offsets come out halved on this window: Glass covers 100 by 50 pixels around (270,
    // 330), and Label 200 by 100 around (270, 630).
    auto place = [&](const char* name, Vector2 size, Vector2 anchored) -> GameObject& {
        GameObject& object = GameObject::Create(name, &canvas.GetTransform());
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(anchored);
        return object;
    };
    place("Panel", {200, 100}, {0, 0}).AddComponent<engine::Image>().SetColor(engine::Color::yellow);
    place("Glass", {200, 100}, {0, -300})
        .AddComponent<engine::Image>()
        .SetSprite(Plain({255, 255, 255, 128}, 4));
    auto& label = place("Label", {400, 200}, {0, 300}).AddComponent<engine::Text>();
    label.SetText("Hi");
    label.SetFontSize(120);
    label.SetAlignment(engine::TextAlignment::Center);

    Frame();
    EXPECT_EQ(Pixel(20, 900), (Color32{0, 0, 255, 255})) << "the orthographic camera's background";
    // 1.5 units left is 270 - 150 and 3 up is 480 + 300, so the centre is (120, 780). With 50
    // pixels to each side, the last red column is 169 and the last row 829.
    EXPECT_EQ(Pixel(120, 780), (Color32{255, 0, 0, 255})) << "a sprite 1.5 units left and 3 up";
    EXPECT_EQ(Pixel(169, 829), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(Pixel(172, 780), (Color32{0, 0, 255, 255})) << "a 100-pixel sprite ends 50 pixels out";
    // At 10 units a 60 degree view is 11.55 units tall: a unit is 83.1 pixels.
    EXPECT_EQ(Pixel(395, 314), (Color32{0, 255, 0, 255})) << "the perspective camera's sprite";
    // The centre is at 270 + 1.5 * 83.1, about 395, and half the sprite is 41.6 pixels, so 45 to
    // the right is past its edge. The flat camera's blue must show through there.
    EXPECT_EQ(Pixel(395 + 45, 314), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(Pixel(270 + 20, 480 - 20), (Color32{255, 235, 4, 255})) << "the yellow panel";
    const Color32 glass = Pixel(270, 330);
    // Red is 255 * 128 / 255 = 128, while blue is full in both colours and stays 255. The margins
    // allow for rounding in the blend.
    EXPECT_NEAR(glass.r, 128, 2) << "half-transparent white over blue";
    EXPECT_NEAR(glass.b, 255, 1);
    // Counts bright pixels over the whole of Label's box, so the check does not hang on the exact
    // shape or place of a glyph.
    const int white =
        CountPixels({170, 580, 200, 100}, [](Color32 c) { return c.r > 200 && c.g > 200 && c.b > 200; });
    EXPECT_GT(white, 400) << "the text's glyphs";
    // The same rows left of the box, which starts at x 170, must hold no text.
    EXPECT_EQ(CountPixels({20, 580, 100, 100}, [](Color32 c) { return c.r > 200 && c.g > 200; }), 0);
    EXPECT_TRUE(frontEnd->SaveScreenshot(harness.DataPath() / "scene.png"));
    EXPECT_GT(std::filesystem::file_size(harness.DataPath() / "scene.png"), 0u);
}

TEST_F(OffscreenFrontEndTest, TheLastFrameCanBeReadIntoATexture) {
    auto& camera = GameObject::Create("Camera").AddComponent<engine::Camera>();
    camera.SetBackgroundColor(engine::Color::green);
    Frame();
    engine::Texture2D shot(10, 10);
    // The rectangle reaches to (550, 970), past the 540 by 960 screen. Only its lower-left 10 by
    // 10 pixels exist, and they fill the texture exactly.
    shot.ReadPixels({530, 950, 20, 20}, 0, 0);
    EXPECT_EQ(shot.GetPixel32(0, 0), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(shot.GetPixel32(9, 9), (Color32{0, 255, 0, 255}));
}

TEST_F(OffscreenFrontEndTest, ACameraWithATargetTextureDrawsIntoItInsteadOfTheScreen) {
    auto& screen = GameObject::Create("Screen").AddComponent<engine::Camera>();
    screen.SetBackgroundColor(engine::Color::green);
    auto& shooter = GameObject::Create("Shooter").AddComponent<engine::Camera>();
    shooter.SetDepth(1.0f);
    shooter.SetBackgroundColor(engine::Color::red);
    shooter.SetViewportRect({0.0f, 0.0f, 0.5f, 0.5f});
    // Measured before the target is set, while the camera still covers half the window each way:
    // 270 by 480.
    engine::RenderTexture target(shooter.PixelWidth(), shooter.PixelHeight(), 100);
    shooter.SetTargetTexture(&target);

    Frame();

    // This point lies inside the shooter's lower-left viewport, and its depth puts it last, so red
    // would show here if it still drew to the screen.
    EXPECT_EQ(Pixel(10, 10), (Color32{0, 255, 0, 255})) << "the screen does not show the shooting camera";
    ASSERT_EQ(target.Width(), 270);
    // ReadPixels takes its pixels from the active target. That is shared state, so it is set back
    // to null after the read, before the local target goes away.
    engine::RenderTexture::SetActive(&target);
    engine::Texture2D shot(270, 480, engine::TextureFormat::RGB24);
    shot.ReadPixels({0, 0, 270, 480}, 0, 0);
    engine::RenderTexture::SetActive(nullptr);
    EXPECT_EQ(shot.GetPixel32(0, 0), (Color32{255, 0, 0, 255}));
    // The far corner is red too: the background fills the whole target, although the viewport is
    // only half as wide and high.
    EXPECT_EQ(shot.GetPixel32(269, 479), (Color32{255, 0, 0, 255}));
}

TEST_F(OffscreenFrontEndTest, MouseKeysAndTextPushedIntoTheWindowReachTheInput) {
    Push(LeftButton(100, 200, true));
    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.state = SDL_PRESSED;
    escape.key.keysym.sym = SDLK_ESCAPE;
    Push(escape);
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    std::strcpy(typed.text.text, "ab");
    Push(typed);
    Frame();
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
    // 200 down from the top of a 960 pixel window is 760 up from the bottom.
    EXPECT_EQ(engine::Input::MousePosition(), (engine::Vector3{100, 760, 0})) << "from the lower left";
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::Escape));
    EXPECT_EQ(engine::Input::InputString(), "ab");

    Push(LeftButton(100, 200, false));
    Frame();
    EXPECT_TRUE(engine::Input::GetMouseButtonUp(0));
    // Escape was not released, yet this must be false: it holds only in the frame of the press.
    EXPECT_FALSE(engine::Input::GetKeyDown(engine::KeyCode::Escape));
}

TEST_F(OffscreenFrontEndTest, MouseEventsPushedIntoTheWindowClickAButton) {
    GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::CanvasScaler>();
    GameObject& play = canvas.CreateChild("Play");
    play.AddComponent<engine::RectTransform>().SetSizeDelta({400.0f, 200.0f});
    play.AddComponent<engine::Image>();
    int clicks = 0;
    play.AddComponent<engine::Button>().OnClick().AddListener([&clicks] { ++clicks; });

    // The button covers 200 by 100 pixels around the window's centre at half the reference scale; a tap
    // at 50 is beside it.
    for (const int x : {300, 50}) {
        // Window y 460 is 500 from the bottom, within the button's 430 to 530, so x alone decides:
        // 300 is inside 170 to 370, 50 is not. Press and release go into separate frames, so each
        // is seen as a change of its own.
        Push(LeftButton(x, 460, true));
        Frame();
        Push(LeftButton(x, 460, false));
        Frame();
    }
    EXPECT_EQ(clicks, 1);
}

TEST_F(OffscreenFrontEndTest, ClosingTheWindowQuitsAndMinimisingPauses) {
    SDL_Event minimise{};
    minimise.type = SDL_WINDOWEVENT;
    minimise.window.event = SDL_WINDOWEVENT_MINIMIZED;
    Push(minimise);
    // Pumped directly rather than through Frame, so that the number of frames stepped can be
    // checked: none while minimised.
    frontEnd->PumpEvents();
    EXPECT_EQ(harness.StepFrames(1), 0);
    minimise.window.event = SDL_WINDOWEVENT_RESTORED;
    Push(minimise);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Queued behind the restore and taken by the same pump: the frame still runs, and the quit
    // request stands after it.
    Push(quit);
    frontEnd->PumpEvents();
    EXPECT_EQ(harness.StepFrames(1), 1);
    EXPECT_TRUE(harness.Engine().QuitRequested());
}

}  // namespace
