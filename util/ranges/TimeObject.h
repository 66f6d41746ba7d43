#pragma once

#include <cstdint>

#include "platform/engine/json/JsonFields.h"
#include "platform/sys/TimeSpan.h"

namespace Tessel_Framework {

enum class TimeObjectType : std::int32_t {
    Miliseconds = 0,
    Seconds = 1,
    Minutes = 2,
    Hours = 3,
    Days = 4,
};

// An authored duration: a number and its unit.
struct TimeObject {
    double value = 0.0;
    TimeObjectType type = TimeObjectType::Miliseconds;

    TimeObject() = default;
    TimeObject(double amount, TimeObjectType unit) : value(amount), type(unit) {}

    // Rounded to whole milliseconds. An unknown unit gives zero; a value that is no number or too long for a
    // span is logged and gives zero.
    [[nodiscard]] sys::TimeSpan TimeSpan() const;
    // Lets an authored duration stand wherever a span is expected.
    operator sys::TimeSpan() const { return TimeSpan(); }  // NOLINT(google-explicit-constructor)

    friend bool operator==(const TimeObject&, const TimeObject&) = default;

    ENGINE_JSON_FIELDS(TimeObject, value, type)
};

}  // namespace Tessel_Framework
