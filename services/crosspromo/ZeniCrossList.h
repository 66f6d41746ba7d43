#pragma once

#include <optional>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "services/crosspromo/ZeniCrossWidgets.h"

// One entry of the list: the game's icon, name and install button, each handed the entry's game.
class ZeniCrossGameObject final : public engine::Behaviour {
public:
    engine::Ref<ZeniCrossGameIcon> storeIcon;
    engine::Ref<ZeniCrossGameName> gameName;
    engine::Ref<ZeniCrossInstallButton> installButton;

    [[nodiscard]] const ZeniGame* game() const noexcept { return game_ ? &*game_ : nullptr; }
    void setGame(ZeniGame value);
    void Refresh();

private:
    std::optional<ZeniGame> game_;
};

// The catalogue as a list: entry i shows game i; entries past the last game are hidden.
class ZeniCrossList final : public engine::Behaviour {
public:
    std::vector<engine::Ref<ZeniCrossGameObject>> items;

    void HandleGames(const std::vector<ZeniGame>* games);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
