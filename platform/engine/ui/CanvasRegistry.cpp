/*
 * Keeps a per-run list of canvas pointers that it does not own, so a canvas has to be removed
 * before it is destroyed.
 */
#include "platform/engine/ui/CanvasRegistry.h"

#include <algorithm>

#include "platform/engine/app/PerRun.h"
#include "platform/engine/ui/Canvas.h"

namespace engine {
namespace {

struct EnabledCanvases {
    std::vector<Canvas*> canvases;
};

}  // namespace

void CanvasRegistry::Add(Canvas& canvas) {
    PerRun<EnabledCanvases>().canvases.push_back(&canvas);
}

void CanvasRegistry::Remove(Canvas& canvas) {
    auto& canvases = PerRun<EnabledCanvases>().canvases;
    canvases.erase(std::remove(canvases.begin(), canvases.end(), &canvas), canvases.end());
}

std::vector<Canvas*> CanvasRegistry::Enabled() {
    const auto* enabled = FindPerRun<EnabledCanvases>();
    return enabled != nullptr ? enabled->canvases : std::vector<Canvas*>{};
}

void CanvasRegistry::RefreshAll() {
    // Enabled returns a copy, so adding or removing a canvas during a refresh cannot invalidate
    // this loop.
    for (Canvas* canvas : Enabled()) {
        canvas->Refresh();
    }
}

}  // namespace engine
