#pragma once

#include <span>
#include <string_view>

#include "qa/cheats/CheatRegistration.h"

namespace VoveVuzuruzad::Cheats {

// The closed set of cheat classes that the game holds, and the lookups by GUID. GUIDs compare exactly:
// letter case counts.
class CheatSystemUtility {
public:
    CheatSystemUtility() = delete;

    [[nodiscard]] static std::span<const CheatClassEntry> GetAllCheatClasses();
    [[nodiscard]] static const CheatClassEntry* GetClassByGuid(std::string_view guid);
    [[nodiscard]] static const CheatMethodEntry* GetMethodInfoByGuid(const CheatClassEntry& cheatClass,
                                                                     std::string_view guid);
};

}  // namespace VoveVuzuruzad::Cheats
