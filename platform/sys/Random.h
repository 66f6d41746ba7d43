#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace sys {

// The original class library's seeded generator, bit for bit: Knuth's subtractive method over
// a 55-entry table, so a seed gives the same sequence as there (seed 0 starts 1559595546,
// 1755192844, 1649316166). Not thread-safe; not for secrets.
class Random {
public:
    Random();  // seeded from the milliseconds since the machine started
    explicit Random(std::int32_t seed);

    // 0 up to, not including, 2147483647.
    std::int32_t Next();
    // 0 up to, not including, maxValue; 0 when maxValue is 0. Throws std::out_of_range below 0.
    std::int32_t Next(std::int32_t maxValue);
    // minValue up to, not including, maxValue; minValue when they are equal. Throws
    // std::out_of_range when minValue exceeds maxValue.
    std::int32_t Next(std::int32_t minValue, std::int32_t maxValue);
    // 0.0 up to, not including, 1.0.
    double NextDouble();
    void NextBytes(std::span<std::uint8_t> buffer);

private:
    std::int32_t InternalSample();
    double Sample();
    double SampleForLargeRange();

    std::array<std::int32_t, 56> seedArray_{};
    int inext_ = 0;
    int inextp_ = 21;
};

}  // namespace sys
