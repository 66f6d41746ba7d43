/*
 * Names the outcomes of the dependency check and turns each into its enumerator's spelling, at
 * compile time where wanted.
 */
#pragma once

#include <string_view>

namespace kits {

// What the analytics kit's dependency check reports; only Available lets its services start.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};

[[nodiscard]] constexpr std::string_view DependencyStatusName(DependencyStatus status) noexcept {
    // There is no default label, so a compiler can warn when a new enumerator is left without a
    // name.
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdaterequired:
            return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, such as one cast from the integer 42, which
    // then reads as UnavailableOther.
    return "UnavailableOther";
}

}  // namespace kits
