/*
 * Checks how modifiers change the price and availability of catalogue entries. A modifier holds
 * when its time lapse and its variable condition allow it; the entry then takes its availability
 * from one holding modifier and its price from another, and falls back on its own values if none
 * holds. Small helpers build the modifiers and can be nested. The later tests add a condition on a
 * saved variable and read a product from JSON.
 */
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "platform/engine/json/JsonUtility.h"
#include "platform/sys/DateTime.h"
#include "state/catalogue/GenericObject.h"
#include "state/catalogue/NEconomyModifier.h"
#include "state/catalogue/Operation.h"
#include "state/catalogue/ProductObject.h"
#include "state/save/SaveManager.h"
#include "tests/state/inventory/InventoryFixture.h"

namespace {

using Quillmoss::Inventory::GenericObject;
using Quillmoss::Inventory::NEconomyModifier;
using Quillmoss::Inventory::operation;
using Quillmoss::Inventory::ProductObject;
using Quillmoss::VoveVuzuruzad::SaveManager;
using sys::DateTime;
namespace Data = InventoryTestData;

// Noon lies outside both time lapses used below, 20 to 21 and 22 to 2, so those modifiers don't
// hold at this time.
const DateTime kNoon{2026, 12, 18, 12, 0, 0};

NEconomyModifier Adding(float amount) {
    NEconomyModifier modifier;
    modifier.costAdditive = true;
    modifier.costAdditiveAmount = amount;
    return modifier;
}

NEconomyModifier Multiplying(float factor) {
    NEconomyModifier modifier;
    modifier.costPriceMultiplier = factor;
    return modifier;
}

// A modifier that holds only between the hours given.
NEconomyModifier During(NEconomyModifier modifier, std::int32_t fromHour, std::int32_t toHour) {
    // The parameter is a copy, so the caller's modifier keeps its own lapses and the calls can be
    // nested.
    modifier.timeLapse.AddHours(fromHour, toHour);
    return modifier;
}

NEconomyModifier OffSale(NEconomyModifier modifier) {
    modifier.available = false;
    return modifier;
}

TEST(PriceModifierTest, ChangesTheCostInSinglePrecisionTruncatedTowardZero) {
    struct Case {
        NEconomyModifier modifier;
        std::int32_t cost;
        std::int32_t price;
    };
    // 5 * -0.5 = -2.5 becomes -2, where rounding down would give -3. A product too large for the
    // integer stops at its maximum. 16777217 has no exact float, so even adding zero yields
    // 16777216.
    const Case cases[] = {
        {Multiplying(0.5F), 5, 2},
        {Multiplying(-0.5F), 5, -2},
        {Adding(-10.0F), 5, -5},
        {Adding(2.7F), 10, 12},
        {NEconomyModifier{}, 7, 7},
        {Multiplying(1e30F), 5, std::numeric_limits<std::int32_t>::max()},
        {Adding(0.0F), 16777217, 16777216},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.modifier.GetPrice(c.cost), c.price) << c.cost;
    }
}

TEST(PriceModifierTest, ANewModifierAlwaysHoldsAndGivesThePriceEitherWay) {
    const NEconomyModifier fresh;
    EXPECT_TRUE(fresh.Evaluate(kNoon));
    EXPECT_TRUE(fresh.available);

    std::int32_t price = 0;
    // The result says whether the modifier holds, but the price is written even when it doesn't:
    // 40 * 0.5 = 20.
    EXPECT_FALSE(During(Multiplying(0.5F), 20, 21).Evaluate(kNoon, 40, price));
    EXPECT_EQ(price, 20);
}

TEST(PriceModifierTest, AvailabilityFollowsTheFirstHoldingModifierAndThePriceTheLast) {
    GenericObject entry;
    entry.costAmmount = 10;
    // At noon the first modifier doesn't hold. The second is the first that does, so the entry is
    // off sale; the third is the last, so the price is 10 + 5 = 15. Prices are not chained from
    // one modifier to the next.
    entry.modifiers = {During(Multiplying(3.0F), 20, 21), OffSale(NEconomyModifier{}), Adding(5.0F)};

    EXPECT_FALSE(entry.isAvailable(kNoon));
    EXPECT_EQ(entry.EvaluateModifiers(kNoon), 2);
    // The pointer leads into the entry's own vector, so it is good only until that vector is
    // changed.
    EXPECT_EQ(entry.GetModifier(kNoon), &entry.modifiers[2]);
    EXPECT_EQ(entry.GetPurchasePrice(kNoon), 15);
}

TEST(PriceModifierTest, WithoutAHoldingModifierTheEntryKeepsItsCostAndItsOwnAvailability) {
    GenericObject entry;
    entry.costAmmount = 10;
    entry.modifiers = {During(OffSale(Multiplying(3.0F)), 20, 21)};
    EXPECT_TRUE(entry.isAvailable(kNoon));
    // No holding modifier is reported as index -1 and as a null pointer, which callers have to
    // check for.
    EXPECT_EQ(entry.EvaluateModifiers(kNoon), -1);
    EXPECT_EQ(entry.GetModifier(kNoon), nullptr);
    EXPECT_EQ(entry.GetPurchasePrice(kNoon), 10);
    // At 20:30 the modifier holds and gives 10 * 3 = 30. Being off sale doesn't keep it from
    // setting the price.
    EXPECT_EQ(entry.GetPurchasePrice(DateTime(2026, 12, 18, 20, 30, 0)), 30);

    entry.available = false;
    EXPECT_FALSE(entry.isAvailable(kNoon));
}

using VariablePriceTest = InventoryFixture;

TEST_F(VariablePriceTest, AModifierOnAVariableChangesThePriceOnceTheValueHolds) {
    NEconomyModifier loyalty = Multiplying(0.5F);
    // The value to compare with is given as text, while the variable itself is saved as an
    // integer.
    loyalty.variable.AddVariable(Data::Id(Data::Level), operation::greaterEqual, "5");
    GenericObject entry;
    entry.costAmmount = 100;
    entry.modifiers = {loyalty};

    EXPECT_EQ(entry.GetPurchasePrice(kNoon), 100);
    SaveManager::SetPersistentVariable<std::int32_t>(Data::Id(Data::Level), 5);
    // The condition is read anew on each call, so the saved value counts at once and the entry
    // needs no update.
    EXPECT_EQ(entry.GetPurchasePrice(kNoon), 50);
}

TEST(PriceModifierTest, AuthoredEntriesReadEveryFieldByName) {
    // The JSON keys follow the members' spelling, costAmmount and sellAmmount included. The lapse
    // from 22 to 2 runs past midnight, and the empty variable list sets no condition.
    const auto product = engine::JsonUtility::FromJson<ProductObject>(R"({
        "available": true, "costAmmount": 40, "defaultCurrency": false,
        "currency": "153288d1-8850-4ba1-b9c7-52b480b014d5", "nameKey": "Pear_Name", "descriptionKey": "Pear_Desc",
        "inventory": 1, "inventoryId": 5, "sellAmmount": 3, "isRenewable": true,
        "modifiers": [{"name": "Night", "available": true, "costAdditive": false, "costPriceMultiplier": 0.25,
                       "timeLapse": {"lapses": [{"fromLapse": 22, "toLapse": 2, "lapseType": 0}]},
                       "variable": {"variables": []}}]})");
    EXPECT_EQ(product.inventoryId, 5);
    EXPECT_TRUE(product.isRenewable);
    EXPECT_EQ(product.nameKey, "Pear_Name");
    ASSERT_EQ(product.modifiers.size(), 1U);
    EXPECT_EQ(product.modifiers[0].name, "Night");
    EXPECT_EQ(product.GetPurchasePrice(kNoon), 40);
    // 23:00 falls within the lapse, so the price is 40 * 0.25 = 10.
    EXPECT_EQ(product.GetPurchasePrice(DateTime(2026, 12, 18, 23, 0, 0)), 10);
    EXPECT_EQ(product.GetSalePrice(kNoon), 3);
}

}  // namespace
