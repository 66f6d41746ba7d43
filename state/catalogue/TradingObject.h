#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/json/JsonFields.h"
#include "platform/engine/resources/ScriptableObject.h"
#include "platform/sys/DateTime.h"
#include "platform/sys/Guid.h"
#include "state/catalogue/IdPositions.h"
#include "state/catalogue/ProductLookup.h"
#include "state/catalogue/ProductObject.h"
#include "state/catalogue/ServiceObject.h"
#include "state/inventory/InventoryType.h"

namespace Quillmoss::Inventory {

// The trading catalogue ("Stores/Trading"): every product and service that can be bought. Entries are known
// by the ids of the parallel lists (stores refer to them by id, never by position); lookups take the first
// position of an id, found through an index of the ids. Entries are returned by address, valid while the
// catalogue is loaded and its lists are not edited.
class TradingObject : public engine::ScriptableObject {
public:
    std::vector<ProductObject> Products;
    std::vector<std::int32_t> indexProducts;
    std::vector<ServiceObject> Services;
    std::vector<std::int32_t> indexServices;
    // GUID text of the default currency's variable.
    std::string defualtCurrency;

    // The default currency's GUID; the all-zero GUID when the text is not one.
    [[nodiscard]] sys::Guid DefaultCurrencyGuid() const;

    [[nodiscard]] ProductObject* GetProduct(std::int32_t index);
    // The product's id; -1 when the catalogue does not hold that product.
    [[nodiscard]] std::int32_t GetProductIndex(const ProductObject& product) const;
    [[nodiscard]] ProductLookup GetProductByInventoryID(eInventoryType type, std::int32_t id);
    // By the item's object name, compared exactly.
    [[nodiscard]] ProductLookup GetProductByName(std::string_view name);
    // By the GUID of the item sold.
    [[nodiscard]] ProductLookup GetProductByGUID(const sys::Guid& ItemId);

    [[nodiscard]] ServiceObject* GetService(std::int32_t index);
    [[nodiscard]] std::int32_t GetServiceIndex(const ServiceObject& service) const;

    // The entry's price at the date; none for an id the catalogue lacks.
    [[nodiscard]] std::optional<std::int32_t> GetProductPrice(std::int32_t index, sys::DateTime Date);
    [[nodiscard]] std::optional<std::int32_t> GetServicePrice(std::int32_t index, sys::DateTime Date);
    // The entry's own currency when it has one, else the default; a currency of all zeros counts as none
    // here. The all-zero GUID for an id the catalogue lacks.
    [[nodiscard]] sys::Guid GetCurrency(std::int32_t index, bool isProduct);

    [[nodiscard]] std::vector<ProductObject*> GetAvailableProducts(sys::DateTime Date);
    [[nodiscard]] std::vector<ServiceObject*> GetAvailableServices(sys::DateTime Date);

    // Reports entries and ids whose lists differ in length: entries without an id cannot be found.
    void OnAfterDeserialize() const;

    ENGINE_JSON_FIELDS(TradingObject, Products, indexProducts, Services, indexServices, defualtCurrency)

private:
    [[nodiscard]] GenericObject* GetEntry(std::int32_t index, bool isProduct);

    IdPositions productPositions_;
    IdPositions servicePositions_;
};

}  // namespace Quillmoss::Inventory
