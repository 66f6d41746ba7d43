#pragma once

#include <memory>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/events/Delegate.h"
#include "platform/engine/events/Event.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/routines/RoutineHandle.h"
#include "platform/engine/routines/Waits.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Quillmoss::Particles {

class CurvedAnimation;
using CurrencyDelegate = engine::Action<CurvedAnimation*>;

// A reward icon's flight along a quadratic curve from where the reward appeared to its counter, one step of
// the curve per fixed step, so that the flight lasts the same on any frame rate. A flight that overruns
// 3 s of game time ends where it is and still calls back.
class CurvedAnimation : public engine::Behaviour {
public:
    // Stops the flight in progress, shows the icon (with the sprite, when one is given) and flies it anew.
    void Play(const engine::Vector3& start, const engine::Vector3& target,
              std::shared_ptr<engine::Sprite> sprite = nullptr);
    // An icon in flight stops and hides, forgets who waits for its end, and says it was reset.
    void Interrupt();

    [[nodiscard]] engine::Image* mRenderer();

private:
    static constexpr engine::WaitForFixedUpdate nextFixedStep{};
    engine::Ref<engine::Image> _renderer;

public:
    engine::Event<CurvedAnimation*> AnimationEnd;
    engine::Event<CurvedAnimation*> AnimationReset;
    // Called once when the current flight arrives, then cleared.
    engine::Action<> endCall;
    // The curve's parameter added per fixed step.
    float speed = 0.04f;
    std::vector<engine::Ref<engine::GameObject>> particles;

private:
    engine::Routine Flight(engine::Vector3 start, engine::Vector3 target);

    engine::RoutineHandle flight_;
};

}  // namespace Quillmoss::Particles
