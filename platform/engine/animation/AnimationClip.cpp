/*
 * Prepares authored clip data for playback and answers which moment and which asset a given time
 * shows. After reading, the keys and events are sorted and the length is settled, and only then is
 * the result published as a shared constant snapshot. ValueAt searches by halves and so depends on
 * that sorting.
 */
#include "platform/engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

const std::string kNoAsset;

template <class Timed>
void SortByTime(std::vector<Timed>& items) {
    // Stable, so events authored at the same time keep their authored order.
    std::stable_sort(items.begin(), items.end(),
                     [](const Timed& a, const Timed& b) { return a.time < b.time; });
}

float LastTime(const AnimationClipContent& clip) {
    float last = 0.0f;
    for (const auto& curve : clip.curves) {
        if (!curve.curve.Keys().empty()) {
            // The last key is the latest only in sorted keys, so the sorting must come first.
            last = std::max(last, curve.curve.Keys().back().time);
        }
    }
    for (const auto& curve : clip.assetCurves) {
        if (!curve.keys.empty()) {
            last = std::max(last, curve.keys.back().time);
        }
    }
    for (const auto& event : clip.events) {
        last = std::max(last, event.time);
    }
    return last;
}

}  // namespace

const std::string& AssetPropertyCurve::ValueAt(float time) const {
    if (keys.empty()) {
        return kNoAsset;
    }
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float at, const AssetKey& key) { return at < key.time; });
    return after == keys.begin() ? keys.front().value : std::prev(after)->value;
}

float AnimationClipContent::SampleTime(float time) const {
    if (length <= 0.0f) {
        return 0.0f;
    }
    if (loop) {
        const float wrapped = std::fmod(time, length);
        // fmod keeps the sign of the time: with length 2, 5 gives 1, while -0.5 stays -0.5 and is
        // lifted to 1.5.
        return wrapped < 0.0f ? wrapped + length : wrapped;
    }
    return std::clamp(time, 0.0f, length);
}

void AnimationClip::OnAfterDeserialize() {
    AnimationClipContent content = *this;
    for (auto& curve : content.assetCurves) {
        SortByTime(curve.keys);
    }
    SortByTime(content.events);
    // Negated so that a length that is not a number is replaced too.
    if (!(content.length >= 0.0f) || !std::isfinite(content.length)) {
        content.length = LastTime(content);
    }
    // A new snapshot replaces the pointer, so holders of the earlier one keep it unchanged.
    content_ = std::make_shared<const AnimationClipContent>(std::move(content));
}

}  // namespace engine
