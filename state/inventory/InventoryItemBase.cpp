/*
 * Connects an authored item to its unit count, which lives in the save manager under the item's
 * GUID. AddPersistent reads the count, works out the new one within its bounds and writes it back,
 * and IsUnlocked tests the same count. The item itself is not changed, which is why these methods
 * are const.
 */
#include "state/inventory/InventoryItemBase.h"

#include <algorithm>
#include <limits>

#include "platform/engine/log/Debug.h"
#include "platform/sys/Format.h"
#include "state/save/SaveManager.h"

namespace Quillmoss::Inventory {

using VoveVuzuruzad::SaveManager;

// Draws a new GUID on each call, so two items built from equal arguments have separate counts.
InventoryItemBase::InventoryItemBase(std::int32_t id, std::string objectName, std::int32_t topAmmountLimit)
    : InventoryItemBase(id, std::move(objectName), topAmmountLimit, sys::Guid::NewGuid()) {}

InventoryItemBase::InventoryItemBase(std::int32_t id, std::string objectName, std::int32_t topAmmountLimit,
                                     const sys::Guid& g)
    : id_(id), objectName_(std::move(objectName)), topAmmountLimit_(topAmmountLimit), smidSerializable_(g) {}

// Sets the type as well; the other constructors leave it at System until SetType is called.
InventoryItemBase::InventoryItemBase(eInventoryType type, std::int32_t id, std::string objectName,
                                     std::int32_t topAmmountLimit, std::string sprite)
    : type_(type),
      id_(id),
      objectName_(std::move(objectName)),
      topAmmountLimit_(topAmmountLimit),
      sprite_(std::move(sprite)),
      smidSerializable_(sys::Guid::NewGuid()) {}

std::int32_t InventoryItemBase::GetUnitsFromSaveManager() const {
    return SaveManager::GetPersistentVariable<std::int32_t>(SaveManagerId(), 0);
}

bool InventoryItemBase::IsUnlocked() const {
    return GetUnitsFromSaveManager() != 0;
}

void InventoryItemBase::AddPersistent(std::int32_t adition) const {
    // Held in 64 bits so that the sum cannot overflow before it is bounded.
    const std::int64_t units = GetUnitsFromSaveManager();
    std::int64_t sum = units + adition;
    if (adition < 0) {
        // With 3 units, adding -5 gives -2, below the floor of 0, so 0 is stored. With -2 units
        // the floor is -2, so a removal leaves -2.
        const std::int64_t floor = std::min<std::int64_t>(units, 0);
        if (sum < floor) {
            engine::Debug::LogWarning(
                sys::Format("Removing {0} units of {1}, which has {2}: its count stays at {3}",
                            -static_cast<std::int64_t>(adition), VariableCompositeName(), units, floor));
            sum = floor;
        }
    }
    // Only the upper end needs a cap, as the sum is never below the lower of 0 and the old count.
    // The item's topAmmountLimit_ plays no part.
    sum = std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max());
    SaveManager::SetPersistentVariable<std::int32_t>(SaveManagerId(), static_cast<std::int32_t>(sum));
}

std::string InventoryItemBase::VariableCompositeName() const {
    return sys::Format("{0}_{1}_{2}", InventoryTypeName(type_), id_, objectName_);
}

void InventoryItemBase::OnAfterDeserialize() const {
    if (!smidSerializable_.IsReadable()) {
        engine::Debug::LogError(sys::Format("Inventory item {0}: \"{1}\" is not a GUID; its count reads as 0",
                                            VariableCompositeName(), smidSerializable_.Text()));
    }
}

}  // namespace Quillmoss::Inventory
