#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/audio/AudioDevice.h"

namespace engine {

class SoftwareMixer;

// A device without a sound card that advances with the frames: each frame it mixes exactly the frames of
// sound the frame lasted, on the main thread, and keeps them, so tests can read what would be heard.
class NullAudioDevice final : public AudioDevice {
public:
    [[nodiscard]] bool Open(SoftwareMixer& mix) override;
    void OnFrame(std::int64_t frames) override;

    // Everything mixed since it was installed (or cleared): interleaved left and right.
    [[nodiscard]] const std::vector<float>& Output() const noexcept { return output_; }
    [[nodiscard]] std::int64_t Frames() const noexcept;
    [[nodiscard]] float Left(std::int64_t frame) const { return output_.at(Index(frame)); }
    [[nodiscard]] float Right(std::int64_t frame) const { return output_.at(Index(frame) + 1); }
    void Clear() noexcept { output_.clear(); }

private:
    [[nodiscard]] static std::size_t Index(std::int64_t frame);

    SoftwareMixer* mix_ = nullptr;
    std::vector<float> output_;
};

}  // namespace engine
