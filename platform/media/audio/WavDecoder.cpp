/*
 * Turns the bytes of a WAV file into interleaved float samples at the engine's mix rate. SDL
 * parses the file into a buffer, a conversion is planned from the file's format to the target one,
 * and the samples are converted in place in a larger work buffer before whole frames are copied
 * out. Every failure returns none with an error text.
 */
#include "platform/media/audio/WavDecoder.h"

#include <SDL.h>
#include <climits>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/engine/app/PerRun.h"
#include "platform/engine/audio/AudioClipCache.h"

namespace media {
namespace {

struct FreeWav {
    void operator()(Uint8* buffer) const noexcept { SDL_FreeWAV(buffer); }
};

// Appends SDL's last error, so it has to be called before another SDL call can replace that text.
std::optional<engine::AudioSamples> Failed(std::string& error, std::string_view what) {
    error = std::string(what) + ": " + SDL_GetError();
    return std::nullopt;
}

}  // namespace

std::optional<engine::AudioSamples> WavDecoder::Decode(std::span<const std::uint8_t> file,
                                                       std::string& error) const {
    // SDL takes the length as an int, so the size is checked before the cast below.
    if (file.size() > static_cast<std::size_t>(INT_MAX)) {
        error = "the file is too large";
        return std::nullopt;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    if (stream == nullptr) {
        return Failed(error, "cannot open the bytes");
    }
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(stream, 1, &spec, &buffer, &length) == nullptr) {  // 1: it closes the stream
        return Failed(error, "not a readable WAV");
    }
    // Owns SDL's buffer from here on, so each later return frees it.
    const std::unique_ptr<Uint8, FreeWav> decoded(buffer);

    engine::AudioSamples samples;
    samples.channels = spec.channels == 1 ? 1 : 2;
    samples.frequency = engine::kMixFrequency;
    SDL_AudioCVT conversion;
    // A negative result means no conversion exists; when the formats already match,
    // conversion.needed is 0 and the samples are used as they are.
    if (SDL_BuildAudioCVT(&conversion, spec.format, spec.channels, static_cast<int>(spec.freq), AUDIO_F32SYS,
                          static_cast<Uint8>(samples.channels), samples.frequency) < 0) {
        return Failed(error, "cannot convert its format");
    }
    // SDL converts in place and may need len_mult times the input size on the way, so the buffer
    // is made that large first.
    std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(conversion.len_mult));
    std::memcpy(work.data(), decoded.get(), length);
    conversion.buf = work.data();
    conversion.len = static_cast<int>(length);
    if (conversion.needed != 0 && SDL_ConvertAudio(&conversion) < 0) {
        return Failed(error, "cannot convert its samples");
    }
    // len_cvt is set only by a conversion that ran; otherwise the input length still holds.
    const auto bytes = static_cast<std::size_t>(conversion.needed != 0 ? conversion.len_cvt : conversion.len);
    // Whole frames only: a file cut short mid-frame loses the part.
    const std::size_t frameBytes = sizeof(float) * static_cast<std::size_t>(samples.channels);
    // For stereo a frame is 8 bytes: 20 bytes make 2 whole frames, so 4 floats are kept and the
    // last 4 bytes are dropped.
    samples.interleaved.resize(bytes / frameBytes * static_cast<std::size_t>(samples.channels));
    std::memcpy(samples.interleaved.data(), work.data(), samples.interleaved.size() * sizeof(float));
    return samples;
}

void InstallWavDecoder() {
    engine::PerRun<engine::AudioClipCache>().SetDecoder(std::make_unique<WavDecoder>());
}

}  // namespace media
