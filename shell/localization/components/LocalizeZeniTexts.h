#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/render/TextMesh.h"
#include "platform/engine/ui/Text.h"
#include "shell/localization/components/FontSets.h"
#include "shell/localization/components/LocalizedTextComponent.h"

// The plain localized texts: each refresh sets the text and the font of the language the text came
// from (the fallback language's set when the key had no translation), with the look at MaterialId.
template <class T>
class LocalizeZeniTextComponent : public Lexmere::LocalizedTextComponent<T> {
public:
    std::int32_t MaterialId = 0;

protected:
    void SetText(T& textObject, const std::string& value, bool fallbackText) override {
        Lexmere::ApplyFontSet(textObject, Lexmere::FontSet::For(fallbackText), MaterialId);
        textObject.SetText(value);
    }
};

// On a world-space text.
class LocalizeZeniTextMeshPro final : public LocalizeZeniTextComponent<engine::TextMesh> {};
// On a world-space text, as laid out in a mesh.
class LocalizeZeniTextMeshMesh final : public LocalizeZeniTextComponent<engine::TextMesh> {};
// On a UI text.
class LocalizeZeniTextMeshProUGUI final : public LocalizeZeniTextComponent<engine::Text> {};
