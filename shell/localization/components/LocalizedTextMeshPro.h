#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/render/TextMesh.h"
#include "shell/localization/components/LocalizedTextComponent.h"

namespace Lexmere {

// A localized world-space text. With fontApply it takes the selected language's font and the look at
// MaterialId (always the current set, even for a fallback text); with textApply it takes the text.
class LocalizedTextMeshPro final : public LocalizedTextComponent<engine::TextMesh> {
public:
    std::int32_t MaterialId = 0;
    bool textApply = true;
    bool fontApply = true;

protected:
    void SetText(engine::TextMesh& textObject, const std::string& value, bool fallbackText) override;
};

}  // namespace Lexmere
