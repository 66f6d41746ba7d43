/*
 * Drives a button, toggle, slider, dropdown and input field through simulated pointer and keyboard
 * input, then checks their values and the events they raise. Each test builds a fresh
 * UiEventScene, adds a control to a picture or box on its canvas, and records callbacks in a
 * counter or a list. Input goes through the scene's harness and takes effect when frames are
 * stepped, so a state that exists only during a press is checked between the step after the press
 * and the release. Expected lists hold the complete sequence of callbacks, so an extra event fails
 * a test just as a lost one does.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/controls/Button.h"
#include "platform/engine/ui/controls/Dropdown.h"
#include "platform/engine/ui/controls/InputField.h"
#include "platform/engine/ui/controls/Slider.h"
#include "platform/engine/ui/controls/Toggle.h"
#include "tests/engine/ui/UiEventScene.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(Button, ClicksOnlyWhileItAndItsGroupsAreInteractableAndTintsItsStates) {
    UiEventScene scene;
    engine::Image& picture = scene.Picture("Play", {540.0f, 960.0f}, {300.0f, 100.0f});
    picture.SetColor(engine::Color::red);
    auto& button = picture.GetGameObject().AddComponent<engine::Button>();
    int clicks = 0;
    button.OnClick().AddListener([&clicks] { ++clicks; });
    // The expected tints come from the button's own colour block, so the test does not depend on
    // particular default colours.
    const engine::Selectable::ColorBlock colors = button.Colors();

    // The press is held over a frame here instead of using Tap, which would finish the release
    // before the pressed tint could be checked.
    scene.harness.PointerDown({540.0f, 960.0f});
    scene.harness.StepFrames(1);
    EXPECT_EQ(picture.StateTint(), colors.pressedColor);
    EXPECT_EQ(picture.GetColor(), engine::Color::red);  // the authored colour stays
    scene.harness.PointerUp({540.0f, 960.0f});
    scene.harness.StepFrames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(picture.StateTint(), colors.normalColor);

    // The button's own flag changes the tint at once, with no frame stepped before the check.
    button.SetInteractable(false);
    EXPECT_EQ(picture.StateTint(), colors.disabledColor);
    scene.Tap({540.0f, 960.0f});
    button.SetInteractable(true);
    // The group sits on the canvas, above the button. The button's own flag is true again by now,
    // so only the ancestor's group can be what refuses this tap.
    auto& group = scene.canvas->GetGameObject().AddComponent<engine::CanvasGroup>();
    group.SetInteractable(false);
    scene.Tap({540.0f, 960.0f});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(picture.StateTint(), colors.disabledColor);  // followed in the frame's update

    group.SetInteractable(true);
    // With the group interactable again, the count stays at 1 because the listener is gone.
    button.OnClick().RemoveAllListeners();
    scene.Tap({540.0f, 960.0f});
    EXPECT_EQ(clicks, 1);
}

TEST(ValueEvents, FireForCodeAndPointerButNotSilentSetsOrUnchangedValues) {
    UiEventScene scene;
    // All three controls write to one log, so the check covers the order across them as well as
    // each control's own events.
    std::vector<std::string> log;
    auto& toggle = scene.Picture("Toggle", {300.0f, 300.0f}, {100.0f, 100.0f})
                       .GetGameObject()
                       .AddComponent<engine::Toggle>();
    toggle.OnValueChanged().AddListener([&log](bool on) { log.push_back(on ? "on" : "off"); });
    auto& slider = scene.Picture("Slider", {540.0f, 960.0f}, {500.0f, 50.0f})
                       .GetGameObject()
                       .AddComponent<engine::Slider>();
    // The range, rounding and dropdown options are set before the listeners are attached, so the
    // setup cannot add entries to the log.
    slider.SetMinValue(0.0f);
    slider.SetMaxValue(65.0f);
    slider.SetWholeNumbers(true);
    slider.OnValueChanged().AddListener(
        [&log](float value) { log.push_back(std::to_string(static_cast<int>(value))); });
    auto& dropdown = scene.Picture("Dropdown", {540.0f, 1500.0f}, {400.0f, 100.0f})
                         .GetGameObject()
                         .AddComponent<engine::Dropdown>();
    dropdown.AddOptions({"English", "Français", "Deutsch"});
    dropdown.OnValueChanged().AddListener(
        [&log](int value) { log.push_back("option " + std::to_string(value)); });

    toggle.SetIsOn(false);
    toggle.SetIsOn(false);
    // This silent set must still store the value: the tap then flips the toggle from on to off and
    // logs a second "off". Had the toggle stayed off, the tap would have logged "on".
    toggle.SetIsOnWithoutNotify(true);
    scene.Tap({300.0f, 300.0f});
    // 10.4 rounds to 10 and is logged, then 10.0 changes nothing. The silent 30 is not logged, and
    // 100 is cut to the maximum of 65, which differs from 30 and so is logged.
    slider.SetValue(10.4f);
    slider.SetValue(10.0f);  // rounds to the value it has
    slider.SetValueWithoutNotify(30.0f);
    slider.SetValue(100.0f);  // clamped
    // The first option is already selected, so choosing 0 raises nothing.
    dropdown.SetValue(0);
    dropdown.SetValue(2);
    dropdown.SetValue(7);  // clamped to the last: unchanged
    dropdown.SetValueWithoutNotify(1);
    EXPECT_THAT(log, ElementsAre("off", "off", "10", "65", "option 2"));
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(slider.Value(), 65.0f);
    // The value is 1 although the last logged option is 2: the silent set stored it without an
    // event.
    EXPECT_EQ(dropdown.Value(), 1);
}

// Hears the slider's release beside it, as a volume control stores its level.
struct ReleaseListener final : engine::Behaviour, engine::IPointerUpHandler {
    void OnPointerUp(engine::PointerEventData& /*eventData*/) override { ++releases; }
    // Read directly by the test, which expects one more for each completed drag.
    int releases = 0;
};

TEST(Slider, FollowsThePressAndDragAlongItsTrackAndItsOwnerHearsTheRelease) {
    UiEventScene scene;
    engine::RectTransform& track = scene.Box("Slider", {540.0f, 960.0f}, {400.0f, 40.0f});
    track.GetGameObject().AddComponent<engine::Image>();
    auto& slider = track.GetGameObject().AddComponent<engine::Slider>();
    // The fill starts with no size of its own. The slider stretches it by moving its anchors, so
    // its right anchor shows the slider's fraction.
    engine::RectTransform& fill =
        UiEventScene::Box(track.GetGameObject(), "Fill", {540.0f, 960.0f}, {0.0f, 0.0f});
    slider.SetFillRect(&fill);
    // The listener shares the slider's object, so a single release has to reach both components.
    auto& owner = track.GetGameObject().AddComponent<ReleaseListener>();
    std::vector<float> values;
    slider.OnValueChanged().AddListener([&values](float value) { values.push_back(value); });

    // From a quarter of the track to its start, and past it.
    scene.Drag({440.0f, 960.0f}, {300.0f, 960.0f}, 1);
    // The track is 400 wide around x 540, so it runs from 340 to 740. The press at 440 gives (440
    // - 340) / 400 = 0.25, and the move to 300 lies before the start and is held at 0.
    ASSERT_EQ(values.size(), 2U);
    EXPECT_FLOAT_EQ(values[0], 0.25f);
    EXPECT_FLOAT_EQ(values[1], 0.0f);
    EXPECT_EQ(owner.releases, 1);
    scene.Drag({640.0f, 960.0f}, {740.0f, 960.0f}, 1);
    EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
    EXPECT_EQ(fill.AnchorMax().x, 1.0f);
    EXPECT_EQ(owner.releases, 2);
}

TEST(InputField, TakesTypedTextWithinItsTypeAndLimitAndEndsTheEditOnReturnOrAPressElsewhere) {
    UiEventScene scene;
    auto& field = scene.Picture("Code", {540.0f, 960.0f}, {400.0f, 100.0f})
                      .GetGameObject()
                      .AddComponent<engine::InputField>();
    engine::Text& label = UiEventScene::Box(field.GetGameObject(), "Text", {540.0f, 960.0f}, {400.0f, 100.0f})
                              .GetGameObject()
                              .AddComponent<engine::Text>();
    // The label covers the whole field, so it is taken out of raycasts and the tap lands on the
    // field's own picture.
    label.SetRaycastTarget(false);
    field.SetTextComponent(&label);
    field.SetContentType(engine::InputField::ContentType::IntegerNumber);
    field.SetCharacterLimit(4);
    std::vector<std::string> changes;
    std::vector<std::string> ends;
    field.OnValueChanged().AddListener([&changes](const std::string& text) { changes.push_back(text); });
    field.OnEndEdit().AddListener([&ends](const std::string& text) { ends.push_back(text); });
    engine::InputState& input = scene.harness.Engine().GetInput();

    input.FeedText("9");  // typed before the field was chosen
    scene.Tap({540.0f, 960.0f});
    EXPECT_TRUE(field.IsFocused());
    // The leading minus and 1, 2, 3 are kept, while the letter and the second minus are refused.
    // That makes four characters, the limit, so 4 and 5 are dropped. The whole batch raises one
    // change event.
    input.FeedText("-12a3-45");
    scene.harness.StepFrames(1);
    EXPECT_EQ(field.GetText(), "-123");
    // Backspace gets a frame of its own, so its change to "-12" is made before Return ends the
    // edit with that text.
    scene.harness.PressKey(engine::KeyCode::Backspace);
    scene.harness.StepFrames(1);
    scene.harness.ReleaseKey(engine::KeyCode::Backspace);
    scene.harness.PressKey(engine::KeyCode::Return);
    scene.harness.StepFrames(1);
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(label.GetText(), "-12");
    EXPECT_THAT(changes, ElementsAre("-123", "-12"));
    EXPECT_THAT(ends, ElementsAre("-12"));

    scene.Tap({540.0f, 960.0f});
    scene.Tap({100.0f, 100.0f});
    // The second edit typed nothing, yet leaving it still reports the text.
    EXPECT_THAT(ends, ElementsAre("-12", "-12"));
    // The limit counts accepted characters: the x is dropped first, leaving 1234. Cutting to four
    // before filtering would have left 123.
    field.SetText("12x34567");
    EXPECT_EQ(field.GetText(), "1234");
    field.SetContentType(engine::InputField::ContentType::DecimalNumber);
    // A limit of 0 means no limit. With the earlier 4 the text would stop at "-1.5"; now only the
    // second decimal point is refused.
    field.SetCharacterLimit(0);
    field.SetText("-1.5.2");
    EXPECT_EQ(field.GetText(), "-1.52");
}

TEST(Dropdown, ATapOpensTheListAndAnItemChoosesItsOptionWhileTheBlockerCloses) {
    UiEventScene scene;
    auto& dropdown = scene.Picture("Language", {540.0f, 960.0f}, {400.0f, 100.0f})
                         .GetGameObject()
                         .AddComponent<engine::Dropdown>();
    engine::Text& caption =
        UiEventScene::Box(dropdown.GetGameObject(), "Label", {540.0f, 960.0f}, {400.0f, 100.0f})
            .GetGameObject()
            .AddComponent<engine::Text>();
    caption.SetRaycastTarget(false);
    dropdown.SetCaptionText(&caption);
    dropdown.AddOptions({"English", "Français", "Deutsch"});
    std::vector<int> chosen;
    dropdown.OnValueChanged().AddListener([&chosen](int value) { chosen.push_back(value); });
    // The caption shows the first option as soon as options are added, before any choice or frame.
    EXPECT_EQ(caption.GetText(), "English");

    scene.Tap({540.0f, 960.0f});
    ASSERT_TRUE(dropdown.IsExpanded());
    // Both checks are fatal because the next tap aims at an item that exists only while the list
    // is open.
    ASSERT_EQ(dropdown.ListItems().size(), 3U);
    // The dropdown's lower edge is at 960 - 50 = 910. Items are 100 high, so two of them and half
    // of the third lead down to y 660.
    scene.Tap({540.0f, 910.0f - 100.0f * 2.0f - 50.0f});  // the third item, below the dropdown
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_THAT(chosen, ElementsAre(2));
    EXPECT_EQ(caption.GetText(), "Deutsch");

    scene.Tap({540.0f, 960.0f});
    scene.Tap({540.0f, 910.0f - 100.0f * 2.0f - 50.0f});  // the current option again
    scene.Tap({540.0f, 960.0f});
    scene.Tap({100.0f, 1800.0f});  // the blocker
    EXPECT_FALSE(dropdown.IsExpanded());
    // Still one entry: neither picking the current option again nor closing through the blocker
    // counts as a change.
    EXPECT_THAT(chosen, ElementsAre(2));
}

}  // namespace
