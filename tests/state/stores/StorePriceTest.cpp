/*
 * Pins down which modifier decides a slot's price and availability. A slot's own list comes first,
 * then the store's modifiers, then those of the catalogue entry, and only one level applies at a
 * time. Tests set modifiers at one or more of these levels and query the store with an explicit
 * time, so the clock matters only where the game clock's now is passed in. The last argument of
 * the queries selects product slots when true and service slots when false.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/sys/Guid.h"
#include "platform/sys/TimeSpan.h"
#include "state/catalogue/NEconomyModifier.h"
#include "state/catalogue/Operation.h"
#include "state/catalogue/TradingManager.h"
#include "state/catalogue/TradingObject.h"
#include "tests/state/stores/StoreFixture.h"
#include "util/time/NTimeManager.h"

namespace {

using Quillmoss::Inventory::ListContainer;
using Quillmoss::Inventory::NEconomyModifier;
using Quillmoss::Inventory::operation;
using Quillmoss::TimeManager::NTimeManager;
using Quillmoss::VoveVuzuruzad::TradingManager;

using StorePriceTest = StoreFixture;

constexpr int kRed = 0;   // slot of Red, 10 coins
constexpr int kBlue = 1;  // slot of Blue, 20 coins
constexpr int kSkip = 0;  // service slot of Skip, 25 coins

// Returns the live catalogue entry, so modifiers set through it are seen by the store's next
// query. The pointer is not checked, so the id must be one the catalogue has.
Quillmoss::Inventory::ProductObject& CatalogueEntryOf(int productId) {
    return *TradingManager::tradingObject()->GetProduct(productId);
}

TEST_F(StorePriceTest, WithoutModifiersTheEntrysCostHolds) {
    EXPECT_EQ(store->getPrice(kRed, At(13), true), 10);
    EXPECT_TRUE(store->IsAvailable(kRed, At(13), true));
    EXPECT_EQ(store->GetModifier(kRed, At(13), true), nullptr);
    EXPECT_EQ(store->getPrice(kSkip, At(13), false), 25);
    EXPECT_TRUE(store->IsAvailable(kSkip, At(13), false));
}

TEST_F(StorePriceTest, TheLastHoldingSlotModifierGovernsAndTheStoresIsIgnored) {
    // Plus(5) and Times(2) both hold and Never does not, so index 1 governs. It is applied alone:
    // 10 * 2 = 20, not (10 + 5) * 2 = 30. The store's OffSale holds as well, as its index 0 shows,
    // yet Red stays on sale because its slot has a governing modifier.
    store->modifiers.arrayModifiers = {ListContainer({Plus(5), Times(2), Never(Plus(100))})};
    store->storeModifier = {OffSale()};

    EXPECT_EQ(store->Evaluate(kRed, At(13), true), 1);
    EXPECT_EQ(store->EvaluateStoreModifier(At(13)), 0);
    EXPECT_EQ(store->getPrice(kRed, At(13), true), 20);
    EXPECT_TRUE(store->IsAvailable(kRed, At(13), true));
    EXPECT_EQ(store->GetModifier(kRed, At(13), true), &store->modifiers.arrayModifiers[0].modifiers[1]);
    EXPECT_FALSE(store->IsAvailable(kBlue, At(13), true))
        << "a slot without a list of its own takes the store's";
}

TEST_F(StorePriceTest, AHoldingModifierThatTakesTheEntryOffSaleLeavesTheBaseCost) {
    store->modifiers.arrayModifiers = {ListContainer({Plus(5)}), ListContainer({OffSale()})};
    // The entry's Plus(7) would give 27 if the price fell through to it once the slot's modifier
    // had taken Blue off sale.
    CatalogueEntryOf(TestTrading::Blue).modifiers = {Plus(7)};

    EXPECT_FALSE(store->IsAvailable(kBlue, At(13), true));
    EXPECT_EQ(store->getPrice(kBlue, At(13), true), 20)
        << "neither the slot's nor the entry's own change applies";
}

TEST_F(StorePriceTest, WithoutSlotOrStoreModifierTheEntryDecidesByItsOwn) {
    auto& blue = CatalogueEntryOf(TestTrading::Blue);
    blue.modifiers = {Plus(3)};
    EXPECT_EQ(store->getPrice(kBlue, At(13), true), 23);
    EXPECT_EQ(store->GetModifier(kBlue, At(13), true), &blue.modifiers[0]);

    // Plus(7) holds too, but OffSale stands first and settles availability, so the price stays at
    // 20 instead of becoming 27.
    blue.modifiers = {OffSale(), Plus(7)};
    EXPECT_FALSE(store->IsAvailable(kBlue, At(13), true)) << "the first holding modifier rules availability";
    EXPECT_EQ(store->getPrice(kBlue, At(13), true), 20)
        << "off sale, the entry's own price modifiers are ignored";

    // Here the entry's own flag is off and a slot modifier governs. The price still follows that
    // modifier, 20 * 0.5 = 10, so a changed price does not mean that the slot is on sale.
    blue.modifiers = {};
    blue.available = false;
    store->modifiers.arrayModifiers = {ListContainer(), ListContainer({Times(0.5F)})};
    EXPECT_FALSE(store->IsAvailable(kBlue, At(13), true)) << "an entry authored off sale stays off sale";
    EXPECT_EQ(store->getPrice(kBlue, At(13), true), 10);
}

TEST_F(StorePriceTest, TimeWindowsFollowTheDateAndTheGameClock) {
    store->storeModifier = {During(Times(0.5F), 13, 14)};
    EXPECT_EQ(store->getPrice(kBlue, At(13, 30), true), 10);
    EXPECT_EQ(store->getPrice(kBlue, At(15), true), 20);

    EXPECT_EQ(store->getPrice(kBlue, NTimeManager::CurrentTime(), true), 10);
    // The device clock stands at 13:05, so three hours more gives 16:05, outside the window. The
    // call sets the offset rather than adding to it, which is why a zero span restores the first
    // price.
    NTimeManager::OverwriteCurrentTime(sys::TimeSpan::FromHours(3));
    EXPECT_EQ(store->getPrice(kBlue, NTimeManager::CurrentTime(), true), 20);
    NTimeManager::OverwriteCurrentTime(sys::TimeSpan{});
    EXPECT_EQ(store->getPrice(kBlue, NTimeManager::CurrentTime(), true), 10)
        << "moving the clock back moves it back";
}

TEST_F(StorePriceTest, VariableConditionsFollowTheirVariable) {
    NEconomyModifier veteran = Times(0.5F);
    // The value to compare with is passed as text. Level starts at 0, so the condition fails until
    // the variable reaches 3.
    veteran.variable.AddVariable(sys::Guid::Parse(TestTrading::Level), operation::greaterEqual, "3");
    store->storeModifier = {veteran};

    EXPECT_EQ(store->getPrice(kBlue, At(13), true), 20);
    SetValue(TestTrading::Level, 3);
    EXPECT_EQ(store->getPrice(kBlue, At(13), true), 10);
    // Half of 25 is 12.5 and the price is a whole 12. This case alone does not tell cutting off
    // the fraction from rounding to the nearest even number.
    EXPECT_EQ(store->getPrice(kSkip, At(13), false), 12) << "store modifiers apply to services too";
}

TEST_F(StorePriceTest, ServiceSlotsHaveTheirOwnModifierLists) {
    // Skip and Red are both slot 0 of their kind, yet only Skip changes, from 25 to 20. The second
    // list takes Reroll, service slot 1, off sale.
    store->servicesModifiers.arrayModifiers = {ListContainer({Plus(-5)}), ListContainer({OffSale()})};
    EXPECT_EQ(store->getPrice(kSkip, At(13), false), 20);
    EXPECT_EQ(store->getPrice(kRed, At(13), true), 10);
    EXPECT_FALSE(store->IsAvailable(1, At(13), false));
}

TEST_F(StorePriceTest, ASlotOutsideTheListsHasNoPriceAndIsNotOnSale) {
    // Added to a base of zero, this modifier would give 5, so the expected 0 shows that the slot
    // is rejected before the modifiers count.
    store->storeModifier = {Plus(5)};
    // Slot 4 is the first past the four products, and -1 lies below the range.
    for (const int slot : {-1, 4, 100}) {
        EXPECT_EQ(store->getPrice(slot, At(13), true), 0) << slot;
        EXPECT_FALSE(store->IsAvailable(slot, At(13), true)) << slot;
    }
    // Slot 2 is Gold among the products but is past the end of the two services.
    EXPECT_EQ(store->getPrice(2, At(13), false), 0);
    EXPECT_FALSE(store->IsAvailable(2, At(13), false));
}

}  // namespace
