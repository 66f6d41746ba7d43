#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/engine/audio/AudioClipDecoder.h"

namespace media {

// Reads RIFF WAVE files (PCM of 8 to 32 bits, float, and the compressed kinds SDL knows) and converts
// them to float samples at the mix's rate, keeping mono as mono and mixing more than two channels down
// to stereo. Stateless: any thread.
class WavDecoder final : public engine::AudioClipDecoder {
public:
    [[nodiscard]] std::optional<engine::AudioSamples> Decode(std::span<const std::uint8_t> file,
                                                             std::string& error) const override;
};

// Makes the running engine's clips load through the WAV decoder.
void InstallWavDecoder();

}  // namespace media
