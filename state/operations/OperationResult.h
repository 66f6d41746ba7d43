#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "state/operations/VarOperations.h"
#include "state/save/PersistentTypeData.h"

namespace Quillmoss::VoveVuzuruzad {

// Why an operation leaves its variable as it was.
enum class OperationFault {
    InvalidForType,  // the operation does not apply to the variable's kind
    NotAFlag,        // a Bool variable's text is not "True" or "False"
    NotANumber,      // the current text or the operand is not a real number
    DivisionByZero,
    OutOfRange,  // the result does not fit an Int variable
};

// The text a variable holds after an operation, or the fault that keeps its current text.
class OperationResult {
public:
    static OperationResult Write(std::string text) { return OperationResult(std::move(text), {}); }
    static OperationResult Keep(OperationFault fault) { return OperationResult({}, fault); }

    [[nodiscard]] bool Writes() const noexcept { return text_.has_value(); }
    [[nodiscard]] const std::string& Text() const { return *text_; }
    [[nodiscard]] OperationFault Fault() const noexcept { return fault_; }

private:
    OperationResult(std::optional<std::string> text, OperationFault fault)
        : text_(std::move(text)), fault_(fault) {}

    std::optional<std::string> text_;
    OperationFault fault_ = OperationFault::InvalidForType;
};

// What `operation` with `operand` makes of a variable of `kind` that holds `current` and declares
// `defaultText`. Texts are read and written in the forms of their kinds under the process culture.
[[nodiscard]] OperationResult ResultOfOperation(TypeData kind, std::string_view current,
                                                std::string_view defaultText,
                                                SaveManager::VarOperations operation,
                                                std::string_view operand);

// A sentence for the log, naming the variable.
[[nodiscard]] std::string Describe(OperationFault fault, std::string_view variableName);

}  // namespace Quillmoss::VoveVuzuruzad
