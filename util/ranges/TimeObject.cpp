/*
 * Turns an authored number and unit into a span through the matching sys::TimeSpan factory. An
 * exception from that conversion ends here as a logged zero, so callers need no handling of their
 * own.
 */
#include "util/ranges/TimeObject.h"

#include <stdexcept>
#include <string>

#include "platform/engine/log/Debug.h"

namespace Tessel_Framework {

namespace {

sys::TimeSpan SpanOf(double value, TimeObjectType type) {
    switch (type) {
        case TimeObjectType::Miliseconds:
            return sys::TimeSpan::FromMilliseconds(value);
        case TimeObjectType::Seconds:
            return sys::TimeSpan::FromSeconds(value);
        case TimeObjectType::Minutes:
            return sys::TimeSpan::FromMinutes(value);
        case TimeObjectType::Hours:
            return sys::TimeSpan::FromHours(value);
        case TimeObjectType::Days:
            return sys::TimeSpan::FromDays(value);
    }
    // Reached when the stored number matches no enumerator, for example 7, which an enum with a
    // fixed underlying type can hold.
    return sys::TimeSpan::Zero;
}

}  // namespace

sys::TimeSpan TimeObject::TimeSpan() const {
    try {
        return SpanOf(value, type);
    } catch (const std::exception& fault) {
        engine::Debug::LogError("TimeObject: " + std::string(fault.what()) + "; using a zero duration");
        return sys::TimeSpan::Zero;
    }
}

}  // namespace Tessel_Framework
