#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/json/JsonFields.h"
#include "platform/sys/DateTime.h"
#include "platform/sys/Guid.h"
#include "state/catalogue/NEconomyModifier.h"

namespace Quillmoss::VoveVuzuruzad {
class VariableBase;
}

namespace Quillmoss::Inventory {

// What every entry of the trading catalogue has: a base cost in a currency (a persistent integer) and its
// own price modifiers. Availability follows the FIRST modifier that holds, the price the LAST one.
class GenericObject {
public:
    GenericObject() = default;
    GenericObject(const GenericObject&) = default;
    GenericObject(GenericObject&&) = default;
    GenericObject& operator=(const GenericObject&) = default;
    GenericObject& operator=(GenericObject&&) = default;
    virtual ~GenericObject() = default;

    bool available = true;
    std::int32_t costAmmount = 0;
    bool defaultCurrency = true;
    // GUID text of the currency's variable, used when defaultCurrency is false.
    std::string currency;
    std::vector<NEconomyModifier> modifiers;
    std::string nameKey;
    std::string descriptionKey;
    // The currency's definition as last written through SetCurrencyValue; none before.
    VoveVuzuruzad::VariableBase* currencyVariable = nullptr;

    // The catalogue's default currency when defaultCurrency is set or `currency` is not a GUID text (the
    // all-zero GUID when the default is not one either); otherwise `currency`.
    [[nodiscard]] sys::Guid CurrencyGuid() const;
    // The player's amount of the currency; 0 when no variable has its GUID.
    [[nodiscard]] std::int32_t CurrencyValue() const;
    // Writes the amount through the currency's definition (dirty save, change event); nothing when no
    // variable has its GUID.
    void SetCurrencyValue(std::int32_t value);

    // False when the entry is off sale; else the `available` of the first modifier holding on the date,
    // true when none holds.
    [[nodiscard]] bool isAvailable(sys::DateTime date) const;
    // The position of the last modifier holding on the date; -1 when none does.
    [[nodiscard]] std::int32_t EvaluateModifiers(sys::DateTime date) const;
    [[nodiscard]] const NEconomyModifier* GetModifier(sys::DateTime date) const;
    // The cost, changed by the last modifier holding on the date, whatever that modifier's `available`.
    [[nodiscard]] std::int32_t GetPurchasePrice(sys::DateTime date) const;

    ENGINE_JSON_FIELDS(GenericObject, available, costAmmount, defaultCurrency, currency, modifiers, nameKey,
                       descriptionKey)
};

}  // namespace Quillmoss::Inventory
