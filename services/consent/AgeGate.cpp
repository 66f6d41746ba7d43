/*
 * Turns the slider's position into an age and, on confirmation, stores and reports it. SetAgeText
 * keeps ageInt in step with the slider, and SetAge uses that number without reading the slider
 * again, so it must run after the last move.
 */
#include "services/consent/AgeGate.h"

#include <algorithm>
#include <string>

#include "platform/engine/analytics/Analytics.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/controls/Slider.h"
#include "platform/kits/analytics/Attribution.h"
#include "platform/sys/NumberFormat.h"
#include "services/consent/ConsentKeys.h"

void AgeGate::Start() {
    engine::Analytics::CustomEvent("AgeGate_Show");
}

void AgeGate::SetAgeText() {
    if (const engine::Slider* slider = ageSlider.Get()) {
        // The cast drops the fraction: 17.9 becomes 17.
        ageInt = static_cast<int>(slider->Value());
    }
    if (engine::Text* text = ageTxt.Get()) {
        if (ageInt == kOldestShown) {
            text->SetText("65+");
        } else if (ageInt <= 0) {
            text->SetText("- -");
        } else {
            text->SetText(sys::ToString(ageInt));
        }
    }
    if (engine::GameObject* button = okButton.Get()) {
        // At 0 no age is chosen, so sliding back to 0 hides the button again.
        button->SetActive(ageInt != 0);
    }
}

void AgeGate::SetAge() {
    engine::PlayerPrefs::SetInt(ConsentKeys::PlayerAge, ageInt);
    // The stored age is exact and only the reported one is clamped: 8 is stored as 8 and reported
    // as 12.
    engine::Analytics::CustomEvent(
        "AgeGate_Set", engine::AnalyticsData{{"age", std::clamp(ageInt, kYoungestReported, kOldestShown)}});
    // 15 is forgotten and 16 is not, the same border as CCPA::isMinor. Change both together.
    if (ageInt <= kOldestForgotten) {
        kits::Attribution::ForgetMe();
    }
}
