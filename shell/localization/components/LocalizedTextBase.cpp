/*
 * Looks up the key's text, hands it to the derived component through ShowText and then lets
 * AlignText move it to the language's side. SetKey and AddParameter end in this same refresh,
 * while OnEnable and OnDestroy only add and remove the component at the localization object.
 */
#include "shell/localization/components/LocalizedTextBase.h"

#include "shell/localization/Localization.h"

namespace Lexmere {

using engine::TextAlignment;

void LocalizedTextBase::SetKey(std::string newKey) {
    key = std::move(newKey);
    OnLocalize();
}

void LocalizedTextBase::AddParameter(const FormatParameter& value) {
    parameters.push_back(value);
    OnLocalize();
}

void LocalizedTextBase::OnEnable() {
    if (Localization* localization = Localization::Instance()) {
        localization->AddOnLocalizeEvent(*this);
    }
}

void LocalizedTextBase::OnDestroy() {
    if (Localization* localization = Localization::Instance()) {
        localization->RemoveOnLocalizeEvent(*this);
    }
}

void LocalizedTextBase::OnLocalize() {
    bool fallbackText = false;
    const std::string value = parameters.empty() ? Localization::Get(key, fallbackText)
                                                 : Localization::GetFormat(key, fallbackText, parameters);
    // ShowText stands first so that the text is set even when the alignment is kept; its false
    // result means there is nothing to align.
    if (!ShowText(value, fallbackText) || maintainTextAlignment) {
        return;
    }
    if (const Localization* localization = Localization::Instance()) {
        AlignText(localization->SelectedLanguageDirection());
    }
}

bool LocalizedTextBase::IsAlignmentLeft(TextAlignment alignment) noexcept {
    return alignment == TextAlignment::TopLeft || alignment == TextAlignment::Left ||
           alignment == TextAlignment::BottomLeft;
}

bool LocalizedTextBase::IsAlignmentRight(TextAlignment alignment) noexcept {
    return alignment == TextAlignment::TopRight || alignment == TextAlignment::Right ||
           alignment == TextAlignment::BottomRight;
}

bool LocalizedTextBase::IsOppositeDirection(TextAlignment alignment, LanguageDirection direction) noexcept {
    // Every direction other than right-to-left is handled as left-to-right. Centred alignments are
    // in neither group, so they are never opposite.
    return direction == LanguageDirection::RightToLeft ? IsAlignmentLeft(alignment)
                                                       : IsAlignmentRight(alignment);
}

TextAlignment LocalizedTextBase::AlignmentFor(TextAlignment alignment, LanguageDirection direction) noexcept {
    if (!IsOppositeDirection(alignment, direction)) {
        return alignment;
    }
    // Only the six left and right values get here, so the default case is BottomRight. Left under
    // right-to-left becomes Right, and the next refresh in that direction keeps it.
    switch (alignment) {
        case TextAlignment::TopLeft:
            return TextAlignment::TopRight;
        case TextAlignment::Left:
            return TextAlignment::Right;
        case TextAlignment::BottomLeft:
            return TextAlignment::BottomRight;
        case TextAlignment::TopRight:
            return TextAlignment::TopLeft;
        case TextAlignment::Right:
            return TextAlignment::Left;
        default:
            return TextAlignment::BottomLeft;
    }
}

}  // namespace Lexmere
