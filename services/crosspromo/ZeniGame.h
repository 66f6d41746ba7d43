#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/json/JsonMapping.h"
#include "platform/engine/math/Color.h"

// One game of the maker's catalogue, as the maker's service lists it.
struct ZeniGame {
    std::int32_t pk = 0;
    std::int32_t order = 0;
    // 2 or more: preferred for the interstitial; 1 or more: eligible for it.
    std::int32_t cross_promotion = 0;
    std::string name;
    std::string slug;
    std::string colorBG;
    std::string colorFG;
    std::string logo;
    std::string storeIcon;
    std::string socialImage;
    std::string crossPromo;
    std::string intersitial;
    std::string description;
    std::string androidLink;
    std::string iOSLink;

    ENGINE_JSON_FIELDS(ZeniGame, pk, order, cross_promotion, name, slug, colorBG, colorFG, logo, storeIcon,
                       socialImage, crossPromo, intersitial, description, androidLink, iOSLink)

    // The HTML colour texts read; white when a text is not a colour.
    [[nodiscard]] engine::Color ColorBG() const;
    [[nodiscard]] engine::Color ColorFG() const;
};

// The catalogue reply: "games" absent (none) is not the same as an empty list.
struct ZeniGames {
    std::optional<std::vector<ZeniGame>> games;

    ENGINE_JSON_FIELDS(ZeniGames, games)
};
