#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/GameObject.h"
#include "shell/popups/NavigationItem.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/popups/PopupSounds.h"
#include "tests/support/EngineHarness.h"

namespace popups_test {

namespace popups = Quillmoss::CentrilizedManager;

class RecordedSounds final : public popups::PopupSounds {
public:
    void Play(std::string_view soundName) override { played.emplace_back(soundName); }
    std::vector<std::string> played;
};

// A main canvas with the popup controller under it, the game's popup prefabs, and "Popups/Plain": a popup
// without an animator.
class PopupTest : public ::testing::Test {
protected:
    static constexpr double kAnimation = 0.25;

    PopupTest();

    // A popup of the scene in the controller's cache, as the designers list them.
    template <class T>
    T& AddScenePopup(const std::string& name) {
        auto& object = engine::GameObject::Create(name, &controller->GetTransform());
        AddLook(object);
        auto& popup = object.AddComponent<T>();
        object.SetActive(false);
        controller->AddCachedPopup(&popup);
        return popup;
    }
    // Frames until every animation started now has ended.
    void FinishAnimations() { harness.StepSeconds(kAnimation + 0.05); }
    static void AddLook(engine::GameObject& object);
    [[nodiscard]] static std::string StateOf(const popups::NavigationItem& popup);
    [[nodiscard]] static bool Visible(const popups::NavigationItem& popup);
    [[nodiscard]] static bool Interactable(const popups::NavigationItem& popup);

    EngineHarness harness;
    popups::PopupNavigationController* controller = nullptr;
};

}  // namespace popups_test
