/*
 * Prepares a UI text in a fixed sequence: wrap the string in effect tags, match the animation
 * components to the effects, settle the material index, apply the font and finally set the string.
 * The wrapping and the component update read the same flags and custom list, so tags and animator
 * agree. MaterialId is the one setting that a refresh may change.
 */
#include "shell/localization/components/LocalizedTextMeshProUGUI.h"

#include <algorithm>
#include <array>

#include "platform/engine/core/Destroy.h"
#include "platform/engine/render/Material.h"
#include "platform/textanim/EffectTags.h"
#include "platform/textanim/TextAnimator.h"
#include "platform/textanim/TextAnimatorPlayer.h"
#include "shell/localization/FontMaterialPack.h"
#include "shell/localization/components/FontSets.h"

namespace Lexmere {
namespace {

// The effect flags in field order, which is the order of the package's tags.
constexpr std::array<bool LocalizedTextMeshProUGUI::*, textanim::kBuiltInEffects.size()> kEffectFlags{
    &LocalizedTextMeshProUGUI::pendulumBool, &LocalizedTextMeshProUGUI::dangleBool,
    &LocalizedTextMeshProUGUI::fadeBool,     &LocalizedTextMeshProUGUI::rainbowBool,
    &LocalizedTextMeshProUGUI::rotationBool, &LocalizedTextMeshProUGUI::bounceBool,
    &LocalizedTextMeshProUGUI::slideBool,    &LocalizedTextMeshProUGUI::swingBool,
    &LocalizedTextMeshProUGUI::waveBool,     &LocalizedTextMeshProUGUI::increaseBool,
    &LocalizedTextMeshProUGUI::shakeBool,    &LocalizedTextMeshProUGUI::wiggleBool};

std::string Wrap(std::string_view tag, const std::string& value) {
    std::string wrapped;
    // The 5 counts the brackets and the slash: a four-letter tag around a two-letter value takes 2
    // + 8 + 5 = 15 characters.
    wrapped.reserve(value.size() + 2 * tag.size() + 5);
    wrapped.append("<").append(tag).append(">").append(value).append("</").append(tag).append(">");
    return wrapped;
}

// The component of that type on the object that is not on its way out; none when there is none.
template <class T>
T* LiveComponent(const engine::GameObject& object) {
    // A component marked for destruction can still be listed on its object. Skipping it lets
    // EnsureComponent add a new one when effects are switched off and on again before the old one
    // is gone.
    for (T* component : object.GetComponents<T>()) {
        if (!component->IsBeingDestroyed()) {
            return component;
        }
    }
    return nullptr;
}

template <class T>
T& EnsureComponent(engine::GameObject& object) {
    T* component = LiveComponent<T>(object);
    return component != nullptr ? *component : object.AddComponent<T>();
}

template <class T>
void RemoveComponent(const engine::GameObject& object) {
    if (T* component = LiveComponent<T>(object)) {
        engine::Destroy(*component);
    }
}

}  // namespace

void LocalizedTextMeshProUGUI::SetText(engine::Text& textObject, const std::string& value,
                                       bool fallbackText) {
    const std::string tagged = WrapInEffectTags(value);
    UpdateAnimation(textObject.GetGameObject());
    // This has to come before ApplyFontSet, which can replace the very material whose name is
    // read. An index that is found is stored and used from then on; while it stays -1, the next
    // refresh looks again.
    if (fontApply && MaterialId == -1) {
        MaterialId = MaterialIdOf(textObject);
    }
    if (fontApply) {
        ApplyFontSet(textObject, FontSet::For(fallbackText), MaterialId);
    } else {
        textObject.Refresh();
    }
    if (textApply) {
        textObject.SetText(tagged);
    }
}

std::string LocalizedTextMeshProUGUI::WrapInEffectTags(const std::string& value) const {
    std::string tagged = value;
    for (std::size_t effect = 0; effect < kEffectFlags.size(); ++effect) {
        if (this->*kEffectFlags[effect]) {
            tagged = Wrap(textanim::kBuiltInEffects[effect], tagged);
        }
    }
    // Custom tags go outside the built-in ones, and the last entry of the list becomes the
    // outermost tag.
    for (const std::string& custom : customTextEffects) {
        tagged = Wrap(custom, tagged);
    }
    return tagged;
}

bool LocalizedTextMeshProUGUI::HasEffects() const {
    return !customTextEffects.empty() ||
           std::any_of(kEffectFlags.begin(), kEffectFlags.end(), [this](auto flag) { return this->*flag; });
}

void LocalizedTextMeshProUGUI::UpdateAnimation(engine::GameObject& textObject) const {
    if (!HasEffects()) {
        // The player is removed before the animator, the reverse of the order in which the two are
        // added below.
        RemoveComponent<textanim::TextAnimatorPlayer>(textObject);
        RemoveComponent<textanim::TextAnimator>(textObject);
        return;
    }
    EnsureComponent<textanim::TextAnimator>(textObject).SetCustomEffects(customTextEffects);
    EnsureComponent<textanim::TextAnimatorPlayer>(textObject);
}

std::int32_t LocalizedTextMeshProUGUI::MaterialIdOf(const engine::Text& textObject) {
    const engine::Material* material = textObject.GetMaterial().get();
    // The index is looked up in the fallback pack but also used on the current language's pack, so
    // both packs must list their looks in the same order.
    const FontMaterialPack* fallbackPack = FontSet::Fallback().materials;
    if (material == nullptr || fallbackPack == nullptr) {
        return -1;
    }
    const std::string& name = material->Name();
    const std::size_t space = name.find(' ');
    if (space == std::string::npos) {
        return -1;
    }
    // "Relay Outline Bold" has its spaces at 5 and 13, so 13 - 5 - 1 = 7 characters give
    // "Outline". With two words wordEnd is npos, and substr cuts the huge length at the end of the
    // name.
    const std::size_t wordEnd = name.find(' ', space + 1);
    return fallbackPack->GetMaterialIndex(std::string_view(name).substr(space + 1, wordEnd - space - 1));
}

}  // namespace Lexmere
