#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/animation/AnimationCurve.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "util/easing/Easings.h"
#include "util/tweens/Tween.h"

namespace Tessel_Framework {

// The kit's tween engine. Tweens belong to the running engine, registered under their config's unique id,
// and advance once per frame in the pass of a manager component; the run's first Create makes a
// "TweenManager" object that survives scene loads (and makes it again if it was destroyed). More manager
// components do not speed the tweens up. Creating a tween with no engine running throws
// std::logic_error; stopping, pausing and resuming then match nothing. Main thread only.
//
// Owners match by the engine's object equality, under which a destroyed object is none: stopping,
// pausing or resuming with no owner matches every tween made without one and every tween whose owner is
// gone.
class TweenManager final : public engine::Behaviour {
public:
    using Owner = engine::Ref<engine::GameObject>;

    // The ease of a member of Easings::All; a value that is no member logs an error and eases linearly.
    static std::shared_ptr<Tween> Create(Tween::Config config, Easings::All easeType,
                                         Tween::Callback updateCallback, Tween::Callback finishCallback);
    // Eases along an authored curve read at the progress. The tween keeps its own copy, so later edits of
    // the caller's curve do not reach it.
    static std::shared_ptr<Tween> Create(Tween::Config config, engine::AnimationCurve animationCurve,
                                         Tween::Callback updateCallback, Tween::Callback finishCallback);
    // Replaces a running tween of the same unique id without its callbacks. The first advance comes with
    // the next pass.
    static std::shared_ptr<Tween> Create(Tween::Config config, Tween::Ease easeFunction,
                                         Tween::Callback updateCallback, Tween::Callback finishCallback);
    // A one-shot timer: `finishCallback` runs once `time` seconds have passed.
    static std::shared_ptr<Tween> Delay(Owner reference, std::string id, float time, bool useUnscaledTime,
                                        Tween::Callback finishCallback);

    // Over a copy of the registry, so finish callbacks may create, replace and stop tweens.
    static void StopTween(std::string_view id, Tween::StopAction stopAction);
    static void StopTween(const Owner& reference, Tween::StopAction stopAction);
    static void StopTween(std::nullptr_t, Tween::StopAction stopAction);
    static void PauseTween(std::string_view id);
    static void PauseTween(const Owner& reference);
    static void PauseTween(std::nullptr_t);
    static void ResumeTween(std::string_view id);
    static void ResumeTween(const Owner& reference);
    static void ResumeTween(std::nullptr_t);

    // Tweens still registered, stopped ones included until the next pass.
    [[nodiscard]] static std::size_t RegisteredCount();

protected:
    void Update() override;
};

}  // namespace Tessel_Framework
