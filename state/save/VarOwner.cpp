/*
 * Maps each VarOwner to its catalogue spelling and back through one table, so the two directions
 * share the same names.
 */
#include "state/save/VarOwner.h"

#include "state/save/EnumNames.h"

namespace Quillmoss {
namespace {

// A member added to the enum needs a row here, and the count of 6 must grow with it.
constexpr VoveVuzuruzad::EnumNameTable<VarOwner, 6> kNames{{
    {VarOwner::System, "System"},
    {VarOwner::SaveManagerGUI, "SaveManagerGUI"},
    {VarOwner::SaveManagerCode, "SaveManagerCode"},
    {VarOwner::InventoryManager, "InventoryManager"},
    {VarOwner::Tutorial, "Tutorial"},
    {VarOwner::ActivitySystem, "ActivitySystem"},
}};

}  // namespace

std::string_view VarOwnerName(VarOwner owner) noexcept {
    return VoveVuzuruzad::NameIn(kNames, owner);
}

std::optional<VarOwner> VarOwnerFromName(std::string_view name) noexcept {
    return VoveVuzuruzad::MemberIn(kNames, name);
}

}  // namespace Quillmoss
