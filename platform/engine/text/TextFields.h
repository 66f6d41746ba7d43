#pragma once

#include <string>

#include "platform/engine/text/TextLayout.h"

namespace engine {

// What a UI text and a world text both hold: the text, its font asset by name, its size and alignment.
class TextFields {
public:
    [[nodiscard]] const std::string& GetText() const noexcept { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    [[nodiscard]] const std::string& Font() const noexcept { return font_; }
    void SetFont(std::string font) { font_ = std::move(font); }
    [[nodiscard]] float FontSize() const noexcept { return fontSize_; }
    void SetFontSize(float size) noexcept { fontSize_ = size; }
    [[nodiscard]] TextAlignment Alignment() const noexcept { return alignment_; }
    void SetAlignment(TextAlignment alignment) noexcept { alignment_ = alignment; }
    // For code that changes the font asset behind the text; layout follows the text on every draw.
    void Refresh() {}

protected:
    TextFields(float fontSize, TextAlignment alignment) : fontSize_(fontSize), alignment_(alignment) {}
    ~TextFields() = default;
    TextFields(const TextFields&) = default;
    TextFields& operator=(const TextFields&) = default;

private:
    std::string text_;
    std::string font_ = "Relay-Bold SDF";
    float fontSize_;
    TextAlignment alignment_;
};

}  // namespace engine
