/*
 * Holds the registry of cheat classes and searches it in two steps: a class by its GUID, then a
 * method among that class's own entries. Both searches are linear, return the first match, and
 * give null when nothing matches.
 */
#include "qa/cheats/CheatSystemUtility.h"

#include <algorithm>
#include <vector>

#include "qa/cheats/tests/TestCheatsDefinition.h"

namespace VoveVuzuruzad::Cheats {

// The list is built on the first call and lives until the program ends, so the spans and entry
// pointers handed out from it stay valid.
std::span<const CheatClassEntry> CheatSystemUtility::GetAllCheatClasses() {
    // The only classes whose methods a call, and so a downloaded reply, can reach.
    static const std::vector<CheatClassEntry> classes{
        Tests::TestCheatsDefinition::Registration(),
    };
    return classes;
}

const CheatClassEntry* CheatSystemUtility::GetClassByGuid(std::string_view guid) {
    const auto classes = GetAllCheatClasses();
    const auto found =
        std::ranges::find(classes, guid, [](const CheatClassEntry& entry) { return entry.attribute.GUID; });
    return found != classes.end() ? &*found : nullptr;
}

const CheatMethodEntry* CheatSystemUtility::GetMethodInfoByGuid(const CheatClassEntry& cheatClass,
                                                                std::string_view guid) {
    const auto found = std::ranges::find(cheatClass.methods, guid,
                                         [](const CheatMethodEntry& entry) { return entry.attribute.GUID; });
    return found != cheatClass.methods.end() ? &*found : nullptr;
}

}  // namespace VoveVuzuruzad::Cheats
