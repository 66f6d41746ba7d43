/*
 * Builds the canvas on which reward icons fly, and the places on the main screen they start from
 * and fly to. The controller sits on the icons' canvas, while the counters and the coin button are
 * children of the screen passed in, so the two sides meet only through the transforms handed to
 * the controller. Sprites, template and area are set before the tap listener is added, because a
 * tap uses them.
 */
#include "content/prefabs/scenes/RewardParticles.h"

#include <memory>
#include <string>

#include "content/prefabs/scenes/SceneParts.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Prefab.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/controls/Button.h"
#include "shell/particles/CurvedAnimation.h"
#include "shell/particles/ParticleController.h"

namespace content {
namespace {

namespace particles = Quillmoss::Particles;
using Target = particles::ParticleController::eParticleTarget;

// Over the main canvas and its popups, under the tutorial's canvas and the transition cover.
constexpr int kOverThePopups = 10;
// The counters on the unscaled main canvas, in the window's pixels.
constexpr engine::Vector2 kCounterSize{64.0f, 64.0f};
// The icons' canvas is laid out for the reference phone screen, twice the game window's width: the
// flights' sideways swing is authored in its units.
constexpr engine::Vector2 kIconSize{128.0f, 128.0f};
constexpr const char* kCoinSprite = "Particles/Coin";
constexpr const char* kHeartSprite = "Particles/Heart";

// The lambda is the recipe for one icon and builds it on the root it is given. Each icon begins as
// a coin picture that takes no raycasts, so icons in flight do not catch taps meant for the screen
// below.
engine::Prefab RewardIcon() {
    return engine::Prefab(std::make_shared<engine::Prefab::Definition>(
        engine::Prefab::Definition{"Particles/RewardIcon", "RewardIcon", [](engine::GameObject& root) {
                                       root.AddComponent<engine::RectTransform>().SetSizeDelta(kIconSize);
                                       auto& picture = root.AddComponent<engine::Image>();
                                       picture.SetSpriteName(kCoinSprite);
                                       picture.SetRaycastTarget(false);
                                       root.AddComponent<particles::CurvedAnimation>();
                                   }}));
}

// A place on the screen at its anchor, with a picture when one is named.
engine::GameObject& Spot(engine::GameObject& screen, std::string name, engine::Vector2 anchor,
                         engine::Vector2 offset, const char* sprite = nullptr) {
    auto& object = screen.CreateChild(std::move(name));
    auto& rect = object.AddComponent<engine::RectTransform>();
    // Both anchors are the same point, so the size is absolute and the offset counts from that
    // point. CoinsCounter, anchored top left at (60, -60), is centred 60 right of and 60 below the
    // corner and spans 28 to 92 from the left edge.
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetSizeDelta(kCounterSize);
    rect.SetAnchoredPosition(offset);
    if (sprite != nullptr) {
        object.AddComponent<engine::Image>().SetSpriteName(sprite);
    }
    return object;
}

// The list is positional: coins, hearts, store coins, IAP store coins. The last two get no sprite
// and serve only as invisible places to fly to.
void AddCounters(engine::GameObject& screen, particles::ParticleController& controller) {
    controller.ParticleTargets = {
        &Spot(screen, "CoinsCounter", {0.0f, 1.0f}, {60.0f, -60.0f}, kCoinSprite).GetTransform(),
        &Spot(screen, "HeartsCounter", {1.0f, 1.0f}, {-60.0f, -60.0f}, kHeartSprite).GetTransform(),
        &Spot(screen, "StoreCoinsCounter", {0.5f, 1.0f}, {0.0f, -160.0f}).GetTransform(),
        &Spot(screen, "IapStoreCoinsCounter", {0.5f, 1.0f}, {0.0f, -260.0f}).GetTransform(),
    };
}

void AddTapForCoin(engine::GameObject& screen, particles::ParticleController& controller) {
    auto& coin = Spot(screen, "Coin", {0.5f, 0.5f}, {0.0f, -150.0f}, kCoinSprite);
    engine::Transform* origin = &coin.GetTransform();
    // The listener keeps a reference to the controller and a pointer to the coin's transform. The
    // position is read at the tap, so a moved coin still sends its icon from where it is then.
    coin.AddComponent<engine::Button>().OnClick().AddListener(
        engine::Action<>::Bind(&controller, [&controller, origin] {
            controller.SpawnParticle(origin->Position(), controller.ParticleSprites[0], Target::coins);
        }));
}

}  // namespace

particles::ParticleController& BuildRewardParticles(engine::GameObject& screen) {
    auto& canvas = MainCanvas("ParticlesCanvas", kOverThePopups);
    canvas.AddComponent<engine::CanvasScaler>();
    auto& area = canvas.CreateChild("Particles");
    auto& rect = area.AddComponent<engine::RectTransform>();
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});

    auto& controller = canvas.AddComponent<particles::ParticleController>();
    controller.particleTemplate = RewardIcon();
    controller.CanvasRect = &rect;
    // The order matters: the tap listener takes entry 0 as the coin.
    controller.ParticleSprites = {engine::Resources::LoadSprite(kCoinSprite),
                                  engine::Resources::LoadSprite(kHeartSprite)};
    AddCounters(screen, controller);
    AddTapForCoin(screen, controller);
    return controller;
}

}  // namespace content
