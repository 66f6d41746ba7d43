#include "util/tweens/Tween.h"

#include <cmath>
#include <utility>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Mathf.h"

namespace Tessel_Framework {

Tween::Config::Config(engine::Ref<engine::GameObject> owner, std::string id, float startValue, float endValue,
                      float duration, bool useUnscaledTime)
    : OwnerObject(std::move(owner)),
      Id(std::move(id)),
      StartValue(startValue),
      EndValue(endValue),
      Length(std::abs(endValue - startValue)),
      Duration(duration),
      UseUnscaledTime(useUnscaledTime) {
    const engine::GameObject* object = OwnerObject.Get();
    UniqueId = (object != nullptr ? std::to_string(object->GetInstanceID()) : std::string{}) + Id;
}

Tween::Config::Config(std::string uniqueId, float startValue, float endValue, float duration,
                      bool useUnscaledTime)
    : Id(uniqueId),
      UniqueId(std::move(uniqueId)),
      StartValue(startValue),
      EndValue(endValue),
      Length(std::abs(endValue - startValue)),
      Duration(duration),
      UseUnscaledTime(useUnscaledTime) {}

Tween::Tween(Config config, Ease easeFunction, Callback updateCallback, Callback finishCallback)
    : config_(std::move(config)),
      updateCallback_(std::move(updateCallback)),
      finishCallback_(std::move(finishCallback)),
      easeFunction_(std::move(easeFunction)) {}

void Tween::Update(float elapsedTime) {
    if (state_ != State::Running) {
        return;
    }
    time_ = engine::Mathf::Clamp(time_ + elapsedTime, 0.0f, config_.Duration);
    if (time_ >= config_.Duration) {
        Stop(StopAction::CompleteInterpolationAndCallFinish);
    } else {
        UpdateInterpolation();
    }
}

void Tween::UpdateInterpolation() {
    const float oldProgress = progress_;
    progress_ = config_.Duration > 0.0f ? time_ / config_.Duration : 1.0f;
    deltaProgress_ = progress_ - oldProgress;

    const float oldValue = value_;
    const float eased = easeFunction_ ? easeFunction_(progress_) : progress_;
    value_ = config_.StartValue + (config_.EndValue - config_.StartValue) * eased;
    deltaValue_ = value_ - oldValue;

    Report(updateCallback_);
}

void Tween::Stop(StopAction stopAction) {
    if (state_ == State::Stopped) {
        return;
    }
    state_ = State::Stopped;
    switch (stopAction) {
        case StopAction::CompleteInterpolationAndCallFinish:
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

void Tween::Report(const Callback& callback) {
    if (!callback) {
        return;
    }
    const Callback running = callback;
    running(*this);
}

}  // namespace Tessel_Framework
