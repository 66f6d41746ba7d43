/*
 * Loads pictures by resource path and keeps them in a cache for the run, so a repeated request
 * gives the same object. A sprite request first takes its texture through the texture cache, then
 * reads the settings beside the picture and builds a sprite over the whole of it. When a picture
 * cannot be found or decoded, the error is logged and a magenta placeholder takes its place, which
 * is why a texture request does not end in null. The Resources functions at the end forward to the
 * run's cache, and unloading works from the holders down to what they hold.
 */
#include "platform/engine/render/ImageAssets.h"

#include <fmt/format.h>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/engine/app/PerRun.h"
#include "platform/engine/json/Json.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/media/Media.h"
#include "platform/engine/render/MaterialAssets.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/resources/ResourcePath.h"
#include "platform/engine/resources/Resources.h"

namespace engine {
namespace {

constexpr int kPlaceholderSize = 32;

// None means that the file could not be opened. An empty file gives an empty vector instead, and
// it is then the codec that accepts or refuses it. Binary mode keeps the platform from translating
// line endings inside the picture.
std::optional<std::vector<std::byte>> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // The extra parentheses keep this from being parsed as a function declaration. Stream buffer
    // iterators take every byte as it is, without skipping white space.
    std::vector<char> chars((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::byte> bytes(chars.size());
    std::transform(chars.begin(), chars.end(), bytes.begin(),
                   [](char c) { return static_cast<std::byte>(c); });
    return bytes;
}

// Null after any failure, with the reason already logged; Texture then supplies the placeholder,
// so callers need not log again.
std::shared_ptr<Texture2D> Decode(const std::filesystem::path& file, std::string_view name) {
    const auto bytes = ReadBytes(file);
    if (!bytes) {
        Debug::LogError(fmt::format("Resources: no picture at {}; a placeholder stands in", file.string()));
        return nullptr;
    }
    // Asked for only after the file has been read, so a missing file is reported as missing even
    // when no decoder is installed.
    ImageCodec* codec = Media::Images();
    if (codec == nullptr) {
        Debug::LogError(fmt::format(
            "Resources: no image decoder is installed to read {}; a placeholder stands in", file.string()));
        return nullptr;
    }
    std::string error;
    auto image = codec->Decode(*bytes, error);
    if (!image) {
        Debug::LogError(
            fmt::format("Resources: cannot decode {} ({}); a placeholder stands in", file.string(), error));
        return nullptr;
    }
    return std::make_shared<Texture2D>(std::move(*image), std::string(name));
}

// An absent member, or one that is not an array of exactly two, gives the fallback. An array of
// two that holds something other than numbers throws from get, and ReadSettings catches it.
Vector2 ReadPair(const Json& json, const char* member, Vector2 fallback) {
    const auto found = json.find(member);
    if (found == json.end() || !found->is_array() || found->size() != 2) {
        return fallback;
    }
    return {(*found)[0].get<float>(), (*found)[1].get<float>()};
}

// The sprite's settings beside its picture ("<path>.sprite.json"): pivot, pixelsPerUnit, border.
struct SpriteSettings {
    // These initial values also serve as the fallbacks for each setting that the file leaves out.
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    Vector4 border = Vector4::zero;
};

// The settings file is optional: without one the defaults are returned and nothing is logged.
SpriteSettings ReadSettings(const std::filesystem::path& file) {
    SpriteSettings settings;
    std::ifstream in(file);
    if (!in) {
        return settings;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto json = ParseJson(text, "Resources: " + file.string());
    if (!json || !json->is_object()) {
        return settings;
    }
    try {
        settings.pivot = ReadPair(*json, "pivot", settings.pivot);
        settings.pixelsPerUnit = json->value("pixelsPerUnit", settings.pixelsPerUnit);
        // A border of any other length is passed over, and the border stays zero.
        if (const auto border = json->find("border");
            border != json->end() && border->is_array() && border->size() == 4) {
            settings.border = {(*border)[0].get<float>(), (*border)[1].get<float>(),
                               (*border)[2].get<float>(), (*border)[3].get<float>()};
        }
    } catch (const Json::exception& exception) {
        Debug::LogError(
            fmt::format("Resources: {}: {}; the defaults are used", file.string(), exception.what()));
        // A fresh object rather than settings, which may already hold a pivot read before the
        // exception: the file counts as a whole or not at all.
        return {};
    }
    return settings;
}

}  // namespace

// Makes a new texture on every call. Its name matters, since SpriteAt recognises a placeholder by
// it.
std::shared_ptr<Texture2D> ImageAssets::MakePlaceholderTexture() {
    auto texture =
        std::make_shared<Texture2D>(kPlaceholderSize, kPlaceholderSize, std::string(kPlaceholderName));
    texture->Fill(Color32{255, 0, 255, 255});
    return texture;
}

std::shared_ptr<Texture2D> ImageAssets::Texture(std::string_view path) {
    const auto normalized = NormalizeResourcePath(path);
    if (!normalized || normalized->empty()) {
        Debug::LogError(fmt::format("Resources: '{}' is no picture path; a placeholder stands in", path));
        // Not cached, as there is no valid key: each call with such a path logs again and gets a
        // texture of its own.
        return MakePlaceholderTexture();
    }
    if (const auto found = textures_.find(*normalized); found != textures_.end()) {
        return found->second;
    }
    // For the normalized path "UI/Icon" this reads "UI/Icon.png" below the resource root.
    auto texture = Decode(Resources::Root() / (*normalized + ".png"), ResourceStem(*normalized));
    if (!texture) {
        texture = MakePlaceholderTexture();
    }
    // A placeholder is cached as well, so a missing picture is logged and looked for once, and
    // again only after UnloadUnused has dropped the entry.
    textures_.emplace(*normalized, texture);
    return texture;
}

std::shared_ptr<Sprite> ImageAssets::SpriteAt(std::string_view path) {
    // A path that does not normalize is kept as written and serves as the key. Texture refuses it
    // again and gives a placeholder, so the bad path still has one cached sprite.
    const auto normalized = NormalizeResourcePath(path).value_or(std::string(path));
    if (const auto found = sprites_.find(normalized); found != sprites_.end()) {
        return found->second;
    }
    auto texture = Texture(normalized);
    const bool placeholder = texture->Name() == kPlaceholderName;
    const SpriteSettings settings =
        placeholder ? SpriteSettings{} : ReadSettings(Resources::Root() / (normalized + ".sprite.json"));
    const Rect whole(0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    auto sprite =
        Sprite::Create(texture, whole, settings.pivot, settings.pixelsPerUnit, settings.border,
                       placeholder ? std::string(kPlaceholderName) : std::string(ResourceStem(normalized)));
    if (placeholder) {
        sprite->MarkPlaceholder();
    }
    sprites_.emplace(normalized, sprite);
    return sprite;
}

// A use count of 1 means that the map's own pointer is the last one. Sprites go before textures,
// so that a texture held only by a dropped sprite can go in the same call.
std::size_t ImageAssets::UnloadUnused() {
    std::size_t freed =
        std::erase_if(sprites_, [](const auto& entry) { return entry.second.use_count() == 1; });
    freed += std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
    return freed;
}

}  // namespace engine

namespace engine {

std::shared_ptr<Texture2D> Resources::LoadTexture(std::string_view path) {
    return PerRun<ImageAssets>().Texture(path);
}

std::shared_ptr<Sprite> Resources::LoadSprite(std::string_view path) {
    return PerRun<ImageAssets>().SpriteAt(path);
}

// The total covers materials, sprites and textures: an unused material holding the last outside
// reference to one cached texture counts as 2. A cache that this run has not made counts as 0.
std::size_t Resources::UnloadUnusedAssets() {
    // Materials first: the pictures they held are then free too.
    auto* materials = FindPerRun<MaterialAssets>();
    const std::size_t freed = materials != nullptr ? materials->UnloadUnused() : 0;
    auto* assets = FindPerRun<ImageAssets>();
    return freed + (assets != nullptr ? assets->UnloadUnused() : 0);
}

}  // namespace engine
