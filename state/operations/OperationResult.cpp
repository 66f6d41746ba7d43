/*
 * Works out the text a variable holds after one operation, without touching the variable itself.
 * ResultOfOperation answers Default and Assign directly, sends Negate to its own function and
 * passes the rest to Arithmetic, for number kinds only. Numbers are parsed and computed as
 * doubles, then WriteInKind turns the result back into text for the variable's kind. A step that
 * fails returns a fault in place of a text, and Describe words that fault for the log.
 */
#include "state/operations/OperationResult.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "platform/sys/NumberFormat.h"
#include "platform/sys/NumberParse.h"

namespace Quillmoss::VoveVuzuruzad {
namespace {

using VarOperations = SaveManager::VarOperations;

bool IsNumberKind(TypeData kind) noexcept {
    return kind == TypeData::Int || kind == TypeData::Float || kind == TypeData::Double;
}

// Truncated toward zero; none when that does not fit (infinities and NaN included).
std::optional<std::int32_t> TruncatedToInt(double value) noexcept {
    // Truncating before the range test lets 2147483647.5 through as 2147483647; testing the raw
    // value would refuse it.
    const double truncated = std::trunc(value);
    // Both Int limits are exact as doubles, so the comparison loses nothing. It must come before
    // the cast, which is undefined for a value out of range.
    if (!std::isfinite(truncated) || truncated < std::numeric_limits<std::int32_t>::min() ||
        truncated > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(truncated);
}

// Rounded to the nearest single real; beyond the largest one the cast itself would be undefined.
float RoundedToSingle(double value) noexcept {
    constexpr double kOverflowsAt = 0x1.ffffffp127;  // the largest single plus half a step
    // Infinities and NaN skip this branch, as the plain cast below carries them over.
    if (std::isfinite(value) && std::abs(value) > std::numeric_limits<float>::max()) {
        // Less than half a step above the largest single rounds back down to it; from half a step
        // on the result is infinity, so 1e39 becomes infinity and is no fault.
        const float magnitude = std::abs(value) >= kOverflowsAt ? std::numeric_limits<float>::infinity()
                                                                : std::numeric_limits<float>::max();
        return value < 0 ? -magnitude : magnitude;
    }
    return static_cast<float>(value);
}

OperationResult WriteInt(double value) {
    const auto integer = TruncatedToInt(value);
    return integer ? OperationResult::Write(sys::ToString(*integer))
                   : OperationResult::Keep(OperationFault::OutOfRange);
}

// The kind decides how a double loses precision: 3.5 is written as 3 for an Int, rounded to the
// nearest single for a Float and left whole for a Double. Only the Int branch can return a fault.
OperationResult WriteInKind(TypeData kind, double value) {
    switch (kind) {
        case TypeData::Int:
            return WriteInt(value);
        case TypeData::Float:
            return OperationResult::Write(sys::ToString(RoundedToSingle(value)));
        default:
            return OperationResult::Write(sys::ToString(value));
    }
}

OperationResult Negate(TypeData kind, std::string_view current) {
    if (kind == TypeData::Bool) {
        const auto flag = sys::TryParseBoolean(current);
        return flag ? OperationResult::Write(sys::ToString(!*flag))
                    : OperationResult::Keep(OperationFault::NotAFlag);
    }
    const auto number = sys::TryParseDouble(current);
    if (!number) {
        return OperationResult::Keep(OperationFault::NotANumber);
    }
    const double negated = -*number;
    // Written as a double whatever the kind, which keeps an integer integral; an Int must still fit.
    if (kind == TypeData::Int && !TruncatedToInt(negated)) {
        return OperationResult::Keep(OperationFault::OutOfRange);
    }
    return OperationResult::Write(sys::ToString(negated));
}

OperationResult Arithmetic(TypeData kind, std::string_view current, SaveManager::VarOperations operation,
                           std::string_view operand) {
    // Working in double keeps an Int sum from wrapping: 2147483647 + 1 gives 2147483648, which
    // WriteInt then refuses as out of range.
    const auto x = sys::TryParseDouble(current);
    const auto y = sys::TryParseDouble(operand);
    if (!x || !y) {
        return OperationResult::Keep(OperationFault::NotANumber);
    }
    switch (operation) {
        case VarOperations::Add:
            return WriteInKind(kind, *x + *y);
        case VarOperations::Subtract:
            return WriteInKind(kind, *x - *y);
        case VarOperations::Multiply:
            return WriteInKind(kind, *x * *y);
        case VarOperations::Divide:
        case VarOperations::Module:
            // Negative zero compares equal here too. Without this test a Float or Double variable
            // would be given infinity or NaN.
            if (*y == 0.0) {
                return OperationResult::Keep(OperationFault::DivisionByZero);
            }
            // The remainder takes the sign of the dividend: -7 and 3 give -1. Dividing 7 by 2 in
            // an Int gives 3.5, written as 3.
            return WriteInKind(kind, operation == VarOperations::Divide ? *x / *y : std::fmod(*x, *y));
        default:
            // Numbers past the last operation are kept for operations yet to come: the value stays as it is.
            return WriteInKind(kind, *x);
    }
}

}  // namespace

OperationResult ResultOfOperation(TypeData kind, std::string_view current, std::string_view defaultText,
                                  SaveManager::VarOperations operation, std::string_view operand) {
    // Default and Assign copy a text without parsing the current one, so they also work on a
    // variable whose text is unreadable.
    switch (operation) {
        case VarOperations::Default:
            return OperationResult::Write(std::string(defaultText));
        case VarOperations::Assign:
            return OperationResult::Write(std::string(operand));
        case VarOperations::Negate:
            if (kind == TypeData::Bool || IsNumberKind(kind)) {
                return Negate(kind, current);
            }
            break;
        default:
            break;
    }
    // Operations are compared by number: Negate on an unsuited kind arrives here as 1, below Add,
    // and is refused, as is an unknown number such as -5. Numbers above Module go on to
    // Arithmetic.
    if (static_cast<std::int32_t>(operation) < static_cast<std::int32_t>(VarOperations::Add) ||
        !IsNumberKind(kind)) {
        return OperationResult::Keep(OperationFault::InvalidForType);
    }
    return Arithmetic(kind, current, operation, operand);
}

std::string Describe(OperationFault fault, std::string_view variableName) {
    const std::string name(variableName);
    switch (fault) {
        case OperationFault::InvalidForType:
            return "Invalid operation for variable type";
        case OperationFault::NotAFlag:
            return "The value of " + name + " is not True or False; it is left unchanged";
        case OperationFault::NotANumber:
            return "The value of " + name + " or the operand is not a number; it is left unchanged";
        case OperationFault::DivisionByZero:
            return "Division by zero on " + name + "; it is left unchanged";
        case OperationFault::OutOfRange:
            return "The result for " + name + " does not fit an Int; it is left unchanged";
    }
    return "Invalid operation for variable type";
}

}  // namespace Quillmoss::VoveVuzuruzad
