#pragma once

#include <string>
#include <string_view>

#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/controls/Selectable.h"
#include "platform/engine/ui/controls/UiEvent.h"

namespace engine {

class Graphic;
class Text;

// A one-line text field. A press selects it in the event system, which starts editing; while editing it
// appends the frame's typed text (see Input::InputString), Backspace removes the last character and Return
// ends the edit, as does a press elsewhere. Characters its content type refuses (an integer takes digits
// and a leading minus, a decimal also one "."), and any past the character limit (0 for none), are
// dropped, whether typed or set from code. Its change listeners run whenever the text changes (not for
// SetTextWithoutNotify); its end-edit listeners when an edit ends. The text component shows the text, the
// placeholder shows while it is empty.
class InputField final : public Selectable, public ISelectHandler, public IDeselectHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber };
    using TextEvent = UiEvent<const std::string&>;

    [[nodiscard]] const std::string& GetText() const noexcept { return text_; }
    void SetText(std::string_view text) { Set(text, true); }
    void SetTextWithoutNotify(std::string_view text) { Set(text, false); }
    [[nodiscard]] int CharacterLimit() const noexcept { return characterLimit_; }
    void SetCharacterLimit(int limit);
    [[nodiscard]] ContentType GetContentType() const noexcept { return contentType_; }
    void SetContentType(ContentType type);
    [[nodiscard]] TextEvent& OnValueChanged() noexcept { return onValueChanged_; }
    [[nodiscard]] TextEvent& OnEndEdit() noexcept { return onEndEdit_; }

    [[nodiscard]] Text* TextComponent() const noexcept { return textComponent_.Get(); }
    void SetTextComponent(Text* text);
    [[nodiscard]] Graphic* Placeholder() const noexcept { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* placeholder);

    [[nodiscard]] bool IsFocused() const noexcept { return focused_; }
    // Starts or ends editing from code (through the event system's selection when there is one).
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    void OnDisable() override;
    void Update() override;

private:
    void Set(std::string_view text, bool notify);
    // `text` with the refused characters of `added` left out, appended.
    [[nodiscard]] std::string Accepting(std::string text, std::string_view added) const;
    [[nodiscard]] bool Accepts(const std::string& text, std::string_view character) const;
    void Show() const;
    void EndEdit();

    TextEvent onValueChanged_;
    TextEvent onEndEdit_;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    std::string text_;
    ContentType contentType_ = ContentType::Standard;
    int characterLimit_ = 0;
    int focusFrame_ = -1;
    bool focused_ = false;
};

}  // namespace engine
