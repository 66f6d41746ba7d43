/*
 * Turns a seed into a repeatable number sequence by subtracting entries of an integer table. The
 * seeded constructor fills and mixes the table; InternalSample then draws from it and writes each
 * result back, and the public methods scale those draws. The number of draws a call makes is part
 * of the sequence, so changing it shifts every later result for the same seed.
 */
#include "platform/sys/Random.h"

#include <chrono>
#include <limits>
#include <stdexcept>

namespace sys {
namespace {

constexpr std::int32_t MBig = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t MSeed = 161803398;

// The original computes in wrapping 32-bit arithmetic; these keep that without overflow.
std::int32_t WrappingSub(std::int32_t a, std::int32_t b) noexcept {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) noexcept {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::int32_t TickCount() {
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count();
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(millis));
}

}  // namespace

Random::Random() : Random(TickCount()) {}

Random::Random(std::int32_t seed) {
    // Only the magnitude counts, so seeds 5 and -5 give one sequence. The smallest int has no
    // positive counterpart, so MBig stands for it.
    const std::int32_t subtraction =
        seed == std::numeric_limits<std::int32_t>::min() ? MBig : (seed < 0 ? -seed : seed);
    std::int32_t mj = MSeed - subtraction;
    seedArray_[55] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so i from 1 to 54 reaches each of the slots 1 to 54 once (21,
        // 42, 8, ...). Slot 55 is set above and slot 0 stays unused.
        const auto ii = static_cast<std::size_t>((21 * i) % 55);
        seedArray_[ii] = mk;
        mk = WrappingSub(mj, mk);
        if (mk < 0) {
            mk = WrappingAdd(mk, MBig);
        }
        mj = seedArray_[ii];
    }
    for (int k = 1; k < 5; ++k) {
        for (std::size_t i = 1; i < 56; ++i) {
            // Works in place: from i = 25 on, the partner index wraps to 1 and reads entries this
            // pass has already changed, so the loop order matters.
            seedArray_[i] = WrappingSub(seedArray_[i], seedArray_[1 + (i + 30) % 55]);
            if (seedArray_[i] < 0) {
                seedArray_[i] = WrappingAdd(seedArray_[i], MBig);
            }
        }
    }
}

std::int32_t Random::InternalSample() {
    if (++inext_ >= 56) {
        inext_ = 1;
    }
    if (++inextp_ >= 56) {
        inextp_ = 1;
    }
    std::int32_t result = WrappingSub(seedArray_[static_cast<std::size_t>(inext_)],
                                      seedArray_[static_cast<std::size_t>(inextp_)]);
    // Lowering MBig by one keeps Next below 2147483647 and Sample below 1.0.
    if (result == MBig) {
        --result;
    }
    if (result < 0) {
        result = WrappingAdd(result, MBig);
    }
    seedArray_[static_cast<std::size_t>(inext_)] = result;
    return result;
}

double Random::Sample() {
    return InternalSample() * (1.0 / MBig);
}

// Two samples, the second giving the sign, spread over [0, 1) for ranges wider than int.
double Random::SampleForLargeRange() {
    std::int32_t result = InternalSample();
    if (InternalSample() % 2 == 0) {
        result = -result;
    }
    double d = result;
    d += MBig - 1;
    // d is at most 4294967292 here and the divisor is 4294967293, so the quotient stays below 1.
    d /= 2.0 * static_cast<std::uint32_t>(MBig) - 1;
    return d;
}

std::int32_t Random::Next() {
    return InternalSample();
}

std::int32_t Random::Next(std::int32_t maxValue) {
    if (maxValue < 0) {
        throw std::out_of_range("Random: the maximum is negative");
    }
    return static_cast<std::int32_t>(Sample() * maxValue);
}

std::int32_t Random::Next(std::int32_t minValue, std::int32_t maxValue) {
    if (minValue > maxValue) {
        throw std::out_of_range("Random: the minimum exceeds the maximum");
    }
    // The widest range, 4294967295, needs 64 bits. Ranges above MBig take two draws instead of
    // one.
    const std::int64_t range = static_cast<std::int64_t>(maxValue) - minValue;
    if (range <= MBig) {
        return static_cast<std::int32_t>(static_cast<std::int32_t>(Sample() * static_cast<double>(range)) +
                                         minValue);
    }
    return static_cast<std::int32_t>(
        static_cast<std::int64_t>(SampleForLargeRange() * static_cast<double>(range)) + minValue);
}

double Random::NextDouble() {
    return Sample();
}

void Random::NextBytes(std::span<std::uint8_t> buffer) {
    for (auto& byte : buffer) {
        byte = static_cast<std::uint8_t>(InternalSample() % 256);
    }
}

}  // namespace sys
