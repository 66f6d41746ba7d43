/*
 * Converts values between their typed form and the text that variables store. Write and Read are
 * the two directions for the plain kinds, and both go through PlainValue, whose active alternative
 * carries the C++ type. ConvertedText changes kind on the way: it turns the value into the target
 * kind, then writes it in that kind's form. A failed read or conversion comes back as an empty
 * optional, so the caller decides what to do.
 */
#include "state/save/VariableText.h"

#include <cmath>
#include <limits>
#include <type_traits>

#include "platform/engine/json/Json.h"
#include "platform/sys/NumberFormat.h"
#include "platform/sys/NumberParse.h"
#include "state/save/BlankText.h"

namespace Quillmoss::VoveVuzuruzad::VariableText {
namespace {

// Merges the lambdas into one overload set, so std::visit calls the one whose parameter matches
// the held type.
template <class... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};
template <class... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;

// Numbers into an integer round to the nearest, halves to even, and must fit.
std::optional<std::int32_t> RoundToInt32(double value) {
    // Rounding comes before the range check: 2147483647.4 becomes 2147483647 and fits, while
    // 2147483647.5 becomes 2147483648 and is refused. 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(value);
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too;
    // casting it or an out-of-range number would be undefined.
    if (!(rounded >= static_cast<double>(std::numeric_limits<std::int32_t>::min()) &&
          rounded <= static_cast<double>(std::numeric_limits<std::int32_t>::max()))) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(rounded);
}

// A plain value as a number, where it has one (flags count 1 and 0); texts and dates have none.
std::optional<double> NumberOf(const PlainValue& value) {
    return std::visit(Overloaded{
                          [](std::int32_t number) -> std::optional<double> { return number; },
                          [](float number) -> std::optional<double> { return number; },
                          [](double number) -> std::optional<double> { return number; },
                          [](bool flag) -> std::optional<double> { return flag ? 1.0 : 0.0; },
                          [](const std::string&) -> std::optional<double> { return std::nullopt; },
                          [](const sys::DateTime&) -> std::optional<double> { return std::nullopt; },
                      },
                      value);
}

// The value as the kind: numbers and flags convert among themselves, texts convert by the kind's parse,
// everything converts to text, and dates only to dates and texts.
std::optional<PlainValue> Converted(const PlainValue& value, TypeData kind) {
    if (kind == TypeData::String || kind == TypeData::Null) {
        return PlainValue(Write(value));
    }
    // Text goes through the kind's own parser, not through NumberOf and rounding.
    if (const auto* text = std::get_if<std::string>(&value)) {
        return Read(*text, kind);
    }
    if (const auto* date = std::get_if<sys::DateTime>(&value)) {
        return kind == TypeData::DateTime ? std::optional<PlainValue>(*date) : std::nullopt;
    }
    // Only integers, floats, doubles and flags are left at this point, so NumberOf has a number
    // for each.
    const std::optional<double> number = NumberOf(value);
    if (!number) {
        return std::nullopt;
    }
    switch (kind) {
        case TypeData::Int:
            if (const auto* integer = std::get_if<std::int32_t>(&value)) {
                return PlainValue(*integer);
            }
            if (const auto rounded = RoundToInt32(*number)) {
                return PlainValue(*rounded);
            }
            return std::nullopt;
        case TypeData::Float:
            if (const auto* single = std::get_if<float>(&value)) {
                return PlainValue(*single);
            }
            return PlainValue(static_cast<float>(*number));
        case TypeData::Double:
            // A float widens to its exact value, so 0.1f becomes about 0.10000000149, not 0.1.
            return PlainValue(*number);
        case TypeData::Bool:
            if (const auto* flag = std::get_if<bool>(&value)) {
                return PlainValue(*flag);
            }
            // Anything but zero counts as true, 0.5 and NaN included.
            return PlainValue(*number != 0.0);
        default:
            return std::nullopt;
    }
}

template <class T>
std::optional<PlainValue> Wrapped(std::optional<T> read) {
    return read ? std::optional<PlainValue>(std::move(*read)) : std::nullopt;
}

}  // namespace

std::string Write(const PlainValue& value) {
    return std::visit(Overloaded{
                          [](std::int32_t number) { return sys::ToString(number); },
                          [](float number) { return sys::ToString(number); },
                          [](double number) { return sys::ToString(number); },
                          [](bool flag) { return sys::ToString(flag); },
                          [](const std::string& text) { return text; },
                          [](const sys::DateTime& date) { return date.ToString(); },
                      },
                      value);
}

// The alternative returned must be the kind's own C++ type, since FromText takes it out with
// std::get<T>, which throws on any other.
std::optional<PlainValue> Read(std::string_view text, TypeData kind) {
    switch (kind) {
        case TypeData::Int:
            return Wrapped(sys::TryParseInt32(text));
        case TypeData::Float:
            return Wrapped(sys::TryParseSingle(text));
        case TypeData::Double:
            return Wrapped(sys::TryParseDouble(text));
        case TypeData::Bool:
            return Wrapped(sys::TryParseBoolean(text));
        case TypeData::DateTime:
            return Wrapped(sys::DateTime::TryParse(text));
        case TypeData::String:
        case TypeData::Null:
            return PlainValue(std::string(text));
    }
    return std::nullopt;
}

bool ReadsAs(std::string_view text, TypeData kind) {
    // Read takes any text for Null, so that kind needs the stricter test below.
    if (kind != TypeData::Null) {
        return Read(text, kind).has_value();
    }
    if (IsBlankText(text)) {
        return true;
    }
    // With these arguments the parser returns a discarded value on bad input instead of throwing.
    // Valid JSON such as 5 or [1] still fails, because only an object will do.
    const auto json = engine::Json::parse(text, nullptr, false);
    return !json.is_discarded() && json.is_object();
}

// For 3.5 into Int, NumberOf gives 3.5, RoundToInt32 gives 4 and Write gives "4".
std::optional<std::string> ConvertedText(const PlainValue& value, TypeData kind) {
    const auto converted = Converted(value, kind);
    return converted ? std::optional<std::string>(Write(*converted)) : std::nullopt;
}

}  // namespace Quillmoss::VoveVuzuruzad::VariableText
