#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

// What a clip's curves can drive: per component type name and property name, how to write a value on an
// object. Transform ("localPosition", "localScale", "localEulerAngles", each ".x", ".y", ".z") and
// GameObject ("active": on above 0.5) are built in, and so are the engine's pictures and groups: Image and
// SpriteRenderer "color.r" … ".a" and "sprite" (a sprite's resource path), Text "color.r" … and
// CanvasGroup "alpha". Other component types register theirs before animators that use them are bound.
// Registering a name again replaces its writer.
//
// The table belongs to the running engine: each run starts with the built-ins, and other types register
// theirs for the run. Main thread only; every call needs a running engine (std::logic_error otherwise).
class AnimatedProperties {
public:
    using FloatWriter = std::function<void(GameObject&, float)>;
    using AssetWriter = std::function<void(GameObject&, const std::string&)>;

    AnimatedProperties() = delete;

    static void RegisterFloat(std::string_view component, std::string_view property, FloatWriter writer);
    static void RegisterAsset(std::string_view component, std::string_view property, AssetWriter writer);

    // A real property of the component T; objects without a T are left alone.
    template <class T>
    static void RegisterFloat(std::string_view component, std::string_view property, void (*set)(T&, float)) {
        RegisterFloat(component, property, [set](GameObject& object, float value) {
            if (T* target = object.GetComponent<T>()) {
                set(*target, value);
            }
        });
    }
    // An asset property of T, given the asset's resource path.
    template <class T>
    static void RegisterAsset(std::string_view component, std::string_view property,
                              void (*set)(T&, const std::string&)) {
        RegisterAsset(component, property, [set](GameObject& object, const std::string& path) {
            if (T* target = object.GetComponent<T>()) {
                set(*target, path);
            }
        });
    }
    // A colour of T as "<property>.r", ".g", ".b" and ".a", each written into the colour T has.
    template <class T>
    static void RegisterColor(std::string_view component, std::string_view property, Color (*get)(const T&),
                              void (*set)(T&, const Color&)) {
        RegisterChannels<T, Color>(component, property, {".r", ".g", ".b", ".a"}, get, set);
    }
    template <class T>
    static void RegisterVector3(std::string_view component, std::string_view property,
                                Vector3 (*get)(const T&), void (*set)(T&, const Vector3&)) {
        RegisterChannels<T, Vector3>(component, property, {".x", ".y", ".z"}, get, set);
    }

    // The writer, or null when none is registered. It stays valid (and current) for the run.
    [[nodiscard]] static const FloatWriter* FindFloat(std::string_view component, std::string_view property);
    [[nodiscard]] static const AssetWriter* FindAsset(std::string_view component, std::string_view property);

private:
    template <class T, class Value>
    static void RegisterChannels(std::string_view component, std::string_view property,
                                 std::initializer_list<std::string_view> suffixes, Value (*get)(const T&),
                                 void (*set)(T&, const Value&)) {
        std::size_t channel = 0;
        for (const std::string_view suffix : suffixes) {
            const auto field = Value::Fields()[channel++];
            RegisterFloat(component, std::string(property) + std::string(suffix),
                          [get, set, field](GameObject& object, float value) {
                              if (T* target = object.GetComponent<T>()) {
                                  Value changed = get(*target);
                                  changed.*field = value;
                                  set(*target, changed);
                              }
                          });
        }
    }
};

}  // namespace engine
