/*
 * Turns the authored sheet paths into loaded text resources after deserialization and compares
 * records by those resources, not by their paths.
 */
#include "shell/localization/LocalizationAsset.h"

#include "platform/engine/resources/Resources.h"

namespace Lexmere {
namespace {

engine::Ref<engine::TextAsset> LoadSheet(const std::string& path) {
    return path.empty() ? engine::Ref<engine::TextAsset>() : engine::Resources::Load<engine::TextAsset>(path);
}

}  // namespace

void LocalizationAsset::OnAfterDeserialize() {
    textAsset = LoadSheet(textAssetPath_);
    paramsAsset = LoadSheet(paramsAssetPath_);
}

bool SameSheets(const LocalizationAsset& a, const LocalizationAsset& b) noexcept {
    // Two records that both lack a sheet count as equal for it, whatever paths they were given.
    return a.textAsset == b.textAsset && a.paramsAsset == b.paramsAsset && a.format == b.format;
}

}  // namespace Lexmere
