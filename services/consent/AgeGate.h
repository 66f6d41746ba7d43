#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class GameObject;
class Slider;
class Text;
}  // namespace engine

// The age gate: the player picks an age on the slider and confirms it. The gate does not hide itself; the
// scene's confirm button hides it as well.
class AgeGate : public engine::Behaviour {
public:
    static constexpr int kOldestShown = 65;
    static constexpr int kYoungestReported = 12;
    static constexpr int kOldestForgotten = 15;

    engine::Ref<engine::Text> ageTxt;
    engine::Ref<engine::Slider> ageSlider;
    engine::Ref<engine::GameObject> okButton;
    int ageInt = 0;

    // The slider moved: the age in whole years, "65+" at the top, "- -" for none; confirming needs an age.
    void SetAgeText();
    // Stores the age, reports it (within 12..65) and, for a child, asks the attribution service to forget
    // the device.
    void SetAge();

protected:
    void Start() override;
};
