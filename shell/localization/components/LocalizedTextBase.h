#pragma once

#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/text/TextLayout.h"
#include "shell/localization/FormatParameter.h"
#include "shell/localization/ILocalizedComponent.h"
#include "shell/localization/LanguageDirection.h"

namespace Lexmere {

// What every localized text component shares, whatever its text object: the key and format arguments,
// the refresh, and the subscription to the language change. The component subscribes when it is enabled
// and stays subscribed until it is destroyed, so a disabled text is refreshed too and shows the right
// language when it is enabled again.
class LocalizedTextBase : public engine::Behaviour, public ILocalizedComponent {
public:
    [[nodiscard]] const std::string& Key() const noexcept { return key; }
    // Stores the key and refreshes at once.
    void SetKey(std::string newKey);
    [[nodiscard]] const std::vector<FormatParameter>& Parameters() const noexcept { return parameters; }
    void SetParameters(std::vector<FormatParameter> values) { parameters = std::move(values); }
    // Appends a format argument (an integer, a real or a text) and refreshes at once.
    void AddParameter(const FormatParameter& value);
    // Empties the arguments; the text keeps showing them until the next refresh.
    void ClearParameters() { parameters.clear(); }
    [[nodiscard]] bool MaintainTextAlignment() const noexcept { return maintainTextAlignment; }
    void SetMaintainTextAlignment(bool maintain) noexcept { maintainTextAlignment = maintain; }

    // The key's text in the selected language (formatted with the arguments when there are any), given to
    // the text object; then left and right alignments follow the language's direction unless kept.
    void OnLocalize() override;

    [[nodiscard]] static bool IsAlignmentLeft(engine::TextAlignment alignment) noexcept;
    [[nodiscard]] static bool IsAlignmentRight(engine::TextAlignment alignment) noexcept;
    // A left alignment under right-to-left, a right one under left-to-right.
    [[nodiscard]] static bool IsOppositeDirection(engine::TextAlignment alignment,
                                                  LanguageDirection direction) noexcept;
    // The alignment mirrored to the direction's side when it is on the opposite one.
    [[nodiscard]] static engine::TextAlignment AlignmentFor(engine::TextAlignment alignment,
                                                            LanguageDirection direction) noexcept;

protected:
    LocalizedTextBase() = default;

    void OnEnable() override;
    void OnDestroy() override;

    // Hands the text to the text object; false when there is none, which skips the alignment too.
    virtual bool ShowText(const std::string& value, bool fallbackText) = 0;
    virtual void AlignText(LanguageDirection direction) = 0;

private:
    bool maintainTextAlignment = false;
    std::string key;
    std::vector<FormatParameter> parameters;
};

}  // namespace Lexmere
