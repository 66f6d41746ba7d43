#pragma once

#include <string>
#include <vector>

#include "platform/engine/animation/AnimatedProperties.h"
#include "platform/engine/animation/AnimatorGraph.h"
#include "platform/engine/core/Ref.h"

namespace engine {

// Where the curves of one animator's states write: each curve resolved once, when the animator is bound,
// to its target object and registered writer. A property that several layers animate is one slot, so a
// frame blends the layers' values and writes each property once.
class AnimatorBindings {
public:
    // Resolves every curve of the graph below `root`. A curve whose object is missing is skipped with a
    // warning, one whose property is not registered with an error; `owner` names the animator in both.
    void Bind(GameObject& root, const AnimatorGraph& graph, std::string_view owner);

    // Starts a frame: nothing is to be written yet.
    void Clear();
    // Adds what a layer's state shows at `clipTime`: the first layer to reach a property sets it; a later
    // one blends its value in by `weight` (reals) or replaces it (assets).
    void Accumulate(int layer, int state, const AnimationClipContent& clip, float clipTime, float weight);
    // Writes every property reached since Clear, on objects still there.
    void Write();

private:
    struct FloatSlot {
        Ref<GameObject> target;
        const AnimatedProperties::FloatWriter* writer = nullptr;
        float value = 0.0f;
        bool reached = false;
    };
    struct AssetSlot {
        Ref<GameObject> target;
        const AnimatedProperties::AssetWriter* writer = nullptr;
        std::string value;
        bool reached = false;
    };
    // Per layer, per state, per curve: its slot, or -1 when it writes nowhere.
    using SlotTable = std::vector<std::vector<std::vector<int>>>;

    std::vector<FloatSlot> floats_;
    std::vector<AssetSlot> assets_;
    SlotTable floatSlots_;
    SlotTable assetSlots_;
};

}  // namespace engine
