/*
 * Keeps the run's list of enabled renderers, which they join and leave through their enable and
 * disable hooks, and handles the sorting layer and the private material copy.
 */
#include "platform/engine/render/Renderer.h"

#include <algorithm>

#include "platform/engine/app/PerRun.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/render/SortingLayer.h"

namespace engine {
namespace {

struct EnabledRenderers {
    std::vector<Renderer*> renderers;
};

}  // namespace

void Renderer::OnEnable() {
    PerRun<EnabledRenderers>().renderers.push_back(this);
}

void Renderer::OnDisable() {
    auto& renderers = PerRun<EnabledRenderers>().renderers;
    renderers.erase(std::remove(renderers.begin(), renderers.end(), this), renderers.end());
}

// Returns a copy, so enabling or disabling a renderer does not disturb a caller's loop.
std::vector<Renderer*> Renderer::Enabled() {
    const auto* enabled = FindPerRun<EnabledRenderers>();
    return enabled != nullptr ? enabled->renderers : std::vector<Renderer*>{};
}

void Renderer::SetSortingLayerName(std::string name) {
    if (SortingLayer::GetLayerValueFromName(name) < 0) {
        Debug::LogWarning("Renderer on " + Name() + ": there is no sorting layer '" + name +
                          "'; it draws on the default layer");
        name = std::string(SortingLayer::kDefault);
    }
    sortingLayerName_ = std::move(name);
}

// Clones once, then returns the same copy, so changes do not reach other users of the shared
// material. SetSharedMaterial clears the flag, and the next call clones again.
Material& Renderer::GetMaterial() {
    if (!ownsMaterial_) {
        material_ = material_ ? material_->Clone() : std::make_shared<Material>("Sprites/Default");
        ownsMaterial_ = true;
    }
    return *material_;
}

}  // namespace engine
