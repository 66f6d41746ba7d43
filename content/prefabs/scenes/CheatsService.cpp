#include "content/prefabs/scenes/CheatsService.h"

#include "platform/engine/core/GameObject.h"
#include "qa/cheats/CheatsManager.h"
#include "shell/locator/Zeni.h"

namespace content {

namespace {

// The game's id on its web service.
constexpr int kGameId = 1;

}  // namespace

void AddCheatsManager(Zeni& zeni) {
    auto& cheats =
        engine::GameObject::Create("CheatsManager").AddComponent<VoveVuzuruzad::Cheats::CheatsManager>();
    cheats.idGame = kGameId;
    zeni.cheatsManager = &cheats;
}

}  // namespace content
