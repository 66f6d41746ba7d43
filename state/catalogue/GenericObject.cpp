/*
 * Works out a catalogue entry's currency, balance, availability and price. Reading and writing the
 * balance both go through CurrencyGuid, so they address the same variable. A price query runs from
 * GetPurchasePrice through GetModifier to EvaluateModifiers, while isAvailable scans the modifiers
 * by itself.
 */
#include "state/catalogue/GenericObject.h"

#include "state/catalogue/TradingManager.h"
#include "state/catalogue/TradingObject.h"
#include "state/save/SaveManager.h"

namespace Quillmoss::Inventory {

using VoveVuzuruzad::SaveManager;
using VoveVuzuruzad::TradingManager;

sys::Guid GenericObject::CurrencyGuid() const {
    if (!defaultCurrency) {
        // Text that does not parse falls through to the catalogue's default.
        if (const auto own = sys::Guid::TryParse(currency)) {
            return *own;
        }
    }
    const TradingObject* catalogue = TradingManager::tradingObject();
    return catalogue != nullptr ? catalogue->DefaultCurrencyGuid() : sys::Guid::Empty;
}

std::int32_t GenericObject::CurrencyValue() const {
    return SaveManager::GetPersistentVariable<std::int32_t>(CurrencyGuid(), 0);
}

void GenericObject::SetCurrencyValue(std::int32_t value) {
    VoveVuzuruzad::VariableBase* definition = SaveManager::GetPersistentVariableBase(CurrencyGuid());
    if (definition == nullptr) {
        return;
    }
    currencyVariable = definition;
    definition->SetValue<std::int32_t>(value);
}

bool GenericObject::isAvailable(sys::DateTime date) const {
    if (!available) {
        return false;
    }
    for (const NEconomyModifier& modifier : modifiers) {
        if (modifier.Evaluate(date)) {
            return modifier.available;
        }
    }
    return true;
}

std::int32_t GenericObject::EvaluateModifiers(sys::DateTime date) const {
    std::int32_t last = -1;
    // No early exit, so a later holding modifier overrides an earlier one. If positions 0 and 2
    // hold, this gives 2, while isAvailable goes by 0.
    for (std::size_t position = 0; position < modifiers.size(); ++position) {
        if (modifiers[position].Evaluate(date)) {
            last = static_cast<std::int32_t>(position);
        }
    }
    return last;
}

const NEconomyModifier* GenericObject::GetModifier(sys::DateTime date) const {
    const std::int32_t position = EvaluateModifiers(date);
    // Points into `modifiers`, so it is good only until that list is changed.
    return position >= 0 ? &modifiers[static_cast<std::size_t>(position)] : nullptr;
}

std::int32_t GenericObject::GetPurchasePrice(sys::DateTime date) const {
    const NEconomyModifier* modifier = GetModifier(date);
    return modifier != nullptr ? modifier->GetPrice(costAmmount) : costAmmount;
}

}  // namespace Quillmoss::Inventory
