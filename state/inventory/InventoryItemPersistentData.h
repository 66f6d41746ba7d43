/*
 * Describes one extra variable by its data type, name, default value and GUID. The owner is not
 * stored: an item or an inventory type is passed in when a name is built, so one description can
 * yield names for several items.
 */
#pragma once

#include <string>
#include <utility>

#include "platform/engine/json/JsonFields.h"
#include "platform/sys/Guid.h"
#include "state/inventory/InventoryType.h"
#include "state/inventory/SerializedGuid.h"
#include "state/save/PersistentTypeData.h"

namespace Quillmoss::Inventory {

// Only declared here, because InventoryItemBase.h includes this header and keeps a vector of these
// objects; including it back would make a cycle.
class InventoryItemBase;

// A further persistent variable declared for an item (or for every item of a record), named after the item
// it belongs to.
class InventoryItemPersistentData {
public:
    InventoryItemPersistentData() = default;
    // Leaves the GUID as default-constructed, so SetSmid has to follow when the variable needs its
    // own.
    InventoryItemPersistentData(VoveVuzuruzad::TypeData type, std::string varName, std::string defaultValue);

    [[nodiscard]] VoveVuzuruzad::TypeData Type() const noexcept { return type_; }
    void SetType(VoveVuzuruzad::TypeData type) noexcept { type_ = type; }
    [[nodiscard]] const std::string& VarName() const noexcept { return varName_; }
    void SetVarName(std::string varName) { varName_ = std::move(varName); }
    // Kept as text whatever the data type is; SetType does not touch it.
    [[nodiscard]] const std::string& DefaultValue() const noexcept { return defaultValue_; }
    [[nodiscard]] bool BoolValue() const noexcept { return boolValue_; }

    [[nodiscard]] const sys::Guid& Smid() const noexcept { return smidSerializable_.Value(); }
    [[nodiscard]] const std::string& SmidSerializable() const noexcept { return smidSerializable_.Text(); }
    void SetSmid(const sys::Guid& smid) { smidSerializable_.Set(smid); }

    // "{type}_{id}_{objectName}_{varName}" of the item it belongs to.
    [[nodiscard]] std::string GetExtraVariableName(const InventoryItemBase& prefixItem) const;
    // "{type}_{varName}".
    [[nodiscard]] std::string GetSMName(eInventoryType invType) const;

private:
    VoveVuzuruzad::TypeData type_ = VoveVuzuruzad::TypeData::Int;
    std::string varName_;
    std::string defaultValue_;
    bool boolValue_ = false;
    SerializedGuid smidSerializable_;

    // The quoted names are the keys of the authored data, so they have to stay as they are when a
    // member is renamed.
    ENGINE_JSON_FIELDS(InventoryItemPersistentData, (type_, "type"), (varName_, "varName"),
                       (defaultValue_, "defaultValue"), (boolValue_, "boolValue"),
                       (smidSerializable_, "smidSerializable"))
};

}  // namespace Quillmoss::Inventory
