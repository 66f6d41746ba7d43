/*
 * Lends pooled icons to flights and takes them back when they land. Each spawn takes the icon at
 * the front of the queue, or a newly made one, gives it the landing callback and starts its
 * flight; the icon's AnimationEnd then brings it back through EnqueueParticle. Bunches are
 * routines that repeat the single spawn with a pause between icons. A spawn that finds no target
 * or no icon gives up, and its landing callback is dropped uncalled.
 */
#include "shell/particles/ParticleController.h"

#include <string>

#include "platform/engine/core/Instantiate.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "shell/locator/Zeni.h"

namespace Quillmoss::Particles {

void ParticleController::SpawnParticle(const engine::Vector3& origin, std::shared_ptr<engine::Sprite> sprite,
                                       eParticleTarget target, Callback endCallback) {
    const engine::RectTransform* area = CanvasRect.Get();
    // Only an inactive parent stops the spawn. With no canvas area, or an area without a parent,
    // it goes on, and a pooled icon can still fly.
    if (area != nullptr && area->GetGameObject().Parent() != nullptr &&
        !area->GetGameObject().Parent()->ActiveInHierarchy()) {
        return;
    }
    if (const engine::Transform* counter = TargetOf(target)) {
        SpawnParticle(origin, std::move(sprite), *counter, std::move(endCallback));
    }
}

// The target's position is read once, here, so an icon in flight does not follow a counter that
// moves. This overload does not look at the canvas area's parent.
void ParticleController::SpawnParticle(const engine::Vector3& origin, std::shared_ptr<engine::Sprite> sprite,
                                       const engine::Transform& target, Callback endCallback) {
    CurvedAnimation* icon = NextIcon();
    if (icon == nullptr) {
        return;
    }
    // Flight empties endCall when it calls it, so an icon back from a landing carries none over
    // from its last flight.
    if (endCallback) {
        icon->endCall = std::move(endCallback);
    }
    // NextIcon leaves the icon at the front of the queue. Without this pop the next spawn would
    // get the same icon and cut its flight short.
    currencyPool.pop();
    icon->Play(origin, target.Position(), std::move(sprite));
}

// Returns the icon without taking it out: whenever the result is not null, it is the front of the
// queue, and the caller must pop it.
CurvedAnimation* ParticleController::NextIcon() {
    // Destroyed icons are dropped only as they reach the front; those further back wait for their
    // turn.
    while (!currencyPool.empty() && currencyPool.front() == nullptr) {
        currencyPool.pop();  // an icon destroyed with its scene
    }
    if (!currencyPool.empty()) {
        return currencyPool.front().Get();
    }
    if (CanvasRect == nullptr) {
        engine::Debug::LogError("ParticleController: CanvasRect is not set; no reward icon can fly");
        return nullptr;
    }
    auto* icon = engine::Instantiate<CurvedAnimation>(particleTemplate, &CanvasRect->GetTransform());
    if (icon == nullptr) {
        engine::Debug::LogError("ParticleController: the icon template makes no CurvedAnimation");
        return nullptr;
    }
    icon->GetTransform().SetLocalScale(engine::Vector3::one);
    // Subscribed once per icon, at creation. Subscribing again at each spawn would queue the icon
    // several times after one landing.
    icon->AnimationEnd.Subscribe(this, &ParticleController::EnqueueParticle);
    // The queue is empty at this point, so the new icon becomes its front, just as a reused one
    // would be.
    currencyPool.emplace(icon);
    return icon;
}

// A negative value becomes a huge index in the cast and fails the range check like any other
// target beyond the list. For example, storeCoins is 2 and needs a list of at least three entries.
engine::Transform* ParticleController::TargetOf(eParticleTarget target) const {
    const auto index = static_cast<std::size_t>(target);
    engine::Transform* counter = index < ParticleTargets.size() ? ParticleTargets[index].Get() : nullptr;
    if (counter == nullptr) {
        engine::Debug::LogError("ParticleController: no target transform is set for target " +
                                std::to_string(static_cast<int>(target)));
    }
    return counter;
}

engine::RoutineHandle ParticleController::SpawnBunch(int count, engine::Vector3 origin,
                                                     std::shared_ptr<engine::Sprite> sprite,
                                                     eParticleTarget target, float delay,
                                                     Callback endCallback, Callback intervalCallback,
                                                     Callback spawnCallback) {
    return StartRoutine(SpawnBunchRoutine(count, origin, std::move(sprite), target, delay,
                                          std::move(endCallback), std::move(intervalCallback),
                                          std::move(spawnCallback)));
}

engine::RoutineHandle ParticleController::SpawnBunch(int count, engine::Vector3 origin,
                                                     std::shared_ptr<engine::Sprite> sprite,
                                                     engine::Transform& target, float delay,
                                                     Callback endCallback, Callback intervalCallback,
                                                     Callback spawnCallback) {
    return StartRoutine(
        SpawnBunchRoutine(count, origin, std::move(sprite), engine::Ref<engine::Transform>(&target), delay,
                          std::move(endCallback), std::move(intervalCallback), std::move(spawnCallback)));
}

// Not a coroutine itself: it passes on Bunch's routine, whose frame owns the lambda and with it
// the sprite. The counter is looked up anew for each icon, so the canvas check and a missing
// target apply icon by icon.
engine::Routine ParticleController::SpawnBunchRoutine(int count, engine::Vector3 origin,
                                                      std::shared_ptr<engine::Sprite> sprite,
                                                      eParticleTarget target, float delay,
                                                      Callback endCallback, Callback intervalCallback,
                                                      Callback spawnCallback) {
    return Bunch(count, delay, std::move(endCallback), std::move(intervalCallback), std::move(spawnCallback),
                 [this, origin, sprite = std::move(sprite), target](Callback landing) {
                     SpawnParticle(origin, sprite, target, std::move(landing));
                 });
}

engine::Routine ParticleController::SpawnBunchRoutine(int count, engine::Vector3 origin,
                                                      std::shared_ptr<engine::Sprite> sprite,
                                                      engine::Ref<engine::Transform> target, float delay,
                                                      Callback endCallback, Callback intervalCallback,
                                                      Callback spawnCallback) {
    return Bunch(count, delay, std::move(endCallback), std::move(intervalCallback), std::move(spawnCallback),
                 [this, origin, sprite = std::move(sprite), target](Callback landing) {
                     // The reference is resolved at each spawn, so if the target is destroyed
                     // midway, the remaining icons are skipped while the bunch runs on to its end.
                     if (const engine::Transform* counter = target.Get()) {
                         SpawnParticle(origin, sprite, *counter, std::move(landing));
                     }
                 });
}

// Parameters are taken by value because the routine outlives the call that made it. A count of 0
// or less spawns nothing and calls nothing back.
engine::Routine ParticleController::Bunch(int count, float delay, Callback endCallback,
                                          Callback intervalCallback, Callback spawnCallback, SpawnOne spawn) {
    for (int i = 0; i < count; ++i) {
        // With a count of 3, icons 0 and 1 get intervalCallback and icon 2 gets endCallback; a
        // single icon gets endCallback. Both are copied, since intervalCallback serves several
        // icons.
        spawn(i == count - 1 ? endCallback : intervalCallback);
        // Called after each turn, even when the spawn gave up and no icon flew.
        if (spawnCallback) {
            spawnCallback();
        }
        // The pause also follows the last icon: 3 icons with a delay of 0.1 take about 0.3 s, and
        // the routine can end before the last one lands.
        co_await engine::WaitForSeconds{delay};
    }
}

// Goes from world to screen through the main camera, then from the screen onto the canvas area's
// plane. Where there is no area, or the screen point does not meet the plane, the transform's own
// world position is returned.
engine::Vector3 ParticleController::transformWorldToCanvas(const engine::Transform& transform) const {
    const engine::Vector3 world = transform.Position();
    const engine::RectTransform* area = CanvasRect.Get();
    if (area == nullptr) {
        return world;
    }
    const engine::Vector2 screen =
        engine::RectTransformUtility::WorldToScreenPoint(engine::Camera::Main(), world);
    auto* canvas = area->GetGameObject().GetComponentInParent<engine::Canvas>();
    // An overlay canvas is drawn straight to the screen, so the conversion takes no camera; other
    // canvases need the one their root canvas is drawn with.
    const engine::Camera* canvasCamera = nullptr;
    if (canvas != nullptr && !canvas->RootCanvas().IsScreenOverlay()) {
        canvasCamera = canvas->RootCanvas().WorldCamera();
    }
    return engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*area, screen, canvasCamera)
        .value_or(world);
}

// Nothing checks whether the icon is already queued; queued twice, it would be handed out for two
// flights at once.
void ParticleController::EnqueueParticle(CurvedAnimation* icon) {
    icon->GetGameObject().SetActive(false);
    currencyPool.emplace(icon);
}

}  // namespace Quillmoss::Particles

Quillmoss::Particles::ParticleController* Zeni::ParticleController() {
    return Held<Quillmoss::Particles::ParticleController>(&Zeni::particleController);
}
