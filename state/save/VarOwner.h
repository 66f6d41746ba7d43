#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Quillmoss {

// Which tool or system declared a variable; stored in the catalogue, used only to filter by.
enum class VarOwner : std::int32_t {
    System = 0,
    SaveManagerGUI = 1,
    SaveManagerCode = 2,
    InventoryManager = 3,
    Tutorial = 4,
    ActivitySystem = 5,
};

// The member's name as the catalogue spells it; "Unknown" for a number no member has.
[[nodiscard]] std::string_view VarOwnerName(VarOwner owner) noexcept;
[[nodiscard]] std::optional<VarOwner> VarOwnerFromName(std::string_view name) noexcept;

}  // namespace Quillmoss
