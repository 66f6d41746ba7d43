#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/json/Json.h"
#include "platform/engine/json/JsonFields.h"
#include "platform/engine/json/JsonUtility.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Quaternion.h"
#include "state/save/PersistentTypeData.h"

// The stored text of the Null kind: a structured value as the engine's JSON object of its fields. A record
// held in an optional may be none, which is the empty text.
namespace Quillmoss::VoveVuzuruzad::StructuredText {

namespace detail {

// The JSON object of the text; none for a blank text (quietly) and for one that is not an object (logged).
[[nodiscard]] std::optional<engine::Json> ParseObject(std::string_view text, bool& blank);

[[nodiscard]] std::string WriteMatrix(const engine::Matrix4x4& matrix);
void ReadMatrix(const engine::Json& json, engine::Matrix4x4& matrix);

template <class T>
inline constexpr bool kIsMatrix = std::same_as<T, engine::Matrix4x4>;

// What a read starts from: the stored kind's default is all zeros for the math types, a rotation included,
// whatever their own constructors make.
template <class T>
[[nodiscard]] constexpr T ZeroValue() {
    if constexpr (std::same_as<T, engine::Quaternion>) {
        return engine::Quaternion(0.0F, 0.0F, 0.0F, 0.0F);
    } else {
        return T{};
    }
}

}  // namespace detail

// What can be stored in a Null-kind variable.
template <class T>
concept StructuredValue = engine::JsonRecord<T> || detail::kIsMatrix<T> ||
    (IsOptional<T>::value&& engine::JsonRecord<typename T::value_type>);

template <class T>
[[nodiscard]] std::string Write(const T& value) {
    static_assert(StructuredValue<T>, "a structured variable holds a mapped record (ENGINE_JSON_FIELDS)");
    if constexpr (IsOptional<T>::value) {
        return value ? engine::JsonUtility::ToJson(*value) : std::string();
    } else if constexpr (detail::kIsMatrix<T>) {
        return detail::WriteMatrix(value);
    } else {
        return engine::JsonUtility::ToJson(value);
    }
}

// A blank text gives the type's default; a text that is not a JSON object gives none.
template <class T>
[[nodiscard]] std::optional<T> Read(std::string_view text) {
    static_assert(StructuredValue<T>, "a structured variable holds a mapped record (ENGINE_JSON_FIELDS)");
    bool blank = false;
    const auto json = detail::ParseObject(text, blank);
    if (blank) {
        return std::optional<T>(std::in_place, detail::ZeroValue<T>());
    }
    if (!json) {
        return std::nullopt;
    }
    if constexpr (IsOptional<T>::value) {
        typename T::value_type record{};
        engine::JsonUtility::FromJsonDocumentOverwrite(*json, record);
        return T(std::move(record));
    } else if constexpr (detail::kIsMatrix<T>) {
        engine::Matrix4x4 matrix;
        detail::ReadMatrix(*json, matrix);
        return matrix;
    } else {
        T record = detail::ZeroValue<T>();
        engine::JsonUtility::FromJsonDocumentOverwrite(*json, record);
        return record;
    }
}

}  // namespace Quillmoss::VoveVuzuruzad::StructuredText
