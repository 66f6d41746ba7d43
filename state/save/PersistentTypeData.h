#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "platform/sys/DateTime.h"

namespace Quillmoss::VoveVuzuruzad {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// The value kinds of persistent variables. The numbers are stored in saves and authored data, so they never
// change.
class PersistentTypeData {
public:
    enum class TypeData : std::int32_t {
        Int = 0,
        Float = 1,
        String = 2,
        Bool = 3,
        DateTime = 4,
        Double = 5,
        // Any structured value, kept as the engine's JSON text of its fields.
        Null = 99,
    };

    PersistentTypeData() = delete;

    // The kind of the static type T, whatever the value holds.
    template <class T>
    [[nodiscard]] static constexpr TypeData GetEnumFromType() noexcept {
        using Plain = std::remove_cvref_t<T>;
        if constexpr (std::same_as<Plain, std::int32_t>) {
            return TypeData::Int;
        } else if constexpr (std::same_as<Plain, float>) {
            return TypeData::Float;
        } else if constexpr (std::same_as<Plain, std::string>) {
            return TypeData::String;
        } else if constexpr (std::same_as<Plain, bool>) {
            return TypeData::Bool;
        } else if constexpr (std::same_as<Plain, sys::DateTime>) {
            return TypeData::DateTime;
        } else if constexpr (std::same_as<Plain, double>) {
            return TypeData::Double;
        } else {
            return TypeData::Null;
        }
    }
    template <class T>
    [[nodiscard]] static constexpr TypeData GetEnumFromType(const T& /*value*/) noexcept {
        return GetEnumFromType<T>();
    }

    // The type that holds values of the kind: Null and String both hold text; an unknown number has none.
    [[nodiscard]] static const std::type_info* GetTypeFromEnum(TypeData kind) noexcept;

    // "Int", "Float", ... as the catalogue and the logs spell them; "Unknown" for a number no kind has.
    [[nodiscard]] static std::string_view Name(TypeData kind) noexcept;
    [[nodiscard]] static std::optional<TypeData> FromName(std::string_view name) noexcept;
};

using TypeData = PersistentTypeData::TypeData;

// A type whose values are plain texts of one of the six simple kinds.
template <class T>
concept PlainKindValue = PersistentTypeData::GetEnumFromType<T>()
!= TypeData::Null;

}  // namespace Quillmoss::VoveVuzuruzad
