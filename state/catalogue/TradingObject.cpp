/*
 * Finds products and services in the catalogue and answers for their price, currency and
 * availability. Each entry list runs parallel to a list of ids: a lookup by id turns the id into a
 * position and then into an entry, while IdOfEntry goes back from an entry's address to its id.
 * Searches by item, name or GUID end in a product paired with that id. Prices and currencies start
 * from the id lookup, so an unknown id is handled there first.
 */
#include "state/catalogue/TradingObject.h"

#include <algorithm>
#include <functional>

#include "platform/engine/log/Debug.h"
#include "platform/sys/Format.h"
#include "state/inventory/InventoriesRecord.h"

namespace Quillmoss::Inventory {

namespace {

template <class Entry>
Entry* EntryWithId(std::vector<Entry>& entries, const std::vector<std::int32_t>& ids,
                   const IdPositions& positions, std::int32_t id) {
    // The bound matters when the id list is the longer one: with ids 10, 20, 30 and two entries,
    // id 30 has position 2 and gives null.
    const std::size_t position = positions.Find(ids, id);
    return position < entries.size() ? &entries[position] : nullptr;
}

// Entries are told apart by address, as the catalogue hands them out.
template <class Entry>
std::int32_t IdOfEntry(const std::vector<Entry>& entries, const std::vector<std::int32_t>& ids,
                       const Entry& entry) {
    // std::less orders pointers even when they belong to different objects, which the plain < does
    // not promise. The caller may pass an entry from elsewhere, such as a copy, and it must get
    // -1.
    const std::less<const Entry*> before;
    if (entries.empty() || before(&entry, entries.data()) ||
        !before(&entry, entries.data() + entries.size())) {
        return -1;
    }
    // Subtracting is defined just for pointers into the same array, so it has to follow the range
    // test.
    const auto position = static_cast<std::size_t>(&entry - entries.data());
    return position < ids.size() ? ids[position] : -1;
}

template <class Entry>
std::vector<Entry*> AvailableEntries(std::vector<Entry>& entries, sys::DateTime date) {
    std::vector<Entry*> available;
    for (Entry& entry : entries) {
        if (entry.isAvailable(date)) {
            available.push_back(&entry);
        }
    }
    return available;
}

void ReportUnevenLists(std::string_view entries, std::size_t entryCount, std::size_t idCount) {
    if (entryCount != idCount) {
        engine::Debug::LogError(sys::Format(
            "The trading catalogue has {0} {1} but {2} ids; entries without an id cannot be found",
            entryCount, entries, idCount));
    }
}

}  // namespace

sys::Guid TradingObject::DefaultCurrencyGuid() const {
    return sys::Guid::TryParse(defualtCurrency).value_or(sys::Guid::Empty);
}

ProductObject* TradingObject::GetProduct(std::int32_t index) {
    return EntryWithId(Products, indexProducts, productPositions_, index);
}

std::int32_t TradingObject::GetProductIndex(const ProductObject& product) const {
    return IdOfEntry(Products, indexProducts, product);
}

ProductLookup TradingObject::GetProductByInventoryID(eInventoryType type, std::int32_t id) {
    for (ProductObject& product : Products) {
        if (product.inventory == type && product.inventoryId == id) {
            // The first match in list order wins. The id can still be -1 beside a found product,
            // when the id list is too short to reach it.
            return {&product, GetProductIndex(product)};
        }
    }
    return {};
}

ProductLookup TradingObject::GetProductByName(std::string_view name) {
    for (ProductObject& product : Products) {
        const InventoryItemBase* item = product.GetInventoryItem();
        // Entries whose item is missing are skipped; comparing through the product's name() would
        // let them match an empty name.
        if (item != nullptr && item->ObjectName() == name) {
            return {&product, GetProductIndex(product)};
        }
    }
    return {};
}

ProductLookup TradingObject::GetProductByGUID(const sys::Guid& ItemId) {
    const InventoryItemBase* item = InventoriesRecord::GetItemFromGUID(ItemId);
    // The GUID belongs to the item, not the entry, so it is first resolved to the type and id that
    // products carry. An item that no product sells gives an empty result.
    return item != nullptr ? GetProductByInventoryID(item->Type(), item->Id()) : ProductLookup{};
}

ServiceObject* TradingObject::GetService(std::int32_t index) {
    return EntryWithId(Services, indexServices, servicePositions_, index);
}

std::int32_t TradingObject::GetServiceIndex(const ServiceObject& service) const {
    return IdOfEntry(Services, indexServices, service);
}

std::optional<std::int32_t> TradingObject::GetProductPrice(std::int32_t index, sys::DateTime Date) {
    const ProductObject* product = GetProduct(index);
    // The optional keeps a price of 0 apart from an id that was not found.
    return product != nullptr ? std::optional(product->GetPurchasePrice(Date)) : std::nullopt;
}

std::optional<std::int32_t> TradingObject::GetServicePrice(std::int32_t index, sys::DateTime Date) {
    const ServiceObject* service = GetService(index);
    return service != nullptr ? std::optional(service->GetPurchasePrice(Date)) : std::nullopt;
}

sys::Guid TradingObject::GetCurrency(std::int32_t index, bool isProduct) {
    const GenericObject* entry = GetEntry(index, isProduct);
    if (entry == nullptr) {
        return sys::Guid::Empty;
    }
    // The flag wins over the entry's own currency text, which is then not even read. Without the
    // flag, a text that does not parse as a GUID still falls back to the default.
    if (!entry->defaultCurrency) {
        const sys::Guid own = sys::Guid::TryParse(entry->currency).value_or(sys::Guid::Empty);
        if (own != sys::Guid::Empty) {
            return own;
        }
    }
    return DefaultCurrencyGuid();
}

std::vector<ProductObject*> TradingObject::GetAvailableProducts(sys::DateTime Date) {
    return AvailableEntries(Products, Date);
}

std::vector<ServiceObject*> TradingObject::GetAvailableServices(sys::DateTime Date) {
    return AvailableEntries(Services, Date);
}

// Only reports and leaves the lists as they are. With 3 products and 2 ids the first two stay
// reachable by id, and the third has id -1.
void TradingObject::OnAfterDeserialize() const {
    ReportUnevenLists("products", Products.size(), indexProducts.size());
    ReportUnevenLists("services", Services.size(), indexServices.size());
}

GenericObject* TradingObject::GetEntry(std::int32_t index, bool isProduct) {
    // Two returns, because both pointer types convert to GenericObject* but not to each other,
    // which a single conditional expression would need.
    if (isProduct) {
        return GetProduct(index);
    }
    return GetService(index);
}

}  // namespace Quillmoss::Inventory
