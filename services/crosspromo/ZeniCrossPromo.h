#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "services/crosspromo/ZeniGame.h"

// A strip of three banners of other games of the catalogue: the first game (or another when the first
// is this game), then two more drawn at random. Its fields are set on an inactive object.
class ZeniCrossPromo : public engine::Behaviour {
public:
    static constexpr std::size_t kBanners = 3;

    std::array<engine::Ref<engine::GameObject>, kBanners> banners;
    std::string gameName;
    std::array<std::string, kBanners> gameNames;

    void HandleGames(const std::vector<ZeniGame>* games);
    void SetGame(std::size_t bannerItt, const ZeniGame& game);
    // Two different positions from [minItt, maxItt), neither cantUse nor this game; none for a result
    // when too few such positions are left.
    [[nodiscard]] std::pair<std::optional<std::size_t>, std::optional<std::size_t>> GetTwoRandomGames(
        std::size_t cantUse, std::size_t minItt, std::size_t maxItt,
        const std::vector<ZeniGame>& games) const;
    void ClickBannerPromo(int value);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] std::optional<std::size_t> DrawAmong(std::vector<std::size_t> positions) const;
};
