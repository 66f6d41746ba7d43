// A screen of 500 UI pictures (20 panels of 25) drawn each frame: the engine's frame (layout, draw
// list) and the draw list painted by SDL's software renderer, against a plain loop of SDL fills of the
// same rectangles on the same renderer. The aim is within 2x of the loop.
#include <SDL.h>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/CompareWithBaseline.h"
#include "platform/desktop/DrawListPainter.h"
#include "platform/desktop/SdlHandles.h"
#include "platform/engine/app/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/prefs/MemoryPreferenceStore.h"
#include "platform/engine/render/DrawListBuilder.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Screen.h"

namespace {

// Builds the canvas once, steps the engine to get a first draw list, and turns that list into SDL
// rectangles for the baseline. Each measured frame then steps the engine again and paints the
// newest list, while the baseline refills the saved rectangles on the same renderer. The surface,
// the engine's resolution and the vertical flip share one width and height, so they have to change
// together.
constexpr int kPanels = 20;
constexpr int kPerPanel = 25;
constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr double kFrame = 1.0 / 60.0;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const noexcept { SDL_FreeSurface(surface); }
};

void BuildScreen() {
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::CanvasScaler>();
    for (int p = 0; p < kPanels; ++p) {
        engine::GameObject& panel = engine::GameObject::Create("Panel", &canvas.GetTransform());
        auto& panelRect = panel.AddComponent<engine::RectTransform>();
        // Panels stack from the top down: panel 0 is anchored from 0.95 to 1.0 of the height,
        // panel 19 from 0 to 0.05.
        panelRect.SetAnchorMin({0.0f, 1.0f - static_cast<float>(p + 1) / kPanels});
        panelRect.SetAnchorMax({1.0f, 1.0f - static_cast<float>(p) / kPanels});
        panelRect.SetSizeDelta({-20.0f, -8.0f});
        panelRect.SetAnchoredPosition(engine::Vector2::zero);
        for (int i = 0; i < kPerPanel; ++i) {
            engine::GameObject& cell = engine::GameObject::Create("Cell", &panel.GetTransform());
            auto& rect = cell.AddComponent<engine::RectTransform>();
            rect.SetAnchorMin({static_cast<float>(i) / kPerPanel, 0.0f});
            rect.SetAnchorMax({static_cast<float>(i + 1) / kPerPanel, 1.0f});
            rect.SetSizeDelta({-4.0f, -4.0f});
            rect.SetAnchoredPosition(engine::Vector2::zero);
            // Red rises with the column and green with the panel, so cell 5 of panel 10 gets (0.2,
            // 0.5, 0.5). Alpha stays 1.
            cell.AddComponent<engine::Image>().SetColor(
                {static_cast<float>(i) / kPerPanel, static_cast<float>(p) / kPanels, 0.5f, 1.0f});
        }
    }
}

void BM_UiScreen(benchmark::State& state) {
    engine::EngineOptions options;
    options.preferences = std::make_shared<engine::MemoryPreferenceStore>();
    engine::Engine engine(std::move(options));
    engine::Screen::SetResolution(kWidth, kHeight);
    BuildScreen();

    // Declared before the renderer, so it is destroyed after it: the software renderer draws
    // straight into these pixels.
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32));
    desktop::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    desktop::DrawListPainter painter(*renderer);
    // This step has to come before the loop below, which reads the list the frame leaves behind.
    engine.Step(kFrame);

    // The same rectangles and colours as the pictures, in screen pixels from the top.
    std::vector<std::pair<SDL_Rect, engine::Color32>> rects;
    for (const engine::DrawItem& item : engine::FrameDrawList::Last().Items()) {
        // Corners 0 and 2 are taken as the lower left and upper right of an upright quad; an item
        // of another shape would give a wrong rectangle.
        const engine::Vector2 low = item.vertices[0].position;
        const engine::Vector2 high = item.vertices[2].position;
        // SDL counts y downwards, so the top edge is the height less the upper corner: corners at
        // y 910 and 950 give y 10 and height 40. Position and size are truncated separately, so x
        // from 10.6 to 27.4 becomes x 10, width 16.
        rects.push_back({SDL_Rect{static_cast<int>(low.x), kHeight - static_cast<int>(high.y),
                                  static_cast<int>(high.x - low.x), static_cast<int>(high.y - low.y)},
                         item.vertices[0].color});
    }
    state.counters["elements"] = static_cast<double>(rects.size());

    bench::CompareWithBaseline(
        state,
        [&] {
            engine.Step(kFrame);
            painter.Paint(engine::FrameDrawList::Last());
        },
        [&] {
            SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
            SDL_RenderClear(renderer.get());
            for (const auto& [rect, color] : rects) {
                SDL_SetRenderDrawColor(renderer.get(), color.r, color.g, color.b, color.a);
                SDL_RenderFillRect(renderer.get(), &rect);
            }
            // SDL may queue draw commands, so the flush makes the fills happen inside the measured
            // call.
            SDL_RenderFlush(renderer.get());
        });
}

// With manual time the library reports the times set through the state, not its own clock around
// the loop.
BENCHMARK(BM_UiScreen)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
