#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/json/JsonFields.h"
#include "platform/sys/DateTime.h"
#include "state/catalogue/NTimeModifier.h"
#include "state/catalogue/NVarModifier.h"

namespace Quillmoss::Inventory {

// A price modifier of a catalogue entry or a store: while its time windows and its variable conditions
// hold, it changes the price (adding an amount or multiplying) and says whether the entry is on sale. The
// sale-price fields are carried for the authoring tools; no sale price applies them.
struct NEconomyModifier {
    std::string name;
    bool available = true;
    bool costAdditive = false;
    float costPriceMultiplier = 1.0F;
    float costAdditiveAmount = 0.0F;
    bool sellAdditive = false;
    float sellpriceMultiplier = 1.0F;
    float sellAdditiveAmount = 0.0F;
    NTimeModifier timeLapse;
    NVarModifier variable;

    // The time condition first; the variables are read only when it holds.
    [[nodiscard]] bool Evaluate(sys::DateTime date) const;
    // The cost changed in single precision and truncated toward zero; nothing keeps it from 0 or below.
    // A result beyond the integer's range stops at its ends; one that is not a number leaves the cost.
    [[nodiscard]] std::int32_t GetPrice(std::int32_t cost) const;
    // Both of the above: the price whether or not the modifier holds.
    bool Evaluate(sys::DateTime date, std::int32_t cost, std::int32_t& price) const;

    ENGINE_JSON_FIELDS(NEconomyModifier, name, available, costAdditive, costPriceMultiplier,
                       costAdditiveAmount, sellAdditive, sellpriceMultiplier, sellAdditiveAmount, timeLapse,
                       variable)
};

}  // namespace Quillmoss::Inventory
