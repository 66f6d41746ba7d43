#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine::testing {

// The bytes of a RIFF WAVE file of 16-bit PCM, interleaved by channel: the fixtures that sound tests
// write for themselves.
[[nodiscard]] inline std::string WavFile(std::span<const std::int16_t> samples, int channels, int frequency) {
    std::string bytes;
    const auto put = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) {
            bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
        }
    };
    const auto tag = [&](std::string_view text) { bytes.append(text); };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
    const auto frameBytes = static_cast<std::uint32_t>(channels * 2);
    tag("RIFF");
    put(36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);  // PCM
    put(static_cast<std::uint32_t>(channels), 2);
    put(static_cast<std::uint32_t>(frequency), 4);
    put(static_cast<std::uint32_t>(frequency) * frameBytes, 4);
    put(frameBytes, 2);
    put(16, 2);
    tag("data");
    put(dataBytes, 4);
    for (const std::int16_t sample : samples) {
        put(static_cast<std::uint16_t>(sample), 2);
    }
    return bytes;
}

}  // namespace engine::testing
