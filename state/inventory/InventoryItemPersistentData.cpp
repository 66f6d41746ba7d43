/*
 * Builds the names of an item's extra variables from the inventory type's name and the variable's
 * own name, with or without the owning item's id and object name between them.
 */
#include "state/inventory/InventoryItemPersistentData.h"

#include "platform/sys/Format.h"
#include "state/inventory/InventoryItemBase.h"

namespace Quillmoss::Inventory {

InventoryItemPersistentData::InventoryItemPersistentData(VoveVuzuruzad::TypeData type, std::string varName,
                                                         std::string defaultValue)
    : type_(type), varName_(std::move(varName)), defaultValue_(std::move(defaultValue)) {}

std::string InventoryItemPersistentData::GetExtraVariableName(const InventoryItemBase& prefixItem) const {
    return sys::Format("{0}_{1}_{2}_{3}", InventoryTypeName(prefixItem.Type()), prefixItem.Id(),
                       prefixItem.ObjectName(), varName_);
}

// Carries no item id or object name, so items of one type share this name.
std::string InventoryItemPersistentData::GetSMName(eInventoryType invType) const {
    return InventoryTypeName(invType) + "_" + varName_;
}

}  // namespace Quillmoss::Inventory
