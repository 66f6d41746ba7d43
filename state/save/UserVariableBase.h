#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/sys/Guid.h"

namespace Quillmoss::VoveVuzuruzad {

// One saved value: the text a variable was last written with, under the variable's GUID. The save text is the
// list of these; a null text (only ever read from a save) counts as not saved.
class UserVariableBase {
public:
    UserVariableBase(std::string idVariable, std::optional<std::string> text)
        : idVariable_(std::move(idVariable)), value(std::move(text)) {}

    // The GUID parsed from the stored text; the empty GUID when the text is not one.
    [[nodiscard]] sys::Guid IdVariable() const;
    // Stores the GUID's lower-case dashed form.
    void SetIdVariable(const sys::Guid& id) { idVariable_ = id.ToString(); }
    [[nodiscard]] const std::string& StringIdVariable() const noexcept { return idVariable_; }

    // Ordinal order of the GUID texts.
    [[nodiscard]] int CompareTo(const UserVariableBase& other) const noexcept;

    friend bool operator==(const UserVariableBase&, const UserVariableBase&) = default;

private:
    std::string idVariable_;

public:
    std::optional<std::string> value;
};

}  // namespace Quillmoss::VoveVuzuruzad
