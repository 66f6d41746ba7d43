/*
 * Turns a resource path into a clip in three steps: the path is normalized, the resulting file
 * name is looked up in the map, and on a miss the file is read and decoded. Refused and empty
 * paths return null before the map is touched. From there on, a step that reports failure yields a
 * logged placeholder instead of null.
 */
#include "platform/engine/audio/AudioClipCache.h"

#include <fmt/format.h>
#include <optional>
#include <stdexcept>

#include "platform/engine/log/Debug.h"
#include "platform/engine/resources/ResourcePath.h"
#include "platform/engine/resources/Resources.h"
#include "platform/sys/Files.h"

namespace engine {
namespace {

constexpr std::string_view kClipExtension = ".wav";

std::unique_ptr<AudioClip> Placeholder(std::string_view path, std::string_view fault) {
    Debug::LogError(fmt::format("AudioClip '{}': {}; a silent placeholder stands in", path, fault));
    return AudioClip::SilentPlaceholder(std::string(ResourceStem(path)));
}

}  // namespace

AudioClip* AudioClipCache::Load(std::string_view path) {
    const std::optional<std::string> normalized = NormalizeResourcePath(path);
    if (!normalized) {
        Debug::LogError(
            fmt::format("AudioClip: refused the path '{}': it leads out of the resource folder", path));
        return nullptr;
    }
    if (normalized->empty()) {
        return nullptr;
    }
    const std::string file = (Resources::Root() / (*normalized + std::string(kClipExtension))).string();
    auto found = clips_.find(file);
    if (found == clips_.end()) {
        // A placeholder is stored like any clip, so a bad file is logged once and not tried again,
        // even if a decoder is installed later. The map owns the clip through a unique_ptr, so the
        // returned pointer stays valid as entries are added.
        found = clips_.emplace(file, Read(*normalized, file)).first;
    }
    return found->second.get();
}

std::unique_ptr<AudioClip> AudioClipCache::Read(const std::string& path, const std::string& file) const {
    if (!sys::Files::Exists(file)) {
        return Placeholder(path, fmt::format("there is no file {}", file));
    }
    const auto bytes = sys::Files::ReadAllBytes(file);
    if (!bytes) {
        return Placeholder(path, fmt::format("{} cannot be read", file));
    }
    if (!decoder_) {
        return Placeholder(path, "no sound decoder is installed");
    }
    std::string error;
    std::optional<AudioSamples> samples = decoder_->Decode(*bytes, error);
    if (!samples) {
        return Placeholder(path, fmt::format("{} cannot be decoded ({})", file, error));
    }
    try {
        // The constructor throws if the decoder returned, say, three channels.
        return std::make_unique<AudioClip>(std::string(ResourceStem(path)), std::move(*samples));
    } catch (const std::invalid_argument& fault) {
        return Placeholder(path, fault.what());
    }
}

}  // namespace engine
