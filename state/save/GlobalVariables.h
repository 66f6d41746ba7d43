#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "state/save/StructuredText.h"
#include "state/save/TransparentStringHash.h"
#include "state/save/VariableText.h"

namespace Quillmoss::VoveVuzuruzad {

// Values of any type by name, kept in memory only: never saved, gone when the app ends. Main thread.
class GlobalVariables {
public:
    template <class T>
    void Set(std::string_view name, T value) {
        Entry entry{std::any(std::move(value)), &TextOf<T>};
        if (const auto found = entries_.find(name); found != entries_.end()) {
            found->second = std::move(entry);
        } else {
            entries_.emplace(std::string(name), std::move(entry));
        }
    }

    // The entry as a T, or `fallback` when there is none. An entry of another type is reported and gives
    // `fallback` too.
    template <class T>
    [[nodiscard]] T Get(std::string_view name, T fallback) const {
        const auto found = entries_.find(name);
        if (found == entries_.end()) {
            return fallback;
        }
        if (const T* value = std::any_cast<T>(&found->second.value)) {
            return *value;
        }
        ReportInvalidCast(name);
        return fallback;
    }

    // The entry's text form; none when there is no entry.
    [[nodiscard]] std::optional<std::string> Text(std::string_view name) const;
    // The entry's type; none when there is no entry.
    [[nodiscard]] const std::type_info* Type(std::string_view name) const;
    [[nodiscard]] bool Contains(std::string_view name) const { return entries_.contains(name); }
    void Clear() noexcept { entries_.clear(); }

private:
    struct Entry {
        std::any value;
        std::string (*text)(const std::any&);
    };

    template <class T>
    static std::string TextOf(const std::any& value) {
        const T& typed = *std::any_cast<T>(&value);
        if constexpr (PlainKindValue<T> || StructuredText::StructuredValue<T>) {
            return VariableText::ToText(typed);
        } else {
            return typeid(T).name();
        }
    }

    static void ReportInvalidCast(std::string_view name);

    std::unordered_map<std::string, Entry, TransparentStringHash, std::equal_to<>> entries_;
};

}  // namespace Quillmoss::VoveVuzuruzad
