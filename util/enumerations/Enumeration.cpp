/*
 * Gives enumeration values their naming, ordering, equality and hashing, and passes member lookups
 * on to the EnumerationType of the kind. Identity rests on the run-time kind and the id; the name
 * plays no part in it.
 */
#include "util/enumerations/Enumeration.h"

#include <functional>
#include <typeinfo>

namespace Tessel_Framework {

// Copies the declared member's name on the first read and keeps it, so a later SetID does not
// refresh a name already filled in. The write happens in a const method, so concurrent first reads
// of one object need outside locking.
const std::string& Enumeration::Name() const {
    if (name_.empty()) {
        if (const Enumeration* member = Type().MemberByID(id_); member != nullptr && member != this) {
            name_ = member->name_;
        }
    }
    return name_;
}

std::string Enumeration::ToString() const {
    return Type().Name() + ", ID: " + std::to_string(id_) + ", Name: " + Name();
}

int Enumeration::CompareTo(const Enumeration& other) const {
    // Compared rather than subtracted, since the difference of two distant ids could overflow.
    if (id_ < other.id_) {
        return -1;
    }
    return id_ > other.id_ ? 1 : 0;
}

bool Enumeration::Equals(const Enumeration& other) const {
    return typeid(*this) == typeid(other) && id_ == other.id_;
}

// Built from the kind and the id, as Equals is, so equal values hash alike. The id must not change
// while the value is a key in an unordered container.
std::size_t Enumeration::GetHashCode() const {
    // Unsigned, so a large id wraps instead of overflowing.
    const auto scaledId = static_cast<std::size_t>(static_cast<std::uint32_t>(id_) * 397u);
    return std::hash<std::string>{}(Type().Name()) ^ scaledId;
}

bool Enumeration::AreEqual(const Enumeration* left, const Enumeration* right) {
    if (left == right) {
        return true;
    }
    if (left == nullptr || right == nullptr) {
        return false;
    }
    return left->Equals(*right);
}

std::vector<const EnumerationType*> Enumeration::GetAllDefinitions() {
    return EnumerationType::All();
}

std::vector<const Enumeration*> Enumeration::GetMerbersOf(const EnumerationType& type) {
    return type.Members();
}

const Enumeration* Enumeration::GetMemberByID(const EnumerationType& type, std::int32_t id) {
    return type.MemberByID(id);
}

const Enumeration* Enumeration::GetMemberByName(const EnumerationType& type, std::string_view name) {
    return type.MemberByName(name);
}

}  // namespace Tessel_Framework
