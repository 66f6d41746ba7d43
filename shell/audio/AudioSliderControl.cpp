/*
 * Links a slider to the volume of one audio track and to the player preferences. Start attaches
 * the listener, puts the stored level on the slider and applies it once by hand; later changes
 * take the same path through OnValueChanged to the track and the icon.
 */
#include "shell/audio/AudioSliderControl.h"

#include <fmt/format.h>

#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "shell/audio/AudioManagerLookup.h"
#include "shell/audio/TrackLevel.h"

namespace Quillmoss::AudioManagement {

using engine::PlayerPrefs;

void AudioSliderControl::Start() {
    _slider = GetComponent<engine::Slider>();
    if (!_slider) {
        engine::Debug::LogError(
            fmt::format("AudioSliderControl on '{}' finds no slider on its object", GetGameObject().Name()));
        return;
    }
    _slider->OnValueChanged().AddListener(this, &AudioSliderControl::OnValueChanged);
    const std::string_view channel = TrackName(_audioChannel);
    if (PlayerPrefs::HasKey(channel)) {
        // The listener is already attached, so the value is set without notice; otherwise the
        // level would be applied here and again at the end of Start.
        _slider->SetValueWithoutNotify(PlayerPrefs::GetFloat(channel));
    } else {
        _slider->SetValueWithoutNotify(1.0f);
        PlayerPrefs::SetFloat(channel, 1.0f);
        engine::Debug::Log(fmt::format("The value: {}", _slider->Value()));
    }
    OnValueChanged(_slider->Value());
}

void AudioSliderControl::OnValueChanged(float value) {
    if (auto* audio = FindToolAudioManager()) {
        // The slider's 0 to 1 becomes decibels along a line from -55 to 0: 0.5 gives -27.5.
        audio->SetVolumeLevelForTrack(_audioChannel, LevelToDecibels(value), 0.0f);
    }
    UpdateIcon(value);
}

void AudioSliderControl::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    if (_slider) {
        PlayerPrefs::SetFloat(TrackName(_audioChannel), _slider->Value());
    }
}

void AudioSliderControl::UpdateIcon(float value) {
    if (statusImage && onSprite && offSprite) {
        statusImage->SetSprite(value != 0.0f ? onSprite : offSprite);
    }
}

}  // namespace Quillmoss::AudioManagement
