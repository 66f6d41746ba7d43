#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/animation/AnimationCurve.h"
#include "platform/engine/animation/AnimationEvent.h"
#include "platform/engine/resources/ScriptableObject.h"

namespace engine {

// Which property of which object a curve drives: the object by its path of names below the animator's
// object ("" for that object itself, "Panel/Icon" below it), the property by the component type's and
// the property's registered names (see AnimatedProperties).
struct AnimatedPropertyPath {
    std::string path;
    std::string component;
    std::string property;

    ENGINE_JSON_FIELDS(AnimatedPropertyPath, path, component, property)
};

// A real property over time ("Transform" "localScale.x", "CanvasGroup" "alpha").
struct FloatPropertyCurve : AnimatedPropertyPath {
    AnimationCurve curve;

    ENGINE_JSON_FIELDS_WITH_BASE(FloatPropertyCurve, AnimatedPropertyPath, curve)
};

// One step of an asset curve: from `time` on, the property holds the asset at resource path `value`.
struct AssetKey {
    float time = 0.0f;
    std::string value;

    ENGINE_JSON_FIELDS(AssetKey, time, value)
};

// A property that holds an asset ("Image" "sprite"), switched in steps.
struct AssetPropertyCurve : AnimatedPropertyPath {
    std::vector<AssetKey> keys;

    // The asset of the last key at or before `time` (the first key's before it); empty without keys.
    [[nodiscard]] const std::string& ValueAt(float time) const;

    ENGINE_JSON_FIELDS_WITH_BASE(AssetPropertyCurve, AnimatedPropertyPath, keys)
};

// What a clip plays, shared by every animator that plays it.
struct AnimationClipContent {
    // Seconds; authored negative (the default) it is the time of the clip's last key or event.
    float length = -1.0f;
    bool loop = false;
    std::vector<FloatPropertyCurve> curves;
    std::vector<AssetPropertyCurve> assetCurves;
    std::vector<AnimationEvent> events;

    // The time within the clip that `time` seconds of playback show: wrapped when it loops, else held
    // at the ends.
    [[nodiscard]] float SampleTime(float time) const;
};

// An authored clip, loaded by path through Resources ("Animations/PopupOpen"):
//
//     {"length": 0.25, "loop": false,
//      "curves": [{"path": "", "component": "Transform", "property": "localScale.x",
//                  "curve": {"keys": [{"time": 0, "value": 0}, {"time": 0.25, "value": 1}]}}],
//      "assetCurves": [{"path": "Icon", "component": "Image", "property": "sprite",
//                       "keys": [{"time": 0, "value": "Sprites/Closed"}]}],
//      "events": [{"time": 0.25, "functionName": "AnimationEnded"}]}
class AnimationClip final : public ScriptableObject, private AnimationClipContent {
public:
    // What it plays, as last read; controllers keep this, so an unloaded clip still plays where it is used.
    [[nodiscard]] std::shared_ptr<const AnimationClipContent> Content() const { return content_; }

private:
    friend struct JsonCodec<AnimationClip>;

    // Keys and events in time order, the length settled.
    void OnAfterDeserialize();

    std::shared_ptr<const AnimationClipContent> content_ = std::make_shared<AnimationClipContent>();

    ENGINE_JSON_FIELDS(AnimationClip, length, loop, curves, assetCurves, events)
};

}  // namespace engine
