/*
 * Edits a single line of text while the field has focus. Both typed text and text passed to Set
 * are filtered one character at a time by Accepting, and Show then copies the result to the label
 * and toggles the placeholder. Focus follows the event system's selection: selecting or pressing
 * the field starts an edit, and losing the selection, pressing Return or being disabled ends it.
 * EndEdit is the one place that clears the focus and raises the end event.
 */
#include "platform/engine/ui/controls/InputField.h"

#include "platform/engine/input/Input.h"
#include "platform/engine/time/Time.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/events/EventSystem.h"
#include "platform/engine/ui/events/PointerEventData.h"
#include "platform/sys/detail/Text.h"

namespace engine {
namespace {

bool IsDigit(std::string_view character) {
    return character.size() == 1 && character[0] >= '0' && character[0] <= '9';
}

// Drops the last UTF-8 character.
void PopCharacter(std::string& text) {
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.back());
        text.pop_back();
        // Bytes of the form 10xxxxxx continue a character, so removal goes on until its lead byte
        // is gone: for C3 A9, both bytes go.
        if ((byte & 0xC0U) != 0x80U) {
            return;
        }
    }
}

}  // namespace

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    // Filters the present text again under the new rule: a limit of 3 cuts "12345" to "123" and
    // notifies. A limit of 0 means none.
    Set(text_, true);
}

void InputField::SetContentType(ContentType type) {
    contentType_ = type;
    Set(text_, true);
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    Show();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    Show();
}

bool InputField::Accepts(const std::string& text, std::string_view character) const {
    if (character.empty() || static_cast<unsigned char>(character[0]) < 0x20U) {
        return false;  // control characters (a pasted line break) never enter a one-line field
    }
    // Counts code points rather than bytes, so an accented letter stored in two bytes uses up one
    // place.
    if (characterLimit_ > 0 &&
        sys::detail::CodePointCount(text) >= static_cast<std::size_t>(characterLimit_)) {
        return false;
    }
    switch (contentType_) {
        case ContentType::Standard:
            return true;
        case ContentType::IntegerNumber:
            return IsDigit(character) || (character == "-" && text.empty());
        // The text accepted so far decides: "-1.5.2" becomes "-1.52", since the second point is
        // refused and the digits after it still enter.
        case ContentType::DecimalNumber:
            return IsDigit(character) || (character == "-" && text.empty()) ||
                   (character == "." && text.find('.') == std::string::npos);
    }
    return false;
}

std::string InputField::Accepting(std::string text, std::string_view added) const {
    for (std::size_t at = 0; at < added.size();) {
        // A sequence cut off at the end of the input is taken as the bytes that remain.
        const std::size_t length = std::min(sys::detail::Utf8SequenceLength(added[at]), added.size() - at);
        const std::string_view character = added.substr(at, length);
        if (Accepts(text, character)) {
            text += character;
        }
        at += length;
    }
    return text;
}

void InputField::Set(std::string_view text, bool notify) {
    std::string accepted = Accepting({}, text);
    if (accepted == text_) {
        return;
    }
    text_ = std::move(accepted);
    Show();
    if (notify) {
        onValueChanged_.Invoke(text_);
    }
}

void InputField::Show() const {
    if (Text* label = textComponent_.Get()) {
        label->SetText(text_);
    }
    if (Graphic* placeholder = placeholder_.Get()) {
        placeholder->SetEnabled(text_.empty());
    }
}

void InputField::ActivateInputField() {
    // OnSelect also leads here, so the check avoids starting a second selection while one is under
    // way.
    if (EventSystem* events = EventSystem::Current(); events != nullptr && !events->AlreadySelecting()) {
        events->SetSelectedGameObject(&GetGameObject());
    }
    // An edit already running keeps its start frame, so activating again does not discard that
    // frame's typing.
    if (!focused_ && IsInteractable()) {
        focused_ = true;
        focusFrame_ = Time::FrameCount();
    }
}

void InputField::DeactivateInputField() {
    EventSystem* events = EventSystem::Current();
    if (events != nullptr && events->CurrentSelectedGameObject() == &GetGameObject() &&
        !events->AlreadySelecting()) {
        events->SetSelectedGameObject(nullptr);
    }
    // Clearing the selection may already have ended the edit through OnDeselect; EndEdit then
    // returns early and the listeners run once.
    EndEdit();
}

void InputField::EndEdit() {
    if (!focused_) {
        return;
    }
    // Cleared before the listeners run, so one that deactivates the field does not raise the event
    // again.
    focused_ = false;
    onEndEdit_.Invoke(text_);
}

void InputField::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsPrimary(eventData) && IsInteractable()) {
        ActivateInputField();
    }
}

void InputField::OnSelect(BaseEventData& /*eventData*/) {
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& /*eventData*/) {
    EndEdit();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::Update() {
    Selectable::Update();
    // Text typed before the press that began the edit belongs to no field.
    if (!focused_ || focusFrame_ == Time::FrameCount()) {
        return;
    }
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    // Accepts drops control characters from the typed string, so Backspace and Return are read as
    // keys below.
    std::string edited = Accepting(text_, Input::InputString());
    if (Input::GetKeyDown(KeyCode::Backspace)) {
        PopCharacter(edited);
    }
    if (edited != text_) {
        text_ = std::move(edited);
        Show();
        onValueChanged_.Invoke(text_);
    }
    // Handled after the typed text, so the end listeners receive characters entered in the same
    // frame.
    if (Input::GetKeyDown(KeyCode::Return)) {
        DeactivateInputField();
    }
}

}  // namespace engine
