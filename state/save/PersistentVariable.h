#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/sys/Guid.h"
#include "state/save/SaveManager.h"

namespace Quillmoss::VoveVuzuruzad {

namespace detail {
// The token's GUID; a token that is not a GUID text is reported and gives the empty GUID, which no variable
// has, so the handle reads its own default and ignores writes.
[[nodiscard]] sys::Guid ParseVariableToken(std::string_view token, std::string_view collection,
                                           std::string_view name);
}  // namespace detail

// A typed handle on one persistent variable, held in a field by the code that owns the variable. Lookup goes
// by the GUID alone; the collection and the name only describe it. The handle's default is read only while
// the catalogue does not declare the GUID.
template <class T>
class PersistentVariable {
public:
    PersistentVariable(std::string_view Token, std::string collection, std::string name, T Def)
        : collection_(std::move(collection)),
          name_(std::move(name)),
          defaultValue_(std::move(Def)),
          idVariable_(detail::ParseVariableToken(Token, collection_, name_)) {}

    [[nodiscard]] const std::string& Collection() const noexcept { return collection_; }
    [[nodiscard]] const std::string& Name() const noexcept { return name_; }
    [[nodiscard]] const T& DefaultValue() const noexcept { return defaultValue_; }
    [[nodiscard]] const sys::Guid& IdVariable() const noexcept { return idVariable_; }

    [[nodiscard]] T Value() const {
        return SaveManager::GetPersistentVariable<T>(idVariable_, defaultValue_);
    }
    void SetValue(const T& value) const { SaveManager::SetPersistentVariable<T>(idVariable_, value); }

    // The definition, or none when the catalogue does not declare the GUID.
    [[nodiscard]] VariableBase* Body() const { return SaveManager::GetPersistentVariableBase(idVariable_); }
    // The definition's raw text (saved, else default); empty when undeclared.
    [[nodiscard]] std::string ToString() const {
        const VariableBase* body = Body();
        return body != nullptr ? body->Value() : std::string();
    }

    // Handles compare by their current values.
    [[nodiscard]] bool Equals(const PersistentVariable& other) const { return Value() == other.Value(); }
    [[nodiscard]] std::size_t GetHashCode() const requires requires(const T& value) { std::hash<T>{}(value); }
    { return std::hash<T>{}(Value()); }

private:
    std::string collection_;
    std::string name_;
    T defaultValue_;
    sys::Guid idVariable_;
};

}  // namespace Quillmoss::VoveVuzuruzad
