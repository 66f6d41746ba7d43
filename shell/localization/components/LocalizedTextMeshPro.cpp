/*
 * Puts the current font set and then the string on a world text, each under its own switch; with
 * both off, the base may still align it.
 */
#include "shell/localization/components/LocalizedTextMeshPro.h"

#include "shell/localization/components/FontSets.h"

namespace Lexmere {

void LocalizedTextMeshPro::SetText(engine::TextMesh& textObject, const std::string& value,
                                   bool /*fallbackText*/) {
    if (fontApply) {
        ApplyFontSet(textObject, FontSet::Current(), MaterialId);
    }
    if (textApply) {
        textObject.SetText(value);
    }
}

}  // namespace Lexmere
