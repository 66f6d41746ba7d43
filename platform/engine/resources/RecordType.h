#pragma once

#include <concepts>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "platform/engine/json/JsonUtility.h"
#include "platform/engine/resources/ScriptableObject.h"

namespace engine {

// An authored record type Resources can load: derived from ScriptableObject, with a JSON mapping
// (an abstract base may go without one; its files then name a registered concrete type).
template <class T>
concept ResourceRecord = std::derived_from<T, ScriptableObject> &&(JsonRecord<T> || std::is_abstract_v<T>);

// What Resources needs to know of a record type, without being a template itself.
struct RecordType {
    const std::type_info* identity = nullptr;
    std::string_view name;  // as given to the mapping; empty for an abstract type without one
    bool (*isInstance)(const Object&) = nullptr;
    std::unique_ptr<ScriptableObject> (*create)() = nullptr;  // none for an abstract type
    void (*fill)(ScriptableObject&, const Json&) = nullptr;
};

template <ResourceRecord T>
RecordType RecordTypeOf() {
    RecordType type;
    type.identity = &typeid(T);
    type.isInstance = [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; };
    if constexpr (JsonRecord<T>) {
        type.name = JsonMappingOf<T>().typeName;
        type.fill = [](ScriptableObject& record, const Json& json) {
            JsonUtility::FromJsonDocumentOverwrite(json, dynamic_cast<T&>(record));
        };
    }
    if constexpr (!std::is_abstract_v<T>) {
        type.create = []() -> std::unique_ptr<ScriptableObject> { return std::make_unique<T>(); };
    }
    return type;
}

}  // namespace engine
