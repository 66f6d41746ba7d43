/*
 * Checks a single inventory item against the variable store, then its JSON form and its
 * constructors. The count lives in the persistent variable that the item's guid names, not in the
 * item, so the tests set the store and ask the item, or change the item's units and read the store
 * back. Items are mostly built by the fixture's Item, and no record is involved.
 */
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/events/Delegate.h"
#include "platform/engine/json/JsonUtility.h"
#include "platform/engine/log/Debug.h"
#include "state/inventory/InventoryItemBase.h"
#include "state/inventory/InventoryItemPersistentData.h"
#include "state/save/SaveController.h"
#include "state/save/SaveManager.h"
#include "tests/state/inventory/InventoryFixture.h"

namespace {

using engine::LogCapture;
using engine::LogType;
using Quillmoss::Inventory::eInventoryType;
using Quillmoss::Inventory::InventoryItemBase;
using Quillmoss::Inventory::InventoryItemPersistentData;
using Quillmoss::VoveVuzuruzad::SaveController;
using Quillmoss::VoveVuzuruzad::SaveManager;
using Quillmoss::VoveVuzuruzad::TypeData;
namespace Data = InventoryTestData;

// Needed for the upper edge of the counter, where an addition would overflow a 32-bit int.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

using InventoryItemTest = InventoryFixture;

TEST_F(InventoryItemTest, AnyCountOtherThanZeroIsOwned) {
    // The item is made once, before the loop, and still reports each new count, so it reads the
    // store on every call. Of 0, 1, 3 and -1 only 0 counts as locked; a negative count is owned
    // too.
    const InventoryItemBase apple = Item(1, "Apple", 1, Data::Apple);
    for (const std::int32_t count : {0, 1, 3, -1}) {
        SetCount(Data::Apple, count);
        EXPECT_EQ(apple.GetUnitsFromSaveManager(), count);
        EXPECT_EQ(apple.IsUnlocked(), count != 0) << "count " << count;
    }
}

TEST_F(InventoryItemTest, AnItemWithoutADeclaredCounterOwnsNothingAndIgnoresAdditions) {
    const InventoryItemBase ghost = Item(9, "Ghost", 1, Data::Undeclared);
    // The guid is in no catalogue, so the 4 units have nowhere to go: the count stays 0 and the
    // save isn't marked dirty by the attempt.
    ghost.AddPersistent(4);
    EXPECT_EQ(ghost.GetUnitsFromSaveManager(), 0);
    EXPECT_FALSE(ghost.IsUnlocked());
    EXPECT_FALSE(SaveController::dirty());
}

TEST_F(InventoryItemTest, AddingGoesThroughTheStoreWithItsChangeEventAndNoUpperBound) {
    const InventoryItemBase apple = Item(1, "Apple", 1, Data::Apple);
    int changes = 0;
    // Kept in a named variable because Unsubscribe is given the same delegate at the end of the
    // test.
    engine::Action<> onChange = [&changes] { ++changes; };
    SaveManager::GetPersistentVariableBase(Data::Id(Data::Apple))->ChangeVariableEvent.Subscribe(onChange);

    // The item's limit is 1, yet 1 and then 4 more units give 5: AddPersistent doesn't enforce the
    // limit, so a caller that wants it kept must check it first. Each addition raises the change
    // event once.
    apple.AddPersistent(1);
    apple.AddPersistent(4);

    EXPECT_EQ(Count(Data::Apple), 5);
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(SaveController::dirty());
    // The delegate holds a reference to a local counter, so it is detached before that counter
    // goes out of scope; a later change would otherwise write to a dead variable.
    SaveManager::GetPersistentVariableBase(Data::Id(Data::Apple))->ChangeVariableEvent.Unsubscribe(onChange);
}

// Spending never takes a count below 0, where the count was not below already.
TEST_F(InventoryItemTest, RemovingUnitsStopsAtZero) {
    struct Case {
        std::int32_t count;
        std::int32_t addition;
        std::int32_t expected;
    };
    // With 2 owned, -3 would give -1 and is held at 0. A count already below zero isn't taken
    // further down, so -1 and -1 stays -1, but additions still apply, so -1 and 1 gives 0. At the
    // top, kMax - 1 and 5 stops at kMax instead of wrapping to a negative number.
    const Case cases[] = {
        {2, -1, 1}, {2, -2, 0}, {2, -3, 0}, {0, -1, 0}, {-1, -1, -1}, {-1, 1, 0}, {kMax - 1, 5, kMax},
    };
    const InventoryItemBase apple = Item(1, "Apple", 1, Data::Apple);
    for (const Case& c : cases) {
        SetCount(Data::Apple, c.count);
        apple.AddPersistent(c.addition);
        EXPECT_EQ(Count(Data::Apple), c.expected) << c.count << " + " << c.addition;
    }
}

TEST_F(InventoryItemTest, RemovingMoreThanOwnedIsReported) {
    SetCount(Data::Apple, 2);
    // Capture starts after SetCount, so the warning found below comes from building the item or
    // from the removal, where 3 units are taken from 2.
    LogCapture log;
    Item(1, "Apple", 1, Data::Apple).AddPersistent(-3);
    EXPECT_TRUE(log.Contains(LogType::Warning, "Items_1_Apple"));
}

TEST_F(InventoryItemTest, VariableNamesJoinTypeIdAndNames) {
    InventoryItemBase apple = Item(3, "Apple", 1, Data::Apple);
    EXPECT_EQ(apple.VariableCompositeName(), "Items_3_Apple");
    // The name is built from the current fields, so a changed id or type shows at once, and a
    // negative id keeps its sign. A renamed enum value would change the names too.
    apple.SetId(-4);
    apple.SetType(eInventoryType::WagonPlacesOnSell);
    EXPECT_EQ(apple.VariableCompositeName(), "WagonPlacesOnSell_-4_Apple");

    // An extra variable has two names: one prefixed with the full name of its item, which differs
    // from item to item, and one with the type alone, which items of one type would share for the
    // same variable.
    const InventoryItemPersistentData colour(TypeData::String, "Colour", "red");
    EXPECT_EQ(colour.GetExtraVariableName(Item(3, "Apple", 1, Data::Apple)), "Items_3_Apple_Colour");
    EXPECT_EQ(colour.GetSMName(eInventoryType::TrainSkins), "TrainSkins_Colour");
}

TEST_F(InventoryItemTest, TheCounterGuidIsKeptAsLowerCaseTextAndAnEmptyTextIsTheAllZeroGuid) {
    InventoryItemBase item;
    engine::JsonUtility::FromJsonOverwrite(R"({"id": 4, "smidSerializable": ""})", item);
    EXPECT_EQ(item.SaveManagerId(), sys::Guid::Empty);
    EXPECT_EQ(item.SmidSerializable(), "00000000-0000-0000-0000-000000000000");

    // The guid is given in upper case and compared with the lower-case text of the catalogue, so
    // the stored text comes from the parsed guid and not from the spelling that was passed in.
    item.SetSaveManagerId(sys::Guid::Parse("48E2DF38-5B9E-417B-B458-A890B3162FBC"));
    EXPECT_EQ(item.SmidSerializable(), Data::Apple);

    InventoryItemPersistentData extra;
    EXPECT_EQ(extra.Smid(), sys::Guid::Empty);
    EXPECT_EQ(extra.SmidSerializable(), "00000000-0000-0000-0000-000000000000");
}

TEST_F(InventoryItemTest, AnAuthoredGuidThatIsNotOneIsReportedAndCountsNothing) {
    LogCapture log;
    InventoryItemBase item;
    engine::JsonUtility::FromJsonOverwrite(
        R"({"type": 1, "id": 4, "objectName": "Kiwi", "smidSerializable": "not-a-guid"})", item);
    // The message carries the composite name built from type 1, id 4 and "Kiwi", which leads the
    // reader of the log to the item at fault.
    EXPECT_TRUE(log.Contains(LogType::Error, "Items_4_Kiwi"));
    EXPECT_EQ(item.SaveManagerId(), sys::Guid::Empty);
    // The faulty text is kept as authored and not overwritten with zeros, although the parsed id
    // falls back to the empty guid. The two accessors therefore disagree for such an item.
    EXPECT_EQ(item.SmidSerializable(), "not-a-guid");
    EXPECT_EQ(item.GetUnitsFromSaveManager(), 0);
}

TEST_F(InventoryItemTest, AuthoredFieldsReadAndWriteInDeclarationOrder) {
    InventoryItemBase item;
    engine::JsonUtility::FromJsonOverwrite(
        R"({"type": 13, "baseAmmount": 2, "id": 3, "objectName": "TS_003", "description": "Sunset",
            "topAmmountLimit": 1, "sprite": "Skins/TS_003", "worldSprite": "World/TS_003",
            "smidSerializable": "48e2df38-5b9e-417b-b458-a890b3162fbc", "variableStatus": 1,
            "extraVariables": [{"type": 2, "varName": "Colour", "defaultValue": "red"}]})",
        item);
    // The comparison is on exact text, so the order of the fields and the spelling "Ammount" are
    // part of the format. The extra variable was authored with three fields and is written with
    // five: boolValue and smidSerializable come out with their defaults.
    EXPECT_EQ(engine::JsonUtility::ToJson(item),
              R"({"type":13,"baseAmmount":2,"id":3,"objectName":"TS_003","description":"Sunset",)"
              R"("topAmmountLimit":1,"sprite":"Skins/TS_003","worldSprite":"World/TS_003",)"
              R"("smidSerializable":"48e2df38-5b9e-417b-b458-a890b3162fbc","variableStatus":1,)"
              R"("extraVariables":[{"type":2,"varName":"Colour","defaultValue":"red","boolValue":false,)"
              R"("smidSerializable":"00000000-0000-0000-0000-000000000000"}]})");
}

TEST_F(InventoryItemTest, AuthoringConstructorsStartFromTheDefaults) {
    // Two items built from the same arguments get different guids, so each would have a counter of
    // its own. Code that must reach an existing counter has to pass the guid, as done for Pear
    // below.
    const InventoryItemBase fresh(4, "Kiwi", 3);
    const InventoryItemBase other(4, "Kiwi", 3);
    EXPECT_NE(fresh.SaveManagerId(), sys::Guid::Empty);
    EXPECT_NE(fresh.SaveManagerId(), other.SaveManagerId());
    EXPECT_EQ(fresh.SmidSerializable(), fresh.SaveManagerId().ToString());
    EXPECT_EQ(fresh.TopAmmountLimit(), 3);
    EXPECT_TRUE(fresh.Description().empty());
    EXPECT_TRUE(fresh.ExtraVariables().empty());

    const InventoryItemBase given(4, "Kiwi", 3, Data::Id(Data::Pear));
    EXPECT_EQ(given.SmidSerializable(), Data::Pear);

    const InventoryItemBase skin(eInventoryType::TrainSkins, 2, "TS_002", 1, "Skins/TS_002");
    EXPECT_EQ(skin.Type(), eInventoryType::TrainSkins);
    EXPECT_EQ(skin.Sprite(), "Skins/TS_002");
    EXPECT_NE(skin.SaveManagerId(), sys::Guid::Empty);

    // A clone keeps the guid, unlike a second item built from the same arguments, so the copy and
    // its source share one counter in the store.
    const InventoryItemBase copy = skin.Clone();
    EXPECT_EQ(copy.SaveManagerId(), skin.SaveManagerId());
    EXPECT_EQ(copy.VariableCompositeName(), "TrainSkins_2_TS_002");
}

}  // namespace
