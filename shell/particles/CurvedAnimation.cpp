/*
 * Moves one icon along a curve in a routine and reports how the flight ended. Play replaces a
 * running flight, so one routine at a time moves the icon. A finished flight calls endCall, waits
 * one fixed step, then raises AnimationEnd and AnimationReset; an interrupted one raises
 * AnimationReset alone.
 */
#include "shell/particles/CurvedAnimation.h"

#include "platform/engine/random/Random.h"
#include "platform/engine/time/Time.h"
#include "platform/engine/ui/Image.h"

namespace Quillmoss::Particles {
namespace {

constexpr float kDeadlineSeconds = 3.0f;
// How far sideways the curve's control point may lie from the start, in local units.
constexpr float kSwing = 1000.0f;

}  // namespace

engine::Image* CurvedAnimation::mRenderer() {
    if (_renderer == nullptr) {
        _renderer = GetGameObject().GetComponent<engine::Image>();
    }
    return _renderer.Get();
}

void CurvedAnimation::Play(const engine::Vector3& start, const engine::Vector3& target,
                           std::shared_ptr<engine::Sprite> sprite) {
    if (sprite) {
        if (engine::Image* image = mRenderer()) {
            image->SetSprite(std::move(sprite));
        }
    }
    // Routines run only on an active object.
    GetGameObject().SetActive(true);
    // Two routines would otherwise both set the icon's position at each step.
    if (flight_) {
        StopRoutine(flight_);
    }
    flight_ = StartRoutine(Flight(start, target));
}

void CurvedAnimation::Interrupt() {
    if (!GetGameObject().ActiveSelf()) {
        return;
    }
    if (flight_) {
        StopRoutine(flight_);
        flight_ = {};
    }
    GetGameObject().SetActive(false);
    // This also drops the pool's subscription, which ParticleController makes once, when it
    // creates the icon.
    AnimationEnd.Clear();
    AnimationReset.Invoke(this);
}

engine::Routine CurvedAnimation::Flight(engine::Vector3 start, engine::Vector3 target) {
    const float deadline = engine::Time::ScaledTime() + kDeadlineSeconds;
    float t = 0.0f;
    engine::Transform& transform = GetTransform();
    // Start and target are world positions, while the curve is computed in local space. Placing
    // the icon at each and reading back its local position converts them; start comes last so that
    // the icon is left there.
    transform.SetPosition(target);
    const engine::Vector3 to = transform.LocalPosition();
    transform.SetPosition(start);
    const engine::Vector3 from = transform.LocalPosition();
    // The control point shares the start's height, so the icon sets off sideways and then bends
    // towards the target.
    const engine::Vector3 control{from.x - engine::Random::Range(-kSwing, kSwing), from.y, from.z};
    while (t <= 1.0f) {
        const float u = 1.0f - t;
        // The weights add up to 1: at t = 0.5 they are 0.25 for the start, 0.5 for the control
        // point and 0.25 for the target.
        const engine::Vector3 point = from * (u * u) + control * (2.0f * u * t) + to * (t * t);
        transform.SetLocalPosition({point.x, point.y, transform.Position().z});
        // At 0.04 a step the flight takes about 25 fixed steps. With a speed of 0 or less, t never
        // passes 1 and the deadline ends the loop.
        t += speed;
        if (engine::Time::ScaledTime() > deadline) {
            break;
        }
        co_await nextFixedStep;
    }
    if (endCall) {
        // Moved out and emptied before the call, so that a new endCall set by the callback itself
        // is not wiped afterwards.
        const engine::Action<> arrived = std::move(endCall);
        endCall = {};
        arrived();
    }
    co_await nextFixedStep;
    AnimationEnd.Invoke(this);
    AnimationReset.Invoke(this);
    flight_ = {};
}

}  // namespace Quillmoss::Particles
