/*
 * Creates tweens, finds them by id or owner, and advances them once per frame. The Create
 * overloads turn their easing into one function and end in the last of them, which makes sure a
 * manager object exists before it registers the tween. Stop, pause and resume filter a snapshot of
 * the registry, and the manager's Update hands the frame's times to the registry's pass.
 */
#include "util/tweens/TweenManager.h"

#include <cstdint>
#include <string>
#include <utility>

#include "platform/engine/app/PerRun.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/time/Time.h"
#include "util/tweens/TweenRegistry.h"

namespace Tessel_Framework {
namespace {

// The run's tweens and the object whose manager advances them.
struct TweensState {
    engine::Ref<engine::GameObject> root;
    TweenRegistry tweens;
    // The frame of the last pass, so that more managers do not speed the tweens up.
    std::int32_t lastFrame = -1;
};

TweensState& State() {
    return engine::PerRun<TweensState>();
}

// Called on each creation, so the first tween brings its own manager and no scene has to contain
// one. If the object is gone later, the next creation makes another.
void EnsureManagerObject(TweensState& state) {
    if (state.root) {
        return;
    }
    engine::GameObject& object = engine::GameObject::Create("TweenManager");
    object.AddComponent<TweenManager>();
    engine::DontDestroyOnLoad(object);
    state.root = &object;
}

// Nothing matches while this run has made no tween (or no engine runs).
template <class Matches, class Apply>
void ForEachMatching(Matches matches, Apply apply) {
    const TweensState* state = engine::FindPerRun<TweensState>();
    if (state == nullptr) {
        return;
    }
    // Walks a snapshot because Stop may run a finish callback that creates a tween, which adds to
    // the registry during the loop. Each tween is tested only when its turn comes, so it is judged
    // by its state after the earlier callbacks.
    for (const auto& tween : state->tweens.Snapshot()) {
        if (matches(*tween)) {
            apply(*tween);
        }
    }
}

// Compares Id, not UniqueId, so one id reaches the tweens of every owner that uses it. The view is
// not copied and must stay valid until the walk ends.
auto WithId(std::string_view id) {
    return [id](const Tween& tween) { return tween.CurrentConfig().Id == id; };
}

// Holds its own copy of the reference, so a callback that changes the caller's variable does not
// change what the rest of the walk matches.
auto OwnedBy(const TweenManager::Owner& reference) {
    return [reference](const Tween& tween) { return tween.CurrentConfig().OwnerObject == reference; };
}

}  // namespace

std::shared_ptr<Tween> TweenManager::Create(Tween::Config config, Easings::All easeType,
                                            Tween::Callback updateCallback, Tween::Callback finishCallback) {
    const auto& functions = Easings::Functions();
    const auto found = functions.find(easeType);
    // The fallback is set first, so an unknown ease type still gives a working tween that reaches
    // its end value.
    Tween::Ease ease = Easings::ComputeLinear;
    if (found != functions.end()) {
        ease = found->second;
    } else {
        // Reads the unique id here because `config` is moved away in the call below.
        engine::Debug::LogError("Tween \"" + config.UniqueId + "\": ease " +
                                std::to_string(static_cast<std::int32_t>(easeType)) +
                                " is no easing; it eases linearly");
    }
    return Create(std::move(config), std::move(ease), std::move(updateCallback), std::move(finishCallback));
}

std::shared_ptr<Tween> TweenManager::Create(Tween::Config config, engine::AnimationCurve animationCurve,
                                            Tween::Callback updateCallback, Tween::Callback finishCallback) {
    // The closure owns the curve, so the curve lives as long as the tween's ease. Its result is
    // not clamped: from 0 to 10, a curve value of 1.2 reports 12.
    auto ease = [curve = std::move(animationCurve)](float progress) { return curve.Evaluate(progress); };
    return Create(std::move(config), std::move(ease), std::move(updateCallback), std::move(finishCallback));
}

std::shared_ptr<Tween> TweenManager::Create(Tween::Config config, Tween::Ease easeFunction,
                                            Tween::Callback updateCallback, Tween::Callback finishCallback) {
    TweensState& state = State();
    EnsureManagerObject(state);
    auto tween = std::make_shared<Tween>(std::move(config), std::move(easeFunction),
                                         std::move(updateCallback), std::move(finishCallback));
    state.tweens.Add(tween);
    return tween;
}

// A wait is a tween from 0 to 1 with no update callback, so it can be stopped, paused and resumed
// like any other, and its value is the fraction of the wait that has passed. A time of 0 finishes
// on the first advance, not inside this call.
std::shared_ptr<Tween> TweenManager::Delay(Owner reference, std::string id, float time, bool useUnscaledTime,
                                           Tween::Callback finishCallback) {
    return Create(Tween::Config{std::move(reference), std::move(id), 0.0f, 1.0f, time, useUnscaledTime},
                  Easings::All::Linear, nullptr, std::move(finishCallback));
}

void TweenManager::StopTween(std::string_view id, Tween::StopAction stopAction) {
    ForEachMatching(WithId(id), [stopAction](Tween& tween) { tween.Stop(stopAction); });
}
void TweenManager::StopTween(const Owner& reference, Tween::StopAction stopAction) {
    ForEachMatching(OwnedBy(reference), [stopAction](Tween& tween) { tween.Stop(stopAction); });
}
// A literal nullptr matches this overload exactly, so it selects the tweens without an owner and
// is not converted to an id.
void TweenManager::StopTween(std::nullptr_t, Tween::StopAction stopAction) {
    StopTween(Owner{}, stopAction);
}

void TweenManager::PauseTween(std::string_view id) {
    ForEachMatching(WithId(id), [](Tween& tween) { tween.Pause(); });
}
void TweenManager::PauseTween(const Owner& reference) {
    ForEachMatching(OwnedBy(reference), [](Tween& tween) { tween.Pause(); });
}
void TweenManager::PauseTween(std::nullptr_t) {
    PauseTween(Owner{});
}

// Only paused tweens react; running and stopped ones stay as they are.
void TweenManager::ResumeTween(std::string_view id) {
    ForEachMatching(WithId(id), [](Tween& tween) { tween.Resume(); });
}
void TweenManager::ResumeTween(const Owner& reference) {
    ForEachMatching(OwnedBy(reference), [](Tween& tween) { tween.Resume(); });
}
void TweenManager::ResumeTween(std::nullptr_t) {
    ResumeTween(Owner{});
}

// Looks the state up without creating it, so counting before the first tween gives 0.
std::size_t TweenManager::RegisteredCount() {
    const TweensState* state = engine::FindPerRun<TweensState>();
    return state != nullptr ? state->tweens.Count() : 0;
}

void TweenManager::Update() {
    TweensState& state = State();
    const std::int32_t frame = engine::Time::FrameCount();
    // With two managers in one frame, the first makes the pass and the second returns here.
    if (state.lastFrame == frame) {
        return;
    }
    state.lastFrame = frame;
    // Both times are passed because each tween's UseUnscaledTime decides which one it advances by.
    // At a time scale of 0.5, a 0.02 second frame gives 0.01 scaled and 0.02 unscaled.
    state.tweens.Pass(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
}

}  // namespace Tessel_Framework
