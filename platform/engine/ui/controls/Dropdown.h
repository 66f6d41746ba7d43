#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/controls/Selectable.h"
#include "platform/engine/ui/controls/UiEvent.h"

namespace engine {

class Image;
class Sprite;
class Text;

// A choice among options: its caption shows the chosen option's text (and picture); a tap opens a list of
// the options over everything on its canvas, with a blocker behind it that closes the list when tapped.
// Its change listeners run when the value changes, from the list or from code; setting the value it has
// already raises nothing. Values are clamped to the options.
class Dropdown final : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };
    using DropdownEvent = UiEvent<int>;

    [[nodiscard]] const std::vector<OptionData>& Options() const noexcept { return options_; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    [[nodiscard]] int Value() const noexcept { return value_; }
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    [[nodiscard]] DropdownEvent& OnValueChanged() noexcept { return onValueChanged_; }

    [[nodiscard]] Text* CaptionText() const noexcept { return captionText_.Get(); }
    void SetCaptionText(Text* text);
    [[nodiscard]] Image* CaptionImage() const noexcept { return captionImage_.Get(); }
    void SetCaptionImage(Image* image);
    // Shows the chosen option in the caption again.
    void RefreshShownValue();

    // Opens or closes the list of options.
    void Show();
    void Hide();
    [[nodiscard]] bool IsExpanded() const noexcept { return list_.Get() != nullptr; }
    // The list's item objects while it is open, one per option.
    [[nodiscard]] std::vector<GameObject*> ListItems() const;

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    void Set(int value, bool notify);
    void Choose(int value);

    DropdownEvent onValueChanged_;
    std::vector<OptionData> options_;
    Ref<Text> captionText_;
    Ref<Image> captionImage_;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
    int value_ = 0;
};

}  // namespace engine
