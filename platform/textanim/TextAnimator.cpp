/*
 * Keeps the list of effect tags and a running time, and shifts marked glyphs by the motions of
 * GlyphMotion. A tag's index in the list is its bit number in a glyph's marks, which ties the tag
 * order to the motion table.
 */
#include "platform/textanim/TextAnimator.h"

#include "platform/engine/ui/Text.h"
#include "platform/textanim/EffectTags.h"
#include "platform/textanim/GlyphMotion.h"

namespace textanim {
namespace {

using Motion = engine::Vector2 (*)(int position, float time, float size);

struct MovingEffect {
    std::size_t tag;
    Motion motion;
};

constexpr MovingEffect kMovingEffects[] = {
    {EffectIndex("bounce"), &BounceOffset},
    {EffectIndex("wave"), &WaveOffset},
    {EffectIndex("shake"), &ShakeOffset},
};

}  // namespace

TextAnimator::TextAnimator() : tags_(kBuiltInEffects.begin(), kBuiltInEffects.end()) {}

void TextAnimator::SetCustomEffects(const std::vector<std::string>& names) {
    // Starting again from the built-in tags replaces the custom names of an earlier call and keeps
    // the built-in indexes that kMovingEffects relies on.
    tags_.assign(kBuiltInEffects.begin(), kBuiltInEffects.end());
    tags_.insert(tags_.end(), names.begin(), names.end());
}

float TextAnimator::FontSize(const std::vector<engine::PlacedGlyph>& glyphs) const {
    if (const auto* text = GetComponent<engine::Text>()) {
        return text->FontSize();
    }
    // Without a Text component the first glyph's height stands in for the font size.
    return glyphs.empty() ? 0.0f : glyphs.front().rect.height;
}

void TextAnimator::MoveGlyphs(std::vector<engine::PlacedGlyph>& glyphs) const {
    if (!IsActiveAndEnabled()) {
        return;
    }
    const float size = FontSize(glyphs);
    for (engine::PlacedGlyph& glyph : glyphs) {
        for (const MovingEffect& effect : kMovingEffects) {
            // "wave" is at index 8, so it tests bit 8 (256).
            if ((glyph.marks & (std::uint32_t{1} << effect.tag)) != 0) {
                const engine::Vector2 offset = effect.motion(glyph.position, time_, size);
                glyph.rect.x += offset.x;
                glyph.rect.y += offset.y;
            }
        }
    }
}

}  // namespace textanim
