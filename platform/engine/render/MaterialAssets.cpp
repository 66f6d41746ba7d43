/*
 * Reads materials from JSON files by resource path and caches them for the run. A request is
 * normalized, looked up, and only then read from disk, where the shader is chosen first and the
 * floats, colours and textures are filled in after it. Textures come through
 * Resources::LoadTexture and so share the picture cache. A file that fails part of the way gives
 * no material at all, and failures are not remembered.
 */
#include "platform/engine/render/MaterialAssets.h"

#include <fmt/format.h>
#include <fstream>
#include <iterator>

#include "platform/engine/app/PerRun.h"
#include "platform/engine/json/Json.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/resources/ResourcePath.h"
#include "platform/engine/resources/Resources.h"

namespace engine {
namespace {

// Only an absent member gives the fallback. A value that is no array, or is shorter than two,
// throws from at and makes Read give up the whole material; elements after the second are ignored.
Vector2 ReadPair(const Json& json, const char* member, Vector2 fallback) {
    const auto found = json.find(member);
    if (found == json.end()) {
        return fallback;
    }
    return {found->at(0).get<float>(), found->at(1).get<float>()};
}

// An absent group becomes an empty object, so the loop over it runs zero times.
Json Member(const Json& json, const char* name) {
    return json.value(name, Json::object());
}

void Fill(Material& material, const Json& json) {
    // Held in a local because items() refers to the object it was called on, which must outlive
    // the loop.
    const Json floats = Member(json, "floats");
    for (const auto& [property, value] : floats.items()) {
        material.SetFloat(property, value.get<float>());
    }
    const Json colors = Member(json, "colors");
    for (const auto& [property, value] : colors.items()) {
        // All four components are required: [1, 0, 0] throws at the missing alpha.
        material.SetColor(property, Color(value.at(0).get<float>(), value.at(1).get<float>(),
                                          value.at(2).get<float>(), value.at(3).get<float>()));
    }
    const Json textures = Member(json, "textures");
    for (const auto& [property, slot] : textures.items()) {
        // A slot may give only a scale or offset. A picture that cannot be loaded arrives as the
        // placeholder, so it does not fail the material.
        if (const auto texture = slot.find("texture"); texture != slot.end()) {
            material.SetTexture(property, Resources::LoadTexture(texture->get<std::string>()));
        }
        material.SetTextureScale(property, ReadPair(slot, "scale", Vector2::one));
        material.SetTextureOffset(property, ReadPair(slot, "offset", Vector2::zero));
    }
}

// A file that cannot be opened gives null without a log, so callers can probe for optional
// materials.
std::shared_ptr<Material> Read(const std::filesystem::path& file, std::string_view name) {
    std::ifstream in(file);
    if (!in) {
        return nullptr;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto json = ParseJson(text, "Resources: " + file.string());
    if (!json || !json->is_object()) {
        Debug::LogError(fmt::format("Resources: {} is no material", file.string()));
        return nullptr;
    }
    try {
        // An unknown shader name is no failure here: the constructor logs it and takes the default
        // shader.
        auto material = std::make_shared<Material>(json->value("shader", std::string(Shader::kDefault)),
                                                   std::string(name));
        Fill(*material, *json);
        return material;
    } catch (const Json::exception& exception) {
        Debug::LogError(
            fmt::format("Resources: {}: {}; no material is loaded", file.string(), exception.what()));
        // The half-filled material was released when the exception left the block, so no caller
        // sees it.
        return nullptr;
    }
}

}  // namespace

std::shared_ptr<Material> MaterialAssets::At(std::string_view path) {
    const auto normalized = NormalizeResourcePath(path);
    if (!normalized || normalized->empty()) {
        Debug::LogError(fmt::format("Resources: '{}' is no material path", path));
        return nullptr;
    }
    if (const auto found = materials_.find(*normalized); found != materials_.end()) {
        return found->second;
    }
    auto material = Read(Resources::Root() / (*normalized + ".mat.json"), ResourceStem(*normalized));
    // Only a success is cached. After a failure the next request opens the file again, and a file
    // that has appeared since is found.
    if (material) {
        materials_.emplace(*normalized, material);
    }
    return material;
}

// A count of 1 means that nobody outside the map holds the material. Values set on it at run time
// go with it, and the next request reads the file anew.
std::size_t MaterialAssets::UnloadUnused() {
    return std::erase_if(materials_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

std::shared_ptr<Material> Resources::LoadMaterial(std::string_view path) {
    return PerRun<MaterialAssets>().At(path);
}

}  // namespace engine
