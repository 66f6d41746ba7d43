#include "state/operations/GenericClass.h"

namespace {

// Keeps the record's hash apart from that of the bare text it wraps.
constexpr std::size_t kHashOffset = static_cast<std::size_t>(-1584136870);

}  // namespace

std::size_t genericClass::GetHashCode() const noexcept {
    return std::hash<std::string>{}(value_) + kHashOffset;
}
