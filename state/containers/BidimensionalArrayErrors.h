#pragma once

#include <stdexcept>

namespace VoveVuzuruzad {

// The texts designers and tools see when a table is addressed wrongly; tools match on them.
inline constexpr const char* kIndexOutOfRangeText =
    "Index was out of range. Must be non-negative and less than the size of the collection.";
inline constexpr const char* kDimensionOutOfRangeText =
    "Dimention was out of range. Must be non-negative and less than the dimentions of the collection.";
// A position that the keys allow but the values array is too short for (nothing ties the two lengths).
inline constexpr const char* kOutsideValuesText = "Index was outside the bounds of the array.";

[[noreturn]] inline void ThrowIndexOutOfRange() {
    throw std::out_of_range(kIndexOutOfRangeText);
}

}  // namespace VoveVuzuruzad
