#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/engine/events/Delegate.h"
#include "platform/engine/math/Mathf.h"

namespace engine {
class GameObject;
}

namespace Tessel_Framework {

// One real number animated from a start value to an end value over a duration in seconds. Each advance
// passes the elapsed fraction through the ease function and reports the eased value to the update
// callback; the end reports the final value and then calls the finish callback. Callers map the value onto
// whatever they animate. Main thread only.
//
// Aligned to a cache line, so that the numbers and the callback each advance reads never straddle a third.
class alignas(64) Tween {
public:
    enum class State : std::int32_t { Running = 0, Paused = 1, Stopped = 2 };
    enum class StopAction : std::int32_t {
        CompleteInterpolationAndCallFinish = 0,
        CallFinish = 1,
        DoNothing = 2
    };

    using Callback = engine::Action<Tween&>;
    // Maps the progress (0 to 1) to the eased fraction.
    using Ease = std::function<float(float)>;

    // What to animate, and the key it is registered under: the owner's instance id followed by the id, so
    // that the same owner and id name the same tween.
    struct Config {
        Config(engine::Ref<engine::GameObject> owner, std::string id, float startValue, float endValue,
               float duration, bool useUnscaledTime = false);
        // No owner: the unique id is the registry key as given.
        Config(std::string uniqueId, float startValue, float endValue, float duration,
               bool useUnscaledTime = false);

        // The numbers each frame's advance reads come first, so that they share the tween's first bytes.
        float StartValue = 0.0f;
        float EndValue = 0.0f;
        float Duration = 0.0f;
        // Advance by real frame time, so a zero time scale does not freeze the tween.
        bool UseUnscaledTime = false;
        // |EndValue - StartValue|, for callers; the tween itself does not use it.
        float Length = 0.0f;
        engine::Ref<engine::GameObject> OwnerObject;
        std::string Id;
        std::string UniqueId;
    };

    // Stores its arguments; nothing is called until the first advance.
    Tween(Config config, Ease easeFunction, Callback updateCallback, Callback finishCallback);

    // Adds `elapsedTime` to the time, clamped to the duration; reaching the duration completes the tween.
    // Inline, with the interpolation: a registry advances every running tween every frame.
    void Update(float elapsedTime) {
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
    // Recomputes progress and value from the time and reports them. A duration of 0 or less is complete at
    // once: progress 1 and the end value.
    void UpdateInterpolation() {
        const float oldProgress = progress_;
        progress_ = config_.Duration > 0.0f ? time_ / config_.Duration : 1.0f;
        deltaProgress_ = progress_ - oldProgress;

        const float oldValue = value_;
        const float eased = plainEase_ != nullptr ? plainEase_(progress_)
                            : easeFunction_       ? easeFunction_(progress_)
                                                  : progress_;
        value_ = config_.StartValue + (config_.EndValue - config_.StartValue) * eased;
        deltaValue_ = value_ - oldValue;

        Report(updateCallback_);
    }
    // Final: a stopped tween ignores every later stop, so its callbacks run at most once.
    void Stop(StopAction stopAction);
    void Pause();
    void Resume();

    [[nodiscard]] const Config& CurrentConfig() const noexcept { return config_; }
    [[nodiscard]] Config& CurrentConfig() noexcept { return config_; }
    [[nodiscard]] State CurrentState() const noexcept { return state_; }
    void SetCurrentState(State state) noexcept;
    // Each time this tween is set stopped, the counter is raised, while it lives, so that a registry
    // looks for stopped tweens only once one of its own has stopped. A counter is kept once.
    void CountStopsIn(const std::shared_ptr<std::size_t>& counter);
    [[nodiscard]] float Time() const noexcept { return time_; }
    [[nodiscard]] float Progress() const noexcept { return progress_; }
    [[nodiscard]] float DeltaProgress() const noexcept { return deltaProgress_; }
    // 0 before the first advance, not the start value.
    [[nodiscard]] float Value() const noexcept { return value_; }
    [[nodiscard]] float DeltaValue() const noexcept { return deltaValue_; }
    [[nodiscard]] const Callback& UpdateCallback() const noexcept { return updateCallback_; }
    void SetUpdateCallback(Callback callback) { updateCallback_ = std::move(callback); }
    [[nodiscard]] const Callback& FinishCallback() const noexcept { return finishCallback_; }
    void SetFinishCallback(Callback callback) { finishCallback_ = std::move(callback); }
    [[nodiscard]] const Ease& EaseFunction() const noexcept { return easeFunction_; }
    void SetEaseFunction(Ease easeFunction) {
        easeFunction_ = std::move(easeFunction);
        plainEase_ = PlainFunctionOf(easeFunction_);
    }

private:
    using PlainEase = float (*)(float);

    // The function an ease wraps when it wraps a plain function (as the easing tables' do), so that each
    // advance calls it directly; none otherwise.
    [[nodiscard]] static PlainEase PlainFunctionOf(const Ease& ease) noexcept {
        const PlainEase* function = ease.target<PlainEase>();
        return function != nullptr ? *function : nullptr;
    }

    // A callback may replace itself on this tween while it runs.
    void Report(const Callback& callback) { callback.InvokeWhileReplaceable(*this); }
    void CountStop() const noexcept;

    // What an advance reads and writes first: its own numbers, the update callback and the config's
    // numbers, which start it, so that an advance reads the tween's first two cache lines and no more;
    // the rest after.
    State state_ = State::Running;
    float time_ = 0.0f;
    float progress_ = 0.0f;
    float deltaProgress_ = 0.0f;
    float value_ = 0.0f;
    float deltaValue_ = 0.0f;
    PlainEase plainEase_ = nullptr;
    Callback updateCallback_;
    Config config_;
    Ease easeFunction_;
    Callback finishCallback_;
    std::vector<std::weak_ptr<std::size_t>> stopCounters_;
};

}  // namespace Tessel_Framework
