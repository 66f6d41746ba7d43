/*
 * Holds the parts of a tween that run rarely: building its configuration, stopping, pausing and
 * resuming. Stopping is the step with an order to keep: the state changes first, then the
 * registries' counters are raised, and only then do callbacks run. Pause and Resume switch only
 * between Running and Paused, so neither revives a stopped tween.
 */
#include "util/tweens/Tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Mathf.h"

namespace Tessel_Framework {

Tween::Config::Config(engine::Ref<engine::GameObject> owner, std::string id, float startValue, float endValue,
                      float duration, bool useUnscaledTime)
    : StartValue(startValue),
      EndValue(endValue),
      Duration(duration),
      UseUnscaledTime(useUnscaledTime),
      Length(std::abs(endValue - startValue)),
      OwnerObject(std::move(owner)),
      Id(std::move(id)) {
    // Read from the member, because `owner` has already been moved into it.
    const engine::GameObject* object = OwnerObject.Get();
    // Instance id 42 with id "fade" gives "42fade"; with no owner the key is just "fade".
    UniqueId = (object != nullptr ? std::to_string(object->GetInstanceID()) : std::string{}) + Id;
}

// Id is declared before UniqueId, so it copies the string before UniqueId takes it. Swapping the
// two members would break this.
Tween::Config::Config(std::string uniqueId, float startValue, float endValue, float duration,
                      bool useUnscaledTime)
    : StartValue(startValue),
      EndValue(endValue),
      Duration(duration),
      UseUnscaledTime(useUnscaledTime),
      Length(std::abs(endValue - startValue)),
      Id(uniqueId),
      UniqueId(std::move(uniqueId)) {}

Tween::Tween(Config config, Ease easeFunction, Callback updateCallback, Callback finishCallback)
    : updateCallback_(std::move(updateCallback)),
      config_(std::move(config)),
      easeFunction_(std::move(easeFunction)),
      finishCallback_(std::move(finishCallback)) {
    plainEase_ = PlainFunctionOf(easeFunction_);
}

void Tween::Stop(StopAction stopAction) {
    if (state_ == State::Stopped) {
        return;
    }
    // Set before any callback runs, so a callback that calls Stop on this tween returns at once
    // instead of finishing it again.
    state_ = State::Stopped;
    CountStop();
    switch (stopAction) {
        case StopAction::CompleteInterpolationAndCallFinish:
            // From 10 to 20 with a linear ease, stopping halfway reports 20, not 15, and the
            // finish callback then sees that final value.
            time_ = config_.Duration;
            UpdateInterpolation();
            Report(finishCallback_);
            break;
        case StopAction::CallFinish:
            Report(finishCallback_);
            break;
        case StopAction::DoNothing:
        default:
            break;
    }
}

// Unlike Stop, this runs no callbacks and raises the counters even if the tween was already
// stopped.
void Tween::SetCurrentState(State state) noexcept {
    state_ = state;
    if (state == State::Stopped) {
        CountStop();
    }
}

void Tween::CountStopsIn(const std::shared_ptr<std::size_t>& counter) {
    const bool kept = std::ranges::any_of(stopCounters_, [&](const std::weak_ptr<std::size_t>& known) {
        // Neither ordering before the other means both share one control block. This compares
        // owners without locking, so it also works for expired counters.
        return !known.owner_before(counter) && !counter.owner_before(known);
    });
    if (!kept) {
        stopCounters_.emplace_back(counter);
    }
}

void Tween::CountStop() const noexcept {
    for (const std::weak_ptr<std::size_t>& known : stopCounters_) {
        if (const std::shared_ptr<std::size_t> counter = known.lock()) {
            ++*counter;
        }
    }
}

void Tween::Pause() {
    if (state_ == State::Running) {
        state_ = State::Paused;
    }
}

void Tween::Resume() {
    if (state_ == State::Paused) {
        state_ = State::Running;
    }
}

}  // namespace Tessel_Framework
