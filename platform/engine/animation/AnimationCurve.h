#pragma once

#include <vector>

#include "platform/engine/animation/Keyframe.h"
#include "platform/engine/json/JsonMapping.h"

namespace engine {

// A keyframed curve of one real over time, as authored data holds it: between neighbouring keys it is the
// cubic Hermite spline of their values and tangents; before the first key and after the last it holds the
// end values. No keys reads 0 everywhere. Keys stay sorted by time; keys that share a time make a jump
// there (the later one holds from that time on). A value type: copies are independent.
//
// In JSON it is {"keys":[{"time":..,"value":..,"inTangent":..,"outTangent":..},..]}; keys read in any
// order are sorted.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys with a time that is not finite cannot be placed; they are dropped with a logged error.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line: both tangents are the slope between the two points. Every factory given one time
    // twice makes a jump from the start value to the end value there.
    [[nodiscard]] static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd,
                                               float valueEnd);
    // Flat at both ends, so the value starts and settles smoothly; halfway it is halfway.
    [[nodiscard]] static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd,
                                                  float valueEnd);
    [[nodiscard]] static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // Allocates nothing, so it can run for every tween every frame. A time that is not a number reads
    // the first key's value.
    [[nodiscard]] float Evaluate(float time) const;

    // The index the key now has, or -1 when a key already sits at exactly that time (the curve is then
    // unchanged) or the time is not finite.
    int AddKey(Keyframe key);
    int AddKey(float time, float value);
    // Replaces the key at `index` and re-sorts; when another key sits at the new time, or the new time is
    // not finite, the moved key keeps its old time. The moved key's new index, or -1 when `index` names no
    // key.
    int MoveKey(int index, Keyframe key);
    // An index that names no key logs an error and changes nothing.
    void RemoveKey(int index);

    [[nodiscard]] int Length() const noexcept { return static_cast<int>(keys_.size()); }
    [[nodiscard]] const std::vector<Keyframe>& Keys() const noexcept { return keys_; }
    void SetKeys(std::vector<Keyframe> keys);

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    friend struct JsonCodec<AnimationCurve>;

    // Whether `index` names a key; when it does not, logs that `operation` was refused.
    [[nodiscard]] bool NamesKey(int index, const char* operation) const;
    // Where a key at `time` goes, or -1 when a key is already there.
    [[nodiscard]] int InsertionIndex(float time) const;
    int Insert(Keyframe key);
    // Authored keys may come in any order; the search in Evaluate needs them sorted.
    void OnAfterDeserialize();

    std::vector<Keyframe> keys_;

    ENGINE_JSON_FIELDS(AnimationCurve, (keys_, "keys"))
};

}  // namespace engine
