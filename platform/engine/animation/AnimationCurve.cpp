/*
 * Holds keys in time order and reads the value between two of them from a cubic Hermite segment
 * found by binary search. Each change keeps that order: whole sets of keys are sorted, single keys
 * go in at their sorted place. Whole sets may hold several keys at one time, which makes a jump,
 * while adding or moving a single key onto a taken time is refused.
 */
#include "platform/engine/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>

#include "platform/engine/log/Debug.h"

namespace engine {
namespace {

bool EarlierThan(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

// The cubic Hermite spline through the two keys, with the tangents scaled from per unit of time to the
// segment's length. `time` lies in [left.time, right.time) and the segment has a length.
float Hermite(const Keyframe& left, const Keyframe& right, float time) {
    const float length = right.time - left.time;
    const float startSlope = left.outTangent * length;
    const float endSlope = right.inTangent * length;
    // An infinite tangent turns the segment into a step that holds the left value until the right
    // key's time. Blending it would give infinities or, where its weight is zero, not a number.
    if (!std::isfinite(startSlope) || !std::isfinite(endSlope)) {
        return left.value;
    }
    const float t = (time - left.time) / length;
    const float t2 = t * t;
    const float t3 = t2 * t;
    // The four weights at t = 0.5 are 0.5, 0.125, 0.5 and -0.125, so flat tangents between the
    // values 0 and 10 give 5.
    return (2.0f * t3 - 3.0f * t2 + 1.0f) * left.value + (t3 - 2.0f * t2 + t) * startSlope +
           (-2.0f * t3 + 3.0f * t2) * right.value + (t3 - t2) * endSlope;
}

// Two keys with the same tangent on both, so the segment between them is the only shape there is.
AnimationCurve Span(float timeStart, float valueStart, float timeEnd, float valueEnd, float tangent) {
    return AnimationCurve(
        {Keyframe(timeStart, valueStart, tangent, tangent), Keyframe(timeEnd, valueEnd, tangent, tangent)});
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    // This comes before sorting because a time that is not a number compares as neither earlier
    // nor later than any other, which breaks the ordering the sort relies on.
    const auto unplaceable = std::remove_if(keys.begin(), keys.end(),
                                            [](const Keyframe& key) { return !std::isfinite(key.time); });
    if (unplaceable != keys.end()) {
        Debug::LogError("AnimationCurve: dropped " + std::to_string(std::distance(unplaceable, keys.end())) +
                        " key(s) whose time is not a finite number");
        keys.erase(unplaceable, keys.end());
    }
    keys_ = std::move(keys);
    OnAfterDeserialize();
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    const float span = timeEnd - timeStart;
    // From (0, 0) to (2, 10) the slope is 5. With both points at one time there is no slope to
    // compute, and 0 avoids the division by zero.
    const float slope = span != 0.0f ? (valueEnd - valueStart) / span : 0.0f;
    return Span(timeStart, valueStart, timeEnd, valueEnd, slope);
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return Span(timeStart, valueStart, timeEnd, valueEnd, 0.0f);
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return Span(timeStart, value, timeEnd, value, 0.0f);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 0.0f;
    }
    // Written so that a time that is not a number lands here too.
    if (!(time >= keys_.front().time)) {
        return keys_.front().value;
    }
    if (time >= keys_.back().time) {
        return keys_.back().value;
    }
    // Finds the first key strictly after the time. The checks above guarantee that it exists and
    // has a key before it, and that the segment has a length. With keys at 0, 1, 1 and 2, time 1
    // picks the second key at 1 as the left end, so the later one wins.
    const auto right = std::upper_bound(keys_.begin(), keys_.end(), time,
                                        [](float at, const Keyframe& key) { return at < key.time; });
    return Hermite(*std::prev(right), *right, time);
}

int AnimationCurve::AddKey(Keyframe key) {
    if (!std::isfinite(key.time)) {
        Debug::LogError("AnimationCurve: a key needs a finite time; the key was not added");
        return -1;
    }
    return Insert(key);
}

int AnimationCurve::AddKey(float time, float value) {
    return AddKey(Keyframe(time, value));
}

int AnimationCurve::MoveKey(int index, Keyframe key) {
    if (!NamesKey(index, "move")) {
        return -1;
    }
    const auto moved = keys_.begin() + index;
    if (!std::isfinite(key.time) || (key.time != moved->time && InsertionIndex(key.time) < 0)) {
        key.time = moved->time;
    }
    // The order cannot change here, so the key is replaced in place. Erasing and inserting would
    // lose it when another key shares its time, since Insert refuses a taken time.
    if (key.time == moved->time) {
        *moved = key;
        return index;
    }
    // The new time is known to be free by now, so Insert succeeds. The index it returns counts
    // without the old key: with keys at 0, 1 and 2, moving key 0 to 1.5 returns 1.
    keys_.erase(moved);
    return Insert(key);
}

void AnimationCurve::RemoveKey(int index) {
    if (NamesKey(index, "remove")) {
        keys_.erase(keys_.begin() + index);
    }
}

// Goes through the constructor, so these keys get the same filtering and sorting.
void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    *this = AnimationCurve(std::move(keys));
}

bool AnimationCurve::NamesKey(int index, const char* operation) const {
    if (index >= 0 && index < Length()) {
        return true;
    }
    Debug::LogError("AnimationCurve: cannot " + std::string(operation) + " key " + std::to_string(index) +
                    " of a curve with " + std::to_string(Length()) + " key(s)");
    return false;
}

int AnimationCurve::InsertionIndex(float time) const {
    // The probe's value is irrelevant, since only times are compared. Among keys at 0, 1 and 2,
    // time 1.5 gives 2 and time 1 gives -1.
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), Keyframe(time, 0.0f), EarlierThan);
    if (at != keys_.end() && at->time == time) {
        return -1;
    }
    return static_cast<int>(at - keys_.begin());
}

int AnimationCurve::Insert(Keyframe key) {
    const int index = InsertionIndex(key.time);
    if (index >= 0) {
        keys_.insert(keys_.begin() + index, key);
    }
    return index;
}

void AnimationCurve::OnAfterDeserialize() {
    // Stable, so keys that share a time stay in the order given and the last of them holds from
    // there on.
    std::stable_sort(keys_.begin(), keys_.end(), EarlierThan);
}

}  // namespace engine
