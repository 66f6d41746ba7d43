#include <string>

#include "platform/engine/resources/Resources.h"
#include "platform/sys/Regex.h"
#include "shell/localization/Localization.h"

// A language's fonts are named by asset paths in the sheet ("Assets/Resources/Fonts/en/Relay-Bold
// SDF.asset"): what follows "Resources/" is the resource path, and the font's material pack is the
// "MaterialPack" of the same folder. Only the current and the fallback sets are held: the set a language
// change replaces is released, unless it is the fallback set.
namespace Lexmere {
namespace {

constexpr std::string_view kMaterialPackName = "MaterialPack";

const sys::Regex& ResourcePathPattern() {
    static const sys::Regex pattern = *sys::Regex::Create(R"(Resources\/(.*)\.)");
    return pattern;
}

const sys::Regex& ResourceFolderPattern() {
    static const sys::Regex pattern = *sys::Regex::Create(R"(Resources\/(.*\/).*\.asset)");
    return pattern;
}

template <class Asset>
void Release(const engine::Ref<Asset>& old, const engine::Ref<Asset>& fallback) {
    if (old && old != fallback) {
        engine::Resources::UnloadAsset(*old);
    }
}

template <class Asset>
engine::Ref<Asset> LoadByAssetPath(std::string_view assetPath) {
    if (assetPath.empty()) {
        return {};
    }
    const sys::Match match = ResourcePathPattern().Match(assetPath);
    if (!match.Success()) {
        return {};
    }
    return engine::Resources::Load<Asset>(match.Groups()[1].Value());
}

// The settings' fallback asset, when the settings are loaded.
template <class Asset>
engine::Ref<Asset> Fallback(engine::Ref<Asset> Localization::*field) {
    const Localization* settings = Localization::Instance();
    return settings != nullptr ? settings->*field : engine::Ref<Asset>();
}

}  // namespace

engine::Ref<engine::FontAsset> Localization::LoadTMPFont(engine::Ref<engine::FontAsset> oldFont,
                                                         std::string_view assetPath) {
    Release(oldFont, Fallback(&Localization::FallbackTMPFont));
    return LoadByAssetPath<engine::FontAsset>(assetPath);
}

engine::Ref<engine::Font> Localization::LoadFont(engine::Ref<engine::Font> oldFont,
                                                 std::string_view assetPath) {
    Release(oldFont, Fallback(&Localization::FallbackFont));
    return LoadByAssetPath<engine::Font>(assetPath);
}

engine::Ref<FontMaterialPack> Localization::LoadTMPMaterial(engine::Ref<FontMaterialPack> oldPack,
                                                            std::string_view assetPath) {
    Release(oldPack, Fallback(&Localization::FallbackFontMaterial));
    if (assetPath.empty()) {
        return {};
    }
    const sys::Match match = ResourceFolderPattern().Match(assetPath);
    const std::string folder = match.Success() ? match.Groups()[1].Value() : std::string();
    return engine::Resources::Load<FontMaterialPack>(folder + std::string(kMaterialPackName));
}

void Localization::LoadCurrentFontSet() {
    const std::string tmpPath = Get("FONT_TMP", selectedLanguage);
    CurrentTMPFont = LoadTMPFont(CurrentTMPFont, tmpPath);
    CurrentFontMaterial = LoadTMPMaterial(CurrentFontMaterial, tmpPath);
    CurrentFont = LoadFont(CurrentFont, Get("FONT_TTF", selectedLanguage));
}

void Localization::LoadFallbackFontSet() {
    const std::string tmpPath = Get("FONT_TMP", fallbackLanguage);
    FallbackTMPFont = LoadTMPFont(FallbackTMPFont, tmpPath);
    FallbackFontMaterial = LoadTMPMaterial(FallbackFontMaterial, tmpPath);
    FallbackFont = LoadFont(FallbackFont, Get("FONT_TTF", fallbackLanguage));
}

}  // namespace Lexmere
