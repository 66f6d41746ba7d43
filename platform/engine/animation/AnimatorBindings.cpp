/*
 * Turns the curves of an animator graph into flat lists of write slots, then blends values into
 * those slots and writes them out. Bind fills the slot lists and the tables that lead from layer,
 * state and curve to a slot index. After that a frame runs Clear, then Accumulate for the playing
 * states, then Write. The order of the Accumulate calls matters, because a later call blends onto
 * what earlier ones left in the shared slot.
 */
#include "platform/engine/animation/AnimatorBindings.h"

#include <fmt/format.h>
#include <map>
#include <set>
#include <utility>

#include "platform/engine/core/Transform.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/math/Mathf.h"

namespace engine {
namespace {

// An empty path means the root itself, so a curve on the animator's own object needs no lookup.
GameObject* FindTarget(GameObject& root, const std::string& path) {
    if (path.empty()) {
        return &root;
    }
    Transform* found = root.GetTransform().Find(path);
    return found != nullptr ? &found->GetGameObject() : nullptr;
}

// Resolves curves to slots, making one slot per object and writer, and reports each fault once.
template <class Slot, class Writer>
class SlotMaker {
public:
    using Find = const Writer* (*)(std::string_view, std::string_view);

    SlotMaker(std::vector<Slot>& slots, Find find, std::string_view owner)
        : slots_(slots), find_(find), owner_(owner) {}

    int SlotOf(GameObject& root, const AnimatedPropertyPath& curve) {
        // The writer is looked up before the object, so a curve with both faults reports the
        // property alone.
        const Writer* writer = find_(curve.component, curve.property);
        if (writer == nullptr) {
            if (reported_.insert(curve.component + "." + curve.property).second) {
                Debug::LogError(
                    fmt::format("Animator on '{}': no animated property '{}' of '{}' is registered", owner_,
                                curve.property, curve.component));
            }
            return -1;
        }
        GameObject* target = FindTarget(root, curve.path);
        if (target == nullptr) {
            if (reported_.insert("path:" + curve.path).second) {
                Debug::LogWarning(fmt::format("Animator on '{}': the animated object '{}' is not there",
                                              owner_, curve.path));
            }
            return -1;
        }
        // The size before the push becomes the new slot's index. With two slots present, a new
        // pair is given 2 and lands at index 2; a second curve with the same pair gets 2 back and
        // adds nothing. Sharing relies on find_ returning the same pointer for the same property.
        const auto [slot, added] = indexes_.try_emplace({target, writer}, static_cast<int>(slots_.size()));
        if (added) {
            Slot made;
            made.target = target;
            made.writer = writer;
            slots_.push_back(std::move(made));
        }
        return slot->second;
    }

private:
    std::vector<Slot>& slots_;
    Find find_;
    std::string_view owner_;
    std::map<std::pair<const GameObject*, const Writer*>, int> indexes_;
    // Holds "component.property" for unknown properties and "path:" plus the path for missing
    // objects, so the two kinds of fault are counted apart.
    std::set<std::string> reported_;
};

// Failed curves keep their -1 in the result, so entry i belongs to curve i. Accumulate pairs the
// two lists by that index.
template <class Curves, class Maker>
std::vector<int> SlotsOf(GameObject& root, const Curves& curves, Maker& maker) {
    std::vector<int> slots;
    slots.reserve(curves.size());
    for (const auto& curve : curves) {
        slots.push_back(maker.SlotOf(root, curve));
    }
    return slots;
}

}  // namespace

void AnimatorBindings::Bind(GameObject& root, const AnimatorGraph& graph, std::string_view owner) {
    floats_.clear();
    assets_.clear();
    floatSlots_.assign(graph.layers.size(), {});
    assetSlots_.assign(graph.layers.size(), {});
    // Both makers live across all layers and states of the graph. That is what lets two layers
    // share a slot and keeps a repeated fault to one message per Bind.
    SlotMaker<FloatSlot, AnimatedProperties::FloatWriter> floatMaker(floats_, &AnimatedProperties::FindFloat,
                                                                     owner);
    SlotMaker<AssetSlot, AnimatedProperties::AssetWriter> assetMaker(assets_, &AnimatedProperties::FindAsset,
                                                                     owner);
    for (std::size_t layer = 0; layer < graph.layers.size(); ++layer) {
        for (const auto& state : graph.layers[layer].states) {
            const bool animates = state.clip != nullptr;
            // A state without a clip still gets an empty list, so state indexes here match those
            // of the graph.
            floatSlots_[layer].push_back(animates ? SlotsOf(root, state.clip->curves, floatMaker)
                                                  : std::vector<int>{});
            assetSlots_[layer].push_back(animates ? SlotsOf(root, state.clip->assetCurves, assetMaker)
                                                  : std::vector<int>{});
        }
    }
}

// Resets just the flags. An old value may stay in its slot, since the first Accumulate to reach it
// overwrites it without reading it.
void AnimatorBindings::Clear() {
    for (auto& slot : floats_) {
        slot.reached = false;
    }
    for (auto& slot : assets_) {
        slot.reached = false;
    }
}

void AnimatorBindings::Accumulate(int layer, int state, const AnimationClipContent& clip, float clipTime,
                                  float weight) {
    const auto layerIndex = static_cast<std::size_t>(layer);
    const auto stateIndex = static_cast<std::size_t>(state);
    // A negative index becomes a huge number in the cast, so one comparison rejects it along with
    // those past the end. Bind gives both tables the same shape, so testing the float table covers
    // the asset table too.
    if (layerIndex >= floatSlots_.size() || stateIndex >= floatSlots_[layerIndex].size()) {
        return;
    }
    const auto& floatSlots = floatSlots_[layerIndex][stateIndex];
    for (std::size_t i = 0; i < floatSlots.size() && i < clip.curves.size(); ++i) {
        if (floatSlots[i] < 0) {
            continue;
        }
        FloatSlot& slot = floats_[static_cast<std::size_t>(floatSlots[i])];
        const float value = clip.curves[i].curve.Evaluate(clipTime);
        // The first value is taken whole, whatever its weight. If it is 10 and a later layer
        // brings 20 at weight 0.25, the slot holds 12.5.
        slot.value = slot.reached ? Mathf::LerpUnclamped(slot.value, value, weight) : value;
        slot.reached = true;
    }
    const auto& assetSlots = assetSlots_[layerIndex][stateIndex];
    for (std::size_t i = 0; i < assetSlots.size() && i < clip.assetCurves.size(); ++i) {
        if (assetSlots[i] < 0) {
            continue;
        }
        AssetSlot& slot = assets_[static_cast<std::size_t>(assetSlots[i])];
        // Weight plays no part here: the last call to reach the slot wins.
        slot.value = clip.assetCurves[i].ValueAt(clipTime);
        slot.reached = true;
    }
}

void AnimatorBindings::Write() {
    // By index: a writer may switch objects on and off, whose own calls may reach this animator.
    for (std::size_t i = 0; i < floats_.size(); ++i) {
        if (floats_[i].reached) {
            // The target is fetched again right before its write, because it may have gone since
            // Bind or through an earlier writer.
            if (GameObject* target = floats_[i].target.Get()) {
                (*floats_[i].writer)(*target, floats_[i].value);
            }
        }
    }
    for (std::size_t i = 0; i < assets_.size(); ++i) {
        if (assets_[i].reached) {
            if (GameObject* target = assets_[i].target.Get()) {
                (*assets_[i].writer)(*target, assets_[i].value);
            }
        }
    }
}

}  // namespace engine
