#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Tessel_Framework {

class Enumeration;

// The kind of a type-safe enumeration: its display name and its declared members in declaration order.
// Members declare themselves while the program's statics are initialised, so the list stands before any
// lookup made from the game's own code runs. The descriptors describe the program's types, the same in
// every run, so they are statics.
class EnumerationType {
public:
    explicit EnumerationType(const std::type_info& type);
    EnumerationType(const EnumerationType&) = delete;
    EnumerationType& operator=(const EnumerationType&) = delete;

    // The one descriptor of the kind T.
    template <typename T>
    [[nodiscard]] static EnumerationType& Of() {
        static EnumerationType type{typeid(T)};
        return type;
    }

    // Every kind made so far, ordered by name.
    [[nodiscard]] static std::vector<const EnumerationType*> All();

    // Qualified like "Railwick.PassengerKind".
    [[nodiscard]] const std::string& Name() const noexcept { return name_; }
    [[nodiscard]] const std::vector<const Enumeration*>& Members() const noexcept { return members_; }

    // The first declared member with that id, or none.
    [[nodiscard]] const Enumeration* MemberByID(std::int32_t id) const;
    // The first declared member whose name equals the text exactly, or none.
    [[nodiscard]] const Enumeration* MemberByName(std::string_view name) const;

private:
    template <typename>
    friend class EnumerationOf;

    void Declare(const Enumeration& member);

    std::string name_;
    std::vector<const Enumeration*> members_;
};

}  // namespace Tessel_Framework
