#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Sprite;
class Texture2D;

// The pictures loaded by resource path in this run, held until UnloadUnused finds nothing else holding
// them. Resources::LoadTexture and LoadSprite reach it.
class ImageAssets {
public:
    [[nodiscard]] std::shared_ptr<Texture2D> Texture(std::string_view path);
    [[nodiscard]] std::shared_ptr<Sprite> SpriteAt(std::string_view path);
    // Frees the sprites and textures that only this cache holds; returns how many went.
    std::size_t UnloadUnused();

    // The magenta stand-in for a picture that is missing or cannot be read.
    [[nodiscard]] static std::shared_ptr<Texture2D> MakePlaceholderTexture();
    static constexpr std::string_view kPlaceholderName = "MissingSprite";

private:
    std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> textures_;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites_;
};

}  // namespace engine
