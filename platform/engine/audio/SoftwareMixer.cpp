/*
 * Turns published voices into clamped sound. Publish swaps in a snapshot; Render picks up the
 * newest, matches its voices by id with the places kept in playing_ and adds each into the output.
 * A voice's published position counts only when its id is not yet known; from then on the kept
 * place, moved on by AdvanceVoice, decides what sounds.
 */
#include "platform/engine/audio/SoftwareMixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

std::optional<double> AdvanceVoice(double position, double step, std::int64_t frames, std::size_t length,
                                   bool loop) noexcept {
    // From position 90 with step 2, 10 frames reach 110: in a sample of 100 frames a loop goes on
    // at 10, and a voice without loop gives none.
    const double advanced = position + static_cast<double>(frames) * step;
    const auto end = static_cast<double>(length);
    if (advanced < end) {
        return advanced;
    }
    // The length check also keeps a zero divisor from fmod, which would give NaN.
    if (!loop || length == 0) {
        return std::nullopt;
    }
    return std::fmod(advanced, end);
}

namespace {

// The voice's sample of `channel` at a fractional frame, read linearly between its neighbours; the
// neighbour past the end is the first frame for a loop and the last frame otherwise.
float SampleAt(const AudioSamples& samples, double position, int channel, bool loop) {
    const std::size_t frames = samples.Frames();
    const auto index = static_cast<std::size_t>(position);
    const auto fraction = static_cast<float>(position - static_cast<double>(index));
    std::size_t next = index + 1;
    // At index 99 of 100 frames a loop blends towards frame 0; otherwise frame 99 blends with
    // itself and holds its value.
    if (next >= frames) {
        next = loop ? 0 : frames - 1;
    }
    const auto channels = static_cast<std::size_t>(samples.channels);
    // A mono sample has only channel 0, so the right side reads it too.
    const auto own = static_cast<std::size_t>(std::min(channel, samples.channels - 1));
    const float here = samples.interleaved[index * channels + own];
    const float there = samples.interleaved[next * channels + own];
    return here + (there - here) * fraction;
}

}  // namespace

void SoftwareMixer::Publish(std::shared_ptr<const MixSnapshot> snapshot) {
    std::lock_guard lock(publishing_);
    latest_.swap(snapshot);
    // The old snapshot goes when `snapshot` leaves, outside the lock.
}

std::shared_ptr<const MixSnapshot> SoftwareMixer::Latest() {
    std::lock_guard lock(publishing_);
    return latest_;
}

void SoftwareMixer::Render(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    // This pointer keeps the snapshot alive through the render, even if Publish replaces it
    // meanwhile.
    const std::shared_ptr<const MixSnapshot> snapshot = Latest();
    std::lock_guard lock(rendering_);
    std::vector<Playing> next;
    if (snapshot) {
        next.reserve(snapshot->size());
        for (const MixVoice& voice : *snapshot) {
            const auto known = std::find_if(playing_.begin(), playing_.end(),
                                            [&](const Playing& playing) { return playing.id == voice.id; });
            Playing playing = known != playing_.end() ? *known : Playing{voice.id, voice.position, false};
            MixVoiceInto(voice, playing, out);
            next.push_back(playing);
        }
    }
    // Voices missing from this snapshot are forgotten here, so an id that returns later starts
    // from its published position.
    playing_ = std::move(next);
    // Clamping waits until all voices are summed, so 1.4 and -0.6 still give 0.8.
    for (float& sample : out) {
        sample = std::clamp(sample, -1.0f, 1.0f);
    }
}

void SoftwareMixer::MixVoiceInto(const MixVoice& voice, Playing& playing, std::span<float> out) {
    const std::size_t length = voice.samples ? voice.samples->Frames() : 0;
    if (playing.ended || length == 0) {
        playing.ended = true;
        return;
    }
    const std::size_t frames = out.size() / kMixChannels;
    const std::size_t audible = voice.gain != 0.0f ? frames : 0;  // a silent voice only moves on
    for (std::size_t frame = 0; frame < audible; ++frame) {
        // Each frame's place is computed from the start, as AdvanceVoice does, so no error accumulates.
        double position = playing.position + static_cast<double>(frame) * voice.step;
        if (position >= static_cast<double>(length)) {
            if (!voice.loop) {
                break;
            }
            position = std::fmod(position, static_cast<double>(length));
        }
        for (int channel = 0; channel < kMixChannels; ++channel) {
            out[frame * kMixChannels + static_cast<std::size_t>(channel)] +=
                SampleAt(*voice.samples, position, channel, voice.loop) * voice.gain;
        }
    }
    // Runs for silent voices too, so a muted voice comes back in at the right place.
    const std::optional<double> advanced =
        AdvanceVoice(playing.position, voice.step, static_cast<std::int64_t>(frames), length, voice.loop);
    playing.ended = !advanced;
    playing.position = advanced.value_or(0.0);
}

}  // namespace engine
