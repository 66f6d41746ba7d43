#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/ui/Text.h"
#include "shell/localization/components/LocalizedTextComponent.h"

namespace Lexmere {

// A localized UI text that can carry text-animation effects. The set flags wrap the text in their effect
// tags (each around the result of the one before, in field order, then the custom effects in list
// order), and the text object then carries the animator and player that draw them; with no effect both
// are removed. With fontApply the text takes the font of the language it came from and the look at
// MaterialId; left at -1, MaterialId is first taken from the text's own material ("Relay Outline" picks
// the fallback pack's look whose name holds "Outline"; a one-word name keeps -1, the pack's first look).
class LocalizedTextMeshProUGUI final : public LocalizedTextComponent<engine::Text> {
public:
    std::int32_t MaterialId = -1;
    bool textApply = true;
    bool fontApply = true;
    bool pendulumBool = false;
    bool dangleBool = false;
    bool fadeBool = false;
    bool rainbowBool = false;
    bool rotationBool = false;
    bool bounceBool = false;
    bool slideBool = false;
    bool swingBool = false;
    bool waveBool = false;
    bool increaseBool = false;
    bool shakeBool = false;
    bool wiggleBool = false;
    std::vector<std::string> customTextEffects;

protected:
    void SetText(engine::Text& textObject, const std::string& value, bool fallbackText) override;

private:
    [[nodiscard]] std::string WrapInEffectTags(const std::string& value) const;
    [[nodiscard]] bool HasEffects() const;
    void UpdateAnimation(engine::GameObject& textObject) const;
    [[nodiscard]] static std::int32_t MaterialIdOf(const engine::Text& textObject);
};

}  // namespace Lexmere
