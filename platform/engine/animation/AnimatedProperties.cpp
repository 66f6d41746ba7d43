/*
 * Keeps two tables for each run, one for real values and one for assets, that lead from a
 * component and property name to the function writing that property on an object. Registering and
 * finding both go through TheTable, which makes the tables on first use and fills in the built-in
 * writers. The built-ins use the same public calls as other types, so a later registration under
 * the same names replaces them.
 */
#include "platform/engine/animation/AnimatedProperties.h"

#include <map>

#include "platform/engine/app/PerRun.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace engine {
namespace {

using Key = std::pair<std::string, std::string>;

struct Table {
    // Node-based, so the writers handed out stay where they are as others are added.
    std::map<Key, AnimatedProperties::FloatWriter> floats;
    std::map<Key, AnimatedProperties::AssetWriter> assets;
};

void RegisterBuiltIns();

// The run's table, which starts with the built-in writers; they register through the public calls, which
// find the table already made.
Table& TheTable() {
    if (Table* table = FindPerRun<Table>()) {
        return *table;
    }
    // The table has to exist before the built-ins register: each of them calls TheTable again, and
    // with no table to find that would recurse without end.
    Table& made = PerRun<Table>();
    RegisterBuiltIns();
    return made;
}

template <class Writer>
void Put(std::map<Key, Writer>& writers, std::string_view component, std::string_view property,
         Writer writer) {
    // Assigns into an existing entry instead of making a new one, so a pointer handed out earlier
    // by a Find call sees the replacement writer.
    writers[Key(component, property)] = std::move(writer);
}

template <class Writer>
const Writer* Get(const std::map<Key, Writer>& writers, std::string_view component,
                  std::string_view property) {
    // Builds two strings for the key on each lookup, so hold on to the returned pointer instead of
    // asking again every frame.
    const auto found = writers.find(Key(component, property));
    return found == writers.end() ? nullptr : &found->second;
}

// A colour and a sprite by path on each kind of picture, and a canvas group's alpha: what the popups' and
// the screens' clips move.
template <class T>
void RegisterColorAndSprite(std::string_view component) {
    // T is spelled out because a lambda cannot have T deduced from it; once T is known, it
    // converts to the plain function pointer expected, which also means these lambdas cannot
    // capture.
    AnimatedProperties::RegisterColor<T>(
        component, "color", [](const T& target) { return target.GetColor(); },
        [](T& target, const Color& color) { target.SetColor(color); });
    AnimatedProperties::RegisterAsset<T>(component, "sprite", [](T& target, const std::string& path) {
        // The path is resolved on each write, not when the property is registered.
        target.SetSprite(Resources::LoadSprite(path));
    });
}

void RegisterPictureAndGroupProperties() {
    RegisterColorAndSprite<Image>("Image");
    RegisterColorAndSprite<SpriteRenderer>("SpriteRenderer");
    AnimatedProperties::RegisterColor<Text>(
        "Text", "color", [](const Text& text) { return text.GetColor(); },
        [](Text& text, const Color& color) { text.SetColor(color); });
    AnimatedProperties::RegisterFloat<CanvasGroup>(
        "CanvasGroup", "alpha", [](CanvasGroup& group, float alpha) { group.SetAlpha(alpha); });
}

void RegisterBuiltIns() {
    // Becomes one float writer per axis. Each reads the whole vector, changes its own axis and
    // writes it back, so driving "localPosition.x" to 5 on (1, 2, 3) gives (5, 2, 3) and curves on
    // the other axes keep their effect.
    AnimatedProperties::RegisterVector3<Transform>(
        "Transform", "localPosition", [](const Transform& t) { return t.LocalPosition(); },
        [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); });
    AnimatedProperties::RegisterVector3<Transform>(
        "Transform", "localScale", [](const Transform& t) { return t.LocalScale(); },
        [](Transform& t, const Vector3& v) { t.SetLocalScale(v); });
    AnimatedProperties::RegisterVector3<Transform>(
        "Transform", "localEulerAngles", [](const Transform& t) { return t.LocalEulerAngles(); },
        [](Transform& t, const Vector3& v) { t.SetLocalEulerAngles(v); });
    // Takes the overload without a component type, since the target is the object itself. Exactly
    // 0.5 still counts as off.
    AnimatedProperties::RegisterFloat(
        "GameObject", "active", [](GameObject& object, float value) { object.SetActive(value > 0.5f); });
    RegisterPictureAndGroupProperties();
}

}  // namespace

void AnimatedProperties::RegisterFloat(std::string_view component, std::string_view property,
                                       FloatWriter writer) {
    Put(TheTable().floats, component, property, std::move(writer));
}

void AnimatedProperties::RegisterAsset(std::string_view component, std::string_view property,
                                       AssetWriter writer) {
    Put(TheTable().assets, component, property, std::move(writer));
}

const AnimatedProperties::FloatWriter* AnimatedProperties::FindFloat(std::string_view component,
                                                                     std::string_view property) {
    // Asking can itself create the table, so the built-ins are found even when nothing was
    // registered before.
    return Get(TheTable().floats, component, property);
}

const AnimatedProperties::AssetWriter* AnimatedProperties::FindAsset(std::string_view component,
                                                                     std::string_view property) {
    return Get(TheTable().assets, component, property);
}

}  // namespace engine
