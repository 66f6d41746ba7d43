#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/ui/TextGlyphEffect.h"

namespace textanim {

// Animates the UI text on its object by the effect tags in its text: the tags (the built-in ones and
// any custom ones) are not drawn, and the glyphs inside <wave>, <bounce> and <shake> move with the
// animation's time; inside the other tags they stand still. A TextAnimatorPlayer beside it advances the
// time. Effects nest: a glyph inside two moving tags takes both motions.
class TextAnimator final : public engine::Behaviour, public engine::TextGlyphEffect {
public:
    TextAnimator();

    // Tag names besides the built-in ones that this text's effects use; they are kept out of the text.
    void SetCustomEffects(const std::vector<std::string>& names);
    [[nodiscard]] float AnimationTime() const noexcept { return time_; }
    void Advance(float seconds) noexcept { time_ += seconds; }

    [[nodiscard]] std::span<const std::string> EffectTags() const override { return tags_; }
    // Still while the animator is disabled (or being removed).
    void MoveGlyphs(std::vector<engine::PlacedGlyph>& glyphs) const override;

private:
    [[nodiscard]] float FontSize(const std::vector<engine::PlacedGlyph>& glyphs) const;

    std::vector<std::string> tags_;
    float time_ = 0.0f;
};

}  // namespace textanim
