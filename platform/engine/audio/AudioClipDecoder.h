#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/engine/audio/AudioFormat.h"

namespace engine {

// Turns a sound file's bytes into samples the mix reads. The engine declares it and the media library
// fills it (with the decoder that knows the file formats), so no engine header sees that library.
class AudioClipDecoder {
public:
    virtual ~AudioClipDecoder() = default;

    // The file's sound as float samples of one or two channels (more are mixed down), or none with
    // `error` saying what is wrong with the file.
    [[nodiscard]] virtual std::optional<AudioSamples> Decode(std::span<const std::uint8_t> file,
                                                             std::string& error) const = 0;
};

}  // namespace engine
