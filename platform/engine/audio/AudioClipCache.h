#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioClipDecoder.h"

namespace engine {

// The run's sound clips by resource path: "<path>.wav" under the resource root, read once through the
// installed decoder and kept for the run. A clip that is missing or cannot be decoded is logged with its
// path and replaced by a named silent placeholder, so the game plays on without it.
//
// Main thread only (an entry of the run state: engine::PerRun<AudioClipCache>()).
class AudioClipCache {
public:
    // The front end (or a test) installs the decoder; without one every clip is a placeholder.
    void SetDecoder(std::unique_ptr<AudioClipDecoder> decoder) noexcept { decoder_ = std::move(decoder); }
    [[nodiscard]] bool HasDecoder() const noexcept { return decoder_ != nullptr; }

    // None for an empty path or one that leads out of the resource folder.
    [[nodiscard]] AudioClip* Load(std::string_view path);

private:
    [[nodiscard]] std::unique_ptr<AudioClip> Read(const std::string& path, const std::string& file) const;

    std::unique_ptr<AudioClipDecoder> decoder_;
    // Keyed by file, so clips of another resource root are other clips.
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;
};

}  // namespace engine
