/*
 * Drives audio from a render hook on the engine: sources are collected into a snapshot for the
 * mixer, then moved on by the frames of sound the frame lasted. Sources and listeners are held as
 * raw pointers and not owned, so each must be removed before it is destroyed. Playback advances
 * even without a device.
 */
#include "platform/engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/app/Engine.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/audio/AudioSource.h"

namespace engine {
namespace {

// A frame of a round length (1/60 s, 0.1 s) gives its whole number of frames of sound, not one less.
constexpr double kFrameRounding = 1e-6;

}  // namespace

AudioSystem::AudioSystem() : hook_(Engine::Current().AddRenderHook([this] { MixFrame(); })) {}

AudioSystem::~AudioSystem() {
    // The hook captures this, so it must not outlive the system.
    if (Engine* engine = Engine::TryCurrent()) {
        engine->RemoveRenderHook(hook_);
    }
}

bool AudioSystem::Install(std::unique_ptr<AudioDevice> device) {
    // The old device goes first, so two devices do not play the mixer at once; if Open fails, none
    // is installed.
    device_.reset();
    if (device && device->Open(mixer_)) {
        device_ = std::move(device);
        return true;
    }
    return false;
}

void AudioSystem::Add(AudioSource& source) {
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) {
        sources_.push_back(&source);
    }
}

void AudioSystem::Remove(AudioSource& source) noexcept {
    std::erase(sources_, &source);
}

void AudioSystem::Add(AudioListener& listener) {
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end()) {
        listeners_.push_back(&listener);
    }
}

void AudioSystem::Remove(AudioListener& listener) noexcept {
    std::erase(listeners_, &listener);
}

std::int64_t AudioSystem::TakeFrames(double seconds) noexcept {
    owedFrames_ += std::max(seconds, 0.0) * kMixFrequency;
    // The fraction is carried over, so sound does not drift from the clock: at 1/144 s, 306.25
    // frames give 306, 306, 306, then 307.
    const double frames = std::floor(owedFrames_ + kFrameRounding);
    owedFrames_ -= frames;
    return static_cast<std::int64_t>(frames);
}

std::optional<Vector3> AudioSystem::ListenerPosition() const {
    if (listeners_.empty()) {
        return std::nullopt;
    }
    return listeners_.front()->GetTransform().Position();
}

void AudioSystem::MixFrame() {
    const std::int64_t frames = TakeFrames(Engine::Current().GetClock().UnscaledDeltaTime());
    auto snapshot = std::make_shared<MixSnapshot>();
    const std::optional<Vector3> listener = ListenerPosition();
    for (const AudioSource* source : sources_) {
        source->CollectVoices(*snapshot, listener);
    }
    // Published before advancing, so the snapshot holds the positions at which this frame's sound
    // starts.
    mixer_.Publish(std::move(snapshot));
    for (AudioSource* source : sources_) {
        source->Advance(frames);
    }
    if (device_) {
        device_->OnFrame(frames);
    }
}

}  // namespace engine
