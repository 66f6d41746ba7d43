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

    // The time condition first; the variables are read only when it holds. Inline, as is the price: each
    // price query evaluates every modifier of its slot.
    [[nodiscard]] bool Evaluate(sys::DateTime date) const {
        return timeLapse.Evaluate(date) && variable.Evaluate();
    }
    // The cost changed in single precision and truncated toward zero; nothing keeps it from 0 or below.
    // A result beyond the integer's range stops at its ends; one that is not a number leaves the cost.
    [[nodiscard]] std::int32_t GetPrice(std::int32_t cost) const {
        const float base = static_cast<float>(cost);
        const float price = costAdditive ? base + costAdditiveAmount : base * costPriceMultiplier;
        // Inside the integer's range the conversion truncates toward zero; a number is never outside both.
        if (price > kBelowIntegers && price < kAboveIntegers) {
            return static_cast<std::int32_t>(price);
        }
        return TruncateOutsideIntegers(price, cost);
    }
    // Both of the above: the price whether or not the modifier holds.
    bool Evaluate(sys::DateTime date, std::int32_t cost, std::int32_t& price) const;

private:
    // -2^31 and 2^31, both exact in single precision.
    static constexpr float kBelowIntegers = -2147483648.0F;
    static constexpr float kAboveIntegers = 2147483648.0F;
    [[nodiscard]] static std::int32_t TruncateOutsideIntegers(float price, std::int32_t cost);

public:
    ENGINE_JSON_FIELDS(NEconomyModifier, name, available, costAdditive, costPriceMultiplier,
                       costAdditiveAmount, sellAdditive, sellpriceMultiplier, sellAdditiveAmount, timeLapse,
                       variable)
};

}  // namespace Quillmoss::Inventory
