#pragma once

#include <cstdint>

#include "platform/sys/Guid.h"

namespace Quillmoss::VoveVuzuruzad {

class IdGenerator {
public:
    IdGenerator() = delete;

    // A new random GUID.
    [[nodiscard]] static sys::Guid Generate() { return sys::Guid::NewGuid(); }
    // n modulo 10, with the sign of n.
    [[nodiscard]] static constexpr std::int32_t lastDigit(std::int32_t n) noexcept { return n % 10; }
};

}  // namespace Quillmoss::VoveVuzuruzad
