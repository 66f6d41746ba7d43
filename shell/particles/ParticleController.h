#pragma once

#include <memory>
#include <queue>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Prefab.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/events/Delegate.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/routines/RoutineHandle.h"
#include "shell/particles/CurvedAnimation.h"

namespace engine {
class RectTransform;
class Sprite;
}  // namespace engine

namespace Quillmoss::Particles {

// Flies reward icons from where a reward appeared to its counter, from a pool of icons on a canvas area,
// and tells the caller as each one lands.
class ParticleController : public engine::Behaviour {
public:
    enum class eParticleTarget : std::int32_t { coins = 0, gems = 1, storeCoins = 2, iapStoreCoins = 3 };
    using Callback = engine::Action<>;

    std::queue<engine::Ref<CurvedAnimation>> currencyPool;
    // The icon: a picture with its flight.
    engine::Prefab particleTemplate;
    engine::Ref<engine::RectTransform> CanvasRect;
    // The counters, by eParticleTarget.
    std::vector<engine::Ref<engine::Transform>> ParticleTargets;
    std::vector<std::shared_ptr<engine::Sprite>> ParticleSprites;

    // To a counter; nothing while the canvas area's parent is off.
    void SpawnParticle(const engine::Vector3& origin, std::shared_ptr<engine::Sprite> sprite,
                       eParticleTarget target, Callback endCallback = {});
    void SpawnParticle(const engine::Vector3& origin, std::shared_ptr<engine::Sprite> sprite,
                       const engine::Transform& target, Callback endCallback = {});

    // `count` icons, one every `delay` seconds: the last one's landing calls `endCallback`, every other's
    // `intervalCallback`; `spawnCallback` is called at each spawn.
    engine::RoutineHandle SpawnBunch(int count, engine::Vector3 origin,
                                     std::shared_ptr<engine::Sprite> sprite, eParticleTarget target,
                                     float delay, Callback endCallback = {}, Callback intervalCallback = {},
                                     Callback spawnCallback = {});
    engine::RoutineHandle SpawnBunch(int count, engine::Vector3 origin,
                                     std::shared_ptr<engine::Sprite> sprite, engine::Transform& target,
                                     float delay, Callback endCallback = {}, Callback intervalCallback = {},
                                     Callback spawnCallback = {});
    // The same, for callers that run the routine themselves.
    engine::Routine SpawnBunchRoutine(int count, engine::Vector3 origin,
                                      std::shared_ptr<engine::Sprite> sprite, eParticleTarget target,
                                      float delay, Callback endCallback = {}, Callback intervalCallback = {},
                                      Callback spawnCallback = {});
    engine::Routine SpawnBunchRoutine(int count, engine::Vector3 origin,
                                      std::shared_ptr<engine::Sprite> sprite,
                                      engine::Ref<engine::Transform> target, float delay,
                                      Callback endCallback = {}, Callback intervalCallback = {},
                                      Callback spawnCallback = {});

    // The point of the canvas area under the transform as the main camera shows it.
    [[nodiscard]] engine::Vector3 transformWorldToCanvas(const engine::Transform& transform) const;

    // Hides the icon and puts it back in the pool.
    void EnqueueParticle(CurvedAnimation* icon);

private:
    // One icon of a bunch: how it is spawned is the only difference between the two kinds of target.
    using SpawnOne = std::function<void(Callback landing)>;
    engine::Routine Bunch(int count, float delay, Callback endCallback, Callback intervalCallback,
                          Callback spawnCallback, SpawnOne spawn);
    [[nodiscard]] engine::Transform* TargetOf(eParticleTarget target) const;
    // The next idle icon, made when none is idle; none when the template makes no icon.
    [[nodiscard]] CurvedAnimation* NextIcon();
};

}  // namespace Quillmoss::Particles
