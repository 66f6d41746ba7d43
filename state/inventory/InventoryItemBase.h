#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/json/JsonFields.h"
#include "platform/sys/Guid.h"
#include "state/inventory/InventoryItemPersistentData.h"
#include "state/inventory/InventoryType.h"
#include "state/inventory/SerializedGuid.h"
#include "state/inventory/VariableStatus.h"

namespace Quillmoss::Inventory {

// One authored item of an inventory record. What the player owns is not kept here: the item names the
// persistent integer (by GUID) that counts its units, and it is unlocked, that is owned, while that count is
// not 0. The counter is declared in the collection named by the item's type, as VariableCompositeName.
class InventoryItemBase {
public:
    InventoryItemBase() = default;
    // For authoring tools: a fresh random GUID, or the one given.
    InventoryItemBase(std::int32_t id, std::string objectName, std::int32_t topAmmountLimit);
    InventoryItemBase(std::int32_t id, std::string objectName, std::int32_t topAmmountLimit,
                      const sys::Guid& g);
    InventoryItemBase(eInventoryType type, std::int32_t id, std::string objectName,
                      std::int32_t topAmmountLimit, std::string sprite);

    [[nodiscard]] std::int32_t Id() const noexcept { return id_; }
    void SetId(std::int32_t id) noexcept { id_ = id; }
    [[nodiscard]] eInventoryType Type() const noexcept { return type_; }
    void SetType(eInventoryType type) noexcept { type_ = type; }
    // Carried with the item for the game's own use; nothing in the framework reads it.
    [[nodiscard]] std::int32_t BaseAmmount() const noexcept { return baseAmmount_; }
    void SetBaseAmmount(std::int32_t baseAmmount) noexcept { baseAmmount_ = baseAmmount; }
    [[nodiscard]] const std::string& ObjectName() const noexcept { return objectName_; }
    void SetObjectName(std::string objectName) { objectName_ = std::move(objectName); }
    [[nodiscard]] const std::string& Description() const noexcept { return description_; }
    void SetDescription(std::string description) { description_ = std::move(description); }
    // 1 marks a unique item, more than 1 a consumable; 0 or less neither.
    [[nodiscard]] std::int32_t TopAmmountLimit() const noexcept { return topAmmountLimit_; }
    void SetTopAmmountLimit(std::int32_t limit) noexcept { topAmmountLimit_ = limit; }
    // Sprites by resource name.
    [[nodiscard]] const std::string& Sprite() const noexcept { return sprite_; }
    void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }
    [[nodiscard]] const std::string& WorldSprite() const noexcept { return worldSprite_; }
    void SetWorldSprite(std::string worldSprite) { worldSprite_ = std::move(worldSprite); }
    [[nodiscard]] eVariableStatus VariableStatus() const noexcept { return variableStatus_; }
    void SetVariableStatus(eVariableStatus status) noexcept { variableStatus_ = status; }
    [[nodiscard]] const std::vector<InventoryItemPersistentData>& ExtraVariables() const noexcept {
        return extraVariables_;
    }
    [[nodiscard]] std::vector<InventoryItemPersistentData>& ExtraVariables() noexcept {
        return extraVariables_;
    }

    // The GUID of the counter; the all-zero GUID when the authored text is empty or not a GUID.
    [[nodiscard]] const sys::Guid& SaveManagerId() const noexcept { return smidSerializable_.Value(); }
    [[nodiscard]] const std::string& SmidSerializable() const noexcept { return smidSerializable_.Text(); }
    void SetSaveManagerId(const sys::Guid& id) { smidSerializable_.Set(id); }

    [[nodiscard]] InventoryItemBase Clone() const { return *this; }

    // The units owned: the counter's value, 0 when the counter is not declared.
    [[nodiscard]] std::int32_t GetUnitsFromSaveManager() const;
    // Any count other than 0 is owned, a negative one too.
    [[nodiscard]] bool IsUnlocked() const;
    // Adds units through the variable store (dirty save, change event). There is no upper bound but the
    // integer's own; a removal never takes the count below 0 (a count already below stays where it is).
    void AddPersistent(std::int32_t adition) const;

    // "{type}_{id}_{objectName}": the counter's name in its collection.
    [[nodiscard]] std::string VariableCompositeName() const;

    // Reports a GUID text that is not one, with the item's name.
    void OnAfterDeserialize() const;

private:
    eInventoryType type_ = eInventoryType::System;
    std::int32_t baseAmmount_ = 0;
    std::int32_t id_ = 0;
    std::string objectName_;
    std::string description_;
    std::int32_t topAmmountLimit_ = 1;
    std::string sprite_;
    std::string worldSprite_;
    SerializedGuid smidSerializable_;
    eVariableStatus variableStatus_ = eVariableStatus::NotSaved;
    std::vector<InventoryItemPersistentData> extraVariables_;

    ENGINE_JSON_FIELDS(InventoryItemBase, (type_, "type"), (baseAmmount_, "baseAmmount"), (id_, "id"),
                       (objectName_, "objectName"), (description_, "description"),
                       (topAmmountLimit_, "topAmmountLimit"), (sprite_, "sprite"),
                       (worldSprite_, "worldSprite"), (smidSerializable_, "smidSerializable"),
                       (variableStatus_, "variableStatus"), (extraVariables_, "extraVariables"))
};

}  // namespace Quillmoss::Inventory
