#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>

#include "platform/engine/events/Event.h"
#include "platform/sys/Guid.h"
#include "state/save/ParsedText.h"
#include "state/save/PersistentTypeData.h"
#include "state/save/UserVariableBase.h"
#include "state/save/VarOwner.h"
#include "state/save/VariableText.h"

namespace Quillmoss::VoveVuzuruzad {

class Collection;
class VariableRev;

// One declared variable of the catalogue: its GUID, name, collection, owner, kind and default text. Its value
// lives in the store's saved values; a variable never written reads its default.
class VariableBase final {
public:
    VariableBase() = default;
    VariableBase(std::string idVariable, std::string nameVariable, std::string nameCollection, VarOwner owner,
                 TypeData idType, std::string defaultValue, std::string description = {});

    // The GUID parsed from the catalogue's text (the empty GUID when that text is not one).
    [[nodiscard]] const sys::Guid& IdVariable() const noexcept { return guidVariable_; }
    // The GUID exactly as the catalogue writes it.
    [[nodiscard]] const std::string& StringIdVariable() const noexcept { return idVariable_; }
    [[nodiscard]] TypeData IdType() const noexcept { return idType_; }
    [[nodiscard]] const std::string& NameVariable() const noexcept { return nameVariable_; }
    [[nodiscard]] const std::string& Description() const noexcept { return description_; }
    [[nodiscard]] const std::string& NameCollection() const noexcept { return nameCollection_; }
    [[nodiscard]] const std::string& DefaultValue() const noexcept { return defaultValue_; }
    [[nodiscard]] VarOwner Owner() const noexcept { return owner_; }
    // "Collection:Name".
    [[nodiscard]] std::string FullPath() const;
    // The store's collection of that name; none when there is none.
    [[nodiscard]] Collection* GetCollection() const;
    // The type that holds the kind's values (text for String and Null).
    [[nodiscard]] const std::type_info* DataType() const noexcept { return dataType_; }

    // The saved text, or the default when the variable was never written (or holds a null text).
    [[nodiscard]] std::string Value() const;
    // Stores the text (dirty store, debounced save), then raises ChangeVariableEvent, also when the text is
    // unchanged. Main thread.
    void SetValueText(std::string text);
    // Whether the saved values hold a text for this variable.
    [[nodiscard]] bool saved() const;

    // Raised after every write through SetValueText or SetValue, on the writer's thread, once the new text is
    // stored. Writes made directly through SaveController::SetVariableValue do not raise it.
    engine::Event<> ChangeVariableEvent;

    // Typed access: the text converted to T by T's kind; structured values through the engine's JSON.
    // A text that does not read as T is reported and the declared default is read instead (T's own default
    // when that does not read either).
    template <class T>
    [[nodiscard]] T GetValue() const {
        bool def = false;
        return GetValue<T>(def);
    }
    // `def` is true when the variable holds no saved text, so the result came from the declared default.
    template <class T>
    [[nodiscard]] T GetValue(bool& def) const {
        return GetValue<T>(Stored(), def);
    }
    // The same over this variable's stored text as its store found it (SaveController::GetStoredText).
    // The parse is kept beside the text, so a read of an unchanged text does not parse it again.
    template <class T>
    [[nodiscard]] T GetValue(const StoredText& stored, bool& def) const {
        const CurrentText current = CurrentOf(stored);
        def = !current.saved;
        if (std::optional<T> read = Read<T>(current)) {
            return std::move(*read);
        }
        return Convert<T>(current.text, true);
    }
    // The current text read as T, or none when it does not read as T; nothing is reported.
    template <class T>
    [[nodiscard]] std::optional<T> TryGetValue() const {
        return TryGetValue<T>(Stored());
    }
    template <class T>
    [[nodiscard]] std::optional<T> TryGetValue(const StoredText& stored) const {
        return Read<T>(CurrentOf(stored));
    }
    // The declared default converted to T, whatever is saved.
    template <class T>
    [[nodiscard]] T GetDefaultValue() const {
        return Convert<T>(defaultValue_, false);
    }

    // Whether T's kind is the declared kind.
    template <class T>
    [[nodiscard]] bool ValidateType(const T& /*data*/) const noexcept {
        return PersistentTypeData::GetEnumFromType<T>() == idType_;
    }

    // Stores the value in the declared kind's text. A value of another kind is reported ("The type dont
    // match in ...") and stored converted to the declared kind when it converts (true into Int is "1"), or
    // refused ("Invalid Cast in ...!!!") when it does not.
    template <class T>
    void SetValue(const T& data) {
        if (ValidateType(data)) {
            SetValueText(VariableText::ToText(data));
            return;
        }
        ReportMismatchedWrite();
        if constexpr (PlainKindValue<T>) {
            if (auto converted = VariableText::ConvertedText(VariableText::PlainValue(data), idType_)) {
                SetValueText(std::move(*converted));
                return;
            }
        }
        ReportInvalidCast();
    }

    // The catalogue text of this variable's GUID compared by the culture's string order.
    [[nodiscard]] int CompareTo(const VariableBase& other) const;

    // The saved-value entry this variable starts with: its GUID text and its default.
    explicit operator UserVariableBase() const { return UserVariableBase(idVariable_, defaultValue_); }

    // The variable's descriptor (built with the descriptors).
    [[nodiscard]] VariableRev GetVariableRev() const;

    // Equal when every stored field is; the hash leaves the owner out.
    friend bool operator==(const VariableBase& a, const VariableBase& b) noexcept;
    [[nodiscard]] std::size_t Hash() const noexcept;

private:
    template <class T>
    [[nodiscard]] T Convert(std::string_view text, bool fallBackToDefault) const {
        if (auto read = VariableText::FromText<T>(text)) {
            return std::move(*read);
        }
        ReportUnreadable(text, PersistentTypeData::GetEnumFromType<T>());
        if (fallBackToDefault) {
            if (auto read = VariableText::FromText<T>(defaultValue_)) {
                return std::move(*read);
            }
        }
        return T{};
    }

    // The saved text or else the default, with what it was last read as when that is kept.
    struct CurrentText {
        const std::string& text;
        const ParsedText* parsed;
        bool saved;
    };
    [[nodiscard]] CurrentText CurrentOf(const StoredText& stored) const noexcept {
        if (stored.text != nullptr) {
            return {*stored.text, stored.parsed, true};
        }
        return {defaultValue_, &parsedDefault_, false};
    }
    template <class T>
    [[nodiscard]] static std::optional<T> Read(const CurrentText& current) {
        if constexpr (ParsedText::Keeps<T>) {
            if (current.parsed != nullptr) {
                return current.parsed->Read<T>(current.text);
            }
        }
        return VariableText::FromText<T>(current.text);
    }

    // The saved text as the store finds it; valid until the next write.
    [[nodiscard]] StoredText Stored() const;
    void ReportUnreadable(std::string_view text, TypeData requested) const;
    void ReportMismatchedWrite() const;
    void ReportInvalidCast() const;

    std::string idVariable_;
    std::string nameVariable_;
    std::string description_;
    std::string nameCollection_;
    VarOwner owner_ = VarOwner::System;
    TypeData idType_ = TypeData::Int;
    std::string defaultValue_;
    ParsedText parsedDefault_;
    const std::type_info* dataType_ = nullptr;
    sys::Guid guidVariable_;
};

}  // namespace Quillmoss::VoveVuzuruzad

template <>
struct std::hash<Quillmoss::VoveVuzuruzad::VariableBase> {
    std::size_t operator()(const Quillmoss::VoveVuzuruzad::VariableBase& variable) const noexcept {
        return variable.Hash();
    }
};
