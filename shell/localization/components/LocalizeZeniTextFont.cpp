/*
 * Applies the current font set to the referenced text; an unset reference is skipped.
 */
#include "shell/localization/components/LocalizeZeniTextFont.h"

#include "shell/localization/components/FontSets.h"

void LocalizeZeniTextFont::SetFont() {
    if (engine::Text* target = text.Get()) {
        Lexmere::ApplyFontSet(*target, Lexmere::FontSet::Current(), MaterialId);
    }
}
