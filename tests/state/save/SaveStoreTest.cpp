/*
 * Drives the save store through SaveManager and SaveController and compares the exact JSON text
 * that lands in the preferences. A write stores the variable's text, marks the store dirty and
 * restarts a debounce timer; when the timer elapses it queues a save, which the next frame carries
 * out, while Serialize and SaveIfDirty save at once. Reading takes the opposite path, and text
 * that cannot be fully read is copied to a backup key while the usable entries are kept. The
 * fixture's timers and frames are moved by hand, so a test decides when a debounce fires and when
 * the queued save runs.
 */
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/log/Debug.h"
#include "state/save/IdGenerator.h"
#include "state/save/SaveController.h"
#include "state/save/SaveManager.h"
#include "state/save/SaveManagerInitializator.h"
#include "tests/state/save/support/SaveStoreFixture.h"

namespace {

using namespace std::chrono_literals;
using Quillmoss::VarOwner;
using Quillmoss::VoveVuzuruzad::Collection;
using Quillmoss::VoveVuzuruzad::SaveController;
using Quillmoss::VoveVuzuruzad::SaveManager;
using Quillmoss::VoveVuzuruzad::VariableBase;
using TestVariables::Id;

// Builds one entry exactly as the store writes it, value first and the GUID in the form given.
// Nothing is escaped here, so a value with quotes or backslashes has to be passed already escaped.
std::string Entry(std::string_view value, std::string_view id) {
    return R"({"value":")" + std::string(value) + R"(","IdVariable":")" + std::string(id) + R"("})";
}

// The id must be one that the catalogue declares. The lookup also starts the store when it is not
// yet running, which is why many tests never call Initialize.
VariableBase& Variable(std::string_view id) {
    VariableBase* variable = SaveManager::GetPersistentVariableBase(Id(id));
    EXPECT_NE(variable, nullptr) << id;
    return *variable;
}

class SaveStoreTest : public SaveStoreFixture {};

TEST_F(SaveStoreTest, FirstStartWritesAnEmptyListAndIsClean) {
    // With the key absent here, the "[]" below can only come from Initialize. That first write
    // leaves the store clean and the timer stopped.
    ASSERT_FALSE(Preferences().HasKey(SaveManager::CollectionPlayerPrefKey));
    SaveManager::Initialize();
    EXPECT_TRUE(SaveManager::Initialized());
    EXPECT_EQ(SavedText(), "[]");
    EXPECT_FALSE(SaveController::dirty());
    EXPECT_FALSE(timers.Running());
}

TEST_F(SaveStoreTest, AVariableReadsItsDefaultUntilWritten) {
    VariableBase& hearts = Variable(TestVariables::Hearts);
    EXPECT_EQ(hearts.Value(), "5");
    // Reading a default does not create an entry: saved() stays false until a text is written.
    EXPECT_FALSE(hearts.saved());

    hearts.SetValueText("7");
    EXPECT_EQ(hearts.Value(), "7");
    EXPECT_TRUE(hearts.saved());
    EXPECT_TRUE(SaveController::dirty());
    EXPECT_TRUE(timers.Running());
}

TEST_F(SaveStoreTest, TheSaveListsEntriesInFirstWriteOrder) {
    Variable(TestVariables::Coins).SetValueText("1");
    Variable(TestVariables::Name).SetValueText("Bo \"the\" \\ one");
    // The second write to Coins changes its entry in place, so Coins stays ahead of Name and has
    // the value "2". The quotes and the backslash in Name come out escaped in the saved text.
    Variable(TestVariables::Coins).SetValueText("2");
    SaveManager::Serialize();
    EXPECT_EQ(SavedText(), "[" + Entry("2", TestVariables::Coins) + "," +
                               Entry(R"(Bo \"the\" \\ one)", TestVariables::Name) + "]");
    EXPECT_FALSE(SaveController::dirty());
}

TEST_F(SaveStoreTest, ABurstOfWritesIsSavedOnceOnTheMainThread3000MillisecondsAfterTheLast) {
    SaveManager::Initialize();
    EXPECT_EQ(timers.Interval(), 3000ms);
    // Each write restarts the 3000 ms wait, so ten writes 1000 ms apart cause no save even though
    // 10000 ms go by. The last pass leaves 1000 ms behind it, and the 1999 ms after the loop bring
    // that to 2999, one short of the limit.
    for (int i = 1; i <= 10; ++i) {
        Variable(TestVariables::Coins).SetValueText(std::to_string(i));
        PassMilliseconds(1000);
        ASSERT_EQ(SavedText(), "[]") << "write " << i;
    }
    PassMilliseconds(1999);
    EXPECT_EQ(SavedText(), "[]");

    // Moves the timers without running a frame, which separates the firing of the timer from the
    // save itself.
    timers.Advance(1ms);
    EXPECT_EQ(SavedText(), "[]") << "the timer only queues the save";
    RunFrame();
    EXPECT_EQ(SavedText(), "[" + Entry("10", TestVariables::Coins) + "]");
    EXPECT_FALSE(SaveController::dirty());
    EXPECT_FALSE(timers.Running());

    // The marker text would be replaced by any further save, so finding it after more than three
    // intervals shows that the timer does not repeat.
    Preferences().SetString(SaveManager::CollectionPlayerPrefKey, "untouched");
    PassMilliseconds(10000);
    EXPECT_EQ(SavedText(), "untouched");
}

TEST_F(SaveStoreTest, SaveIfDirtySavesAtOnceAndOnlyWhenDirty) {
    SaveManager::Initialize();
    // The marker shows whether a save took place: a clean store must return false and leave it
    // alone.
    Preferences().SetString(SaveManager::CollectionPlayerPrefKey, "untouched");
    EXPECT_FALSE(SaveManager::SaveIfDirty());
    EXPECT_EQ(SavedText(), "untouched");

    Variable(TestVariables::Coins).SetValueText("3");
    EXPECT_TRUE(SaveManager::SaveIfDirty());
    EXPECT_EQ(SavedText(), "[" + Entry("3", TestVariables::Coins) + "]");
    EXPECT_FALSE(SaveController::dirty());
    // The write started the timer, and saving at once has to stop it, or the debounce would fire
    // later for a change already saved.
    EXPECT_FALSE(timers.Running());
}

TEST_F(SaveStoreTest, ASaveQueuedBeforeTheStoreWasSavedOrStoppedDoesNothing) {
    for (const bool stopInstead : {false, true}) {
        SCOPED_TRACE(stopInstead ? "stopped" : "saved");
        Variable(TestVariables::Coins).SetValueText("3");
        // The timer fires here, so a save is queued and waits for the next frame in both passes of
        // the loop.
        timers.Advance(3000ms);
        if (stopInstead) {
            // Stopping gives up the pending change: the store ends this pass clean although the
            // "3" was not saved again.
            SaveController::StopSaveTimer();
        } else {
            SaveManager::SaveIfDirty();
        }
        // What a whole-save restore writes meanwhile must not be overwritten by the queued save.
        Preferences().SetString(SaveManager::CollectionPlayerPrefKey, "restored");
        // Runs the queued save, which has to notice that the store is no longer dirty and leave
        // "restored" in place.
        RunFrame();
        EXPECT_EQ(SavedText(), "restored");
        EXPECT_FALSE(SaveController::dirty());
    }
}

TEST_F(SaveStoreTest, AWriteAfterTheTimerFiredIsInTheQueuedSave) {
    Variable(TestVariables::Coins).SetValueText("1");
    timers.Advance(3000ms);
    // The queued save takes its values when it runs, not when the timer fired, so "2" is saved and
    // no second save is needed.
    Variable(TestVariables::Coins).SetValueText("2");
    RunFrame();
    EXPECT_EQ(SavedText(), "[" + Entry("2", TestVariables::Coins) + "]");
    EXPECT_FALSE(SaveController::dirty());
}

TEST_F(SaveStoreTest, EntriesTheCatalogueDoesNotDeclareSurviveASaveUntouched) {
    const std::string undeclared =
        R"({"value":"kept \"as\" is","IdVariable":")" + std::string(TestVariables::Undeclared) + R"("})";
    // The GUID of Coins is given in braces and upper case. It is matched by value and written back
    // in the plain lower-case form, while the undeclared entry keeps its text, its escapes and its
    // first place.
    StartWithSave("[" + undeclared +
                  R"(,{"value":"4","IdVariable":"{60CF281F-D3DB-4696-B172-CD2DA0F8DD90}"}])");
    EXPECT_EQ(SaveManager::GetPersistentVariable<int>(Id(TestVariables::Coins), -1), 4);

    Variable(TestVariables::Name).SetValueText("Zed");
    SaveManager::Serialize();
    EXPECT_EQ(SavedText(), "[" + undeclared + "," + Entry("4", TestVariables::Coins) + "," +
                               Entry("Zed", TestVariables::Name) + "]");
}

TEST_F(SaveStoreTest, EntriesReadInAnyMemberOrderAndLetterCase) {
    // The GUID has no dashes, the member names differ in case, and the unknown member "Other" is
    // skipped without spoiling the entry.
    StartWithSave(R"([{"Other":1,"IDVARIABLE":"60cf281fd3db4696b172cd2da0f8dd90","Value":"9"}])");
    EXPECT_EQ(SaveManager::GetPersistentVariable<int>(Id(TestVariables::Coins), -1), 9);
}

// A null value is not the same as empty text: the variable counts as not saved and reads its
// default "5", but the entry itself is kept through the next save.
TEST_F(SaveStoreTest, ANullEntryReadsTheDefaultAndIsWrittenBackAsNull) {
    const std::string nullEntry =
        R"({"value":null,"IdVariable":")" + std::string(TestVariables::Hearts) + R"("})";
    StartWithSave("[" + nullEntry + "]");
    EXPECT_EQ(Variable(TestVariables::Hearts).Value(), "5");
    EXPECT_FALSE(Variable(TestVariables::Hearts).saved());
    SaveManager::Serialize();
    EXPECT_EQ(SavedText(), "[" + nullEntry + "]");
}

// A repeated GUID is not treated as damage, so no error is logged. Coins takes "2" from its last
// entry but stays ahead of Name, where its first entry stood.
TEST_F(SaveStoreTest, ARepeatedGuidKeepsItsLastTextInItsFirstPlace) {
    engine::LogCapture log;
    StartWithSave("[" + Entry("1", TestVariables::Coins) + "," + Entry("X", TestVariables::Name) + "," +
                  Entry("2", TestVariables::Coins) + "]");
    EXPECT_EQ(SaveManager::GetPersistentVariable<int>(Id(TestVariables::Coins), -1), 2);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    SaveManager::Serialize();
    EXPECT_EQ(SavedText(),
              "[" + Entry("2", TestVariables::Coins) + "," + Entry("X", TestVariables::Name) + "]");
}

// SaveStoreFixture is already a gtest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class UnreadableSaveTest : public SaveStoreFixture, public ::testing::WithParamInterface<std::string_view> {};

// The broken text is copied whole to the backup key and the save is reset to "[]" during the start
// itself, without waiting for a write. The store is clean afterwards, so no debounce follows.
TEST_P(UnreadableSaveTest, IsKeptAsideWhileTheStoreStartsFromTheDefaults) {
    engine::LogCapture log;
    StartWithSave(GetParam());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "could not be read"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "CollectionN.corrupt"));
    EXPECT_EQ(Preferences().GetString(SaveManager::CorruptSaveKey), GetParam());
    EXPECT_EQ(SavedText(), "[]");
    EXPECT_EQ(SaveManager::GetPersistentVariable<int>(Id(TestVariables::Hearts), -1), 5);
    EXPECT_FALSE(SaveController::dirty());
}

// In order: text that is not JSON, an object in place of the list, a list of numbers, a JSON
// string that merely contains "[]", an entry without a GUID, one whose GUID does not parse, and
// one whose value is the number 3 and not a string.
INSTANTIATE_TEST_SUITE_P(
    Texts, UnreadableSaveTest,
    ::testing::Values("not json {", R"({"value":"1"})", "[1,2]", "\"[]\"", R"([{"value":"1"}])",
                      R"([{"value":"1","IdVariable":"nope"}])",
                      R"([{"value":3,"IdVariable":"60cf281f-d3db-4696-b172-cd2da0f8dd90"}])"));

// The second entry has no GUID. The first is still loaded and saved again, while the backup holds
// the whole original text, including the part that could be read.
TEST_F(SaveStoreTest, TheReadableEntriesOfAPartlyBrokenSaveAreKept) {
    const std::string text = "[" + Entry("4", TestVariables::Coins) + R"(,{"value":"x"}])";
    StartWithSave(text);
    EXPECT_EQ(SaveManager::GetPersistentVariable<int>(Id(TestVariables::Coins), -1), 4);
    EXPECT_EQ(Preferences().GetString(SaveManager::CorruptSaveKey), text);
    EXPECT_EQ(SavedText(), "[" + Entry("4", TestVariables::Coins) + "]");
}

TEST_F(SaveStoreTest, ALaterUnreadableSaveDoesNotOverwriteAnEarlierBackup) {
    StartWithSave("first broken");
    Variable(TestVariables::Coins).SetValueText("1");
    SaveManager::Serialize();
    // Puts broken text in place of a good save in mid-run, and Deserialize reads it as a start
    // would. As the backup key is already taken, this text goes to the same key with ".2" added.
    Preferences().SetString(SaveManager::CollectionPlayerPrefKey, "second broken");
    SaveManager::Deserialize();
    Variable(TestVariables::Coins).SetValueText("2");
    SaveManager::Serialize();

    EXPECT_EQ(Preferences().GetString(SaveManager::CorruptSaveKey), "first broken");
    EXPECT_EQ(Preferences().GetString(std::string(SaveManager::CorruptSaveKey) + ".2"), "second broken");
    EXPECT_EQ(SavedText(), "[" + Entry("2", TestVariables::Coins) + "]");
}

TEST_F(SaveStoreTest, KeysFindVariablesByCollectionAndNameOrByTheExactGuidText) {
    VariableBase* coins = SaveManager::GetPersistentVariableBase(Id(TestVariables::Coins));
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(SaveManager::GetPersistentVariableBase("Currency:Coins"), coins);
    EXPECT_EQ(SaveManager::GetPersistentVariableBase(TestVariables::Coins), coins);
    EXPECT_EQ(SaveManager::GetPersistentVariableBase("Currency", "Coins"), coins);
    // Parts after the second colon-separated one are ignored, so this still finds Coins.
    EXPECT_EQ(SaveManager::GetPersistentVariableBase("Currency:Coins:more"), coins);
    EXPECT_TRUE(SaveManager::ExistPersistentVariable("Currency:Coins"));

    // Keys are compared as exact text, unlike the GUIDs inside a save: an upper-case GUID finds
    // nothing, nor does a GUID in place of the name, a name in other letter case, or a key with
    // either half empty.
    const std::string upperGuid = "60CF281F-D3DB-4696-B172-CD2DA0F8DD90";
    const std::string guidAfterColon = "Currency:" + std::string(TestVariables::Coins);
    for (const std::string_view key :
         {std::string_view(upperGuid), std::string_view(guidAfterColon), std::string_view("Currency:"),
          std::string_view("Currency:coins"), std::string_view("Nope:Coins"), std::string_view(":Coins"),
          std::string_view("")}) {
        EXPECT_EQ(SaveManager::GetPersistentVariableBase(key), nullptr) << key;
        EXPECT_FALSE(SaveManager::ExistPersistentVariable(key)) << key;
    }
    EXPECT_EQ(SaveManager::GetPersistentVariableBase("Currency", ""), nullptr);
    EXPECT_FALSE(SaveManager::ExistPersistentVariable(Id(TestVariables::Undeclared)));
    EXPECT_TRUE(SaveManager::ExistCollection("Currency"));
    EXPECT_FALSE(SaveManager::ExistCollection("currency"));
}

TEST_F(SaveStoreTest, TheSearchMatchesCollectionsWholeAndVariablesByName) {
    using Keys = std::vector<std::string>;
    // Letter case is ignored, and false means that the text may stand anywhere. "Currency" and
    // "Records" contain "re", so all their variables are listed; "Settings" does not, so it gives
    // just "Precise" by its own name.
    EXPECT_EQ(SaveManager::GetPersistentVariableMatchWith("re", false),
              (Keys{"Currency:Coins", "Currency:Hearts", "Settings:Precise", "Records:Position",
                    "Records:Progress", "Records:Transform"}));
    // With true the text must stand at the start of a collection or variable name.
    EXPECT_EQ(SaveManager::GetPersistentVariableMatchWith("c", true),
              (Keys{"Currency:Coins", "Currency:Hearts"}));
    EXPECT_EQ(SaveManager::GetPersistentVariableMatchWith("P", true),
              (Keys{"Settings:Precise", "Records:Position", "Records:Progress"}));
    // With a colon the halves are matched separately, and an empty second half matches all
    // variables of the collection.
    EXPECT_EQ(SaveManager::GetPersistentVariableMatchWith("CURRENCY:", true),
              (Keys{"Currency:Coins", "Currency:Hearts"}));
    // All three names in Records contain an "o", but none begins with one, hence the empty result
    // when the flag is true below.
    EXPECT_EQ(SaveManager::GetPersistentVariableMatchWith("records:o", false),
              (Keys{"Records:Position", "Records:Progress", "Records:Transform"}));
    EXPECT_EQ(SaveManager::GetPersistentVariableMatchWith("records:o", true), Keys{});
    // Empty text matches everything, so the type filter alone decides, and Music is the one
    // variable held as bool.
    EXPECT_EQ(SaveManager::GetPersistentVariableMatchWith("", false, &typeid(bool)), Keys{"Settings:Music"});
}

TEST_F(SaveStoreTest, AllKeysListEveryVariableOrThoseHeldInTheType) {
    const auto all = SaveManager::GetAllVariablesKeys();
    // Two variables in Currency, five in Settings and three in Records.
    ASSERT_EQ(all.size(), 10U);
    EXPECT_EQ(all.front(),
              (std::pair<std::string, std::string>{"Currency:Coins", std::string(TestVariables::Coins)}));
    EXPECT_EQ(all.back().first, "Records:Transform");

    std::vector<std::string> texts;
    for (const auto& [key, id] : SaveManager::GetAllVariablesKeys(&typeid(std::string))) {
        texts.push_back(key);
    }
    // The Records variables are held as std::string, so the filter lists them beside the plain
    // text variable Name.
    EXPECT_EQ(texts, (std::vector<std::string>{"Settings:Name", "Records:Position", "Records:Progress",
                                               "Records:Transform"}));
}

TEST_F(SaveStoreTest, EveryWriteThroughTheDefinitionRaisesTheEventAfterTheTextIsStored) {
    VariableBase& name = Variable(TestVariables::Name);
    std::vector<std::string> seen;
    // The handler reads the variable back, so it records "Bo" only if the text is stored before
    // the event is raised.
    name.ChangeVariableEvent += [&] { seen.push_back(name.Value()); };
    name.SetValueText("Bo");
    // Writing the same text again raises the event again; there is no check for an unchanged
    // value.
    name.SetValueText("Bo");
    // A write made directly on the controller changes the text without raising the event.
    SaveManager::SaveScritableFile().SetVariableValue(Id(TestVariables::Name), "raw");
    EXPECT_EQ(seen, (std::vector<std::string>{"Bo", "Bo"}));
    EXPECT_EQ(name.Value(), "raw");
}

TEST_F(SaveStoreTest, ARestartReadsTheSaveAgainAndKeepsDefinitionsAndSubscribers) {
    VariableBase& before = Variable(TestVariables::Coins);
    int calls = 0;
    before.ChangeVariableEvent += [&calls] { ++calls; };
    Preferences().SetString(SaveManager::CollectionPlayerPrefKey,
                            "[" + Entry("8", TestVariables::Coins) + "]");

    // Reads the changed preferences again but keeps the variable objects, so the reference taken
    // earlier stays valid and its subscriber stays attached. The single call counted below comes
    // from writing "9"; loading "8" raised none.
    SaveManager::RestartCollection();
    EXPECT_EQ(SaveManager::GetPersistentVariable<int>(Id(TestVariables::Coins), 0), 8);
    Variable(TestVariables::Coins).SetValueText("9");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(before.Value(), "9");
}

TEST_F(SaveStoreTest, CollectionsAndOwnersListTheirVariablesInCatalogueOrder) {
    SaveController& controller = SaveManager::SaveScritableFile();
    const Collection* settings = controller.Collections().GetCollection("Settings");
    ASSERT_NE(settings, nullptr);
    std::vector<std::string> names;
    for (const VariableBase* variable : settings->GetListVariables()) {
        names.push_back(variable->NameVariable());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Volume", "Precise", "Name", "Music", "LastSeen"}));
    EXPECT_FALSE(settings->IsEditable());
    EXPECT_TRUE(controller.Collections().GetCollection("Currency")->IsEditable());
    EXPECT_EQ(settings->GetVariable("Name"), &Variable(TestVariables::Name));
    // A collection looks up ids among its own variables, and Coins belongs to Currency.
    EXPECT_EQ(settings->GetVariable(Id(TestVariables::Coins)), nullptr);
    // The position counts from zero in catalogue order: Currency 0, Settings 1, Records 2.
    EXPECT_EQ(controller.Collections().GetCollectionListID("Records"), 2);

    ASSERT_EQ(controller.VariablesFromOwner(VarOwner::SaveManagerCode).size(), 1U);
    EXPECT_EQ(controller.VariablesFromOwner(VarOwner::SaveManagerCode)[0]->FullPath(), "Settings:Volume");
    EXPECT_EQ(Variable(TestVariables::Coins).GetCollection(),
              controller.Collections().GetCollection("Currency"));
}

TEST_F(SaveStoreTest, WithoutACatalogueEveryAddressReadsTheCallersDefaultAndStoresNothing) {
    // The catalogue has to be gone before the first access, since that access is what starts the
    // store.
    RemoveCatalogue();
    engine::LogCapture log;
    EXPECT_EQ(SaveManager::GetPersistentVariable<int>(Id(TestVariables::Coins), 3), 3);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "SaveManager/CollectionsNew"));
    // Without a definition the write is dropped: the store stays clean and the save remains the
    // empty list.
    SaveManager::SetPersistentVariable<int>(Id(TestVariables::Coins), 4);
    EXPECT_FALSE(SaveController::dirty());
    EXPECT_EQ(SavedText(), "[]");
}

TEST_F(SaveStoreTest, TheMainScenesInitializerStartsTheStoreAtCreationAndThenLeaves) {
    // Adding the component starts the store at once, so "[]" is saved before any frame has run.
    auto& initializer = engine::GameObject::Create("SaveInit").AddComponent<SaveManagerInitializator>();
    // The object is gone after the next frame, so it is watched through a Ref, which then tests
    // false; the component reference must not be used by that time.
    const engine::Ref<engine::GameObject> object(&initializer.GetGameObject());
    EXPECT_TRUE(SaveManager::Initialized());
    EXPECT_EQ(SavedText(), "[]");
    RunFrame();
    EXPECT_FALSE(object);
}

TEST(IdGeneratorTest, GivesFreshGuidsAndLastDigitsWithTheirSign) {
    using Quillmoss::VoveVuzuruzad::IdGenerator;
    EXPECT_NE(IdGenerator::Generate(), IdGenerator::Generate());
    EXPECT_NE(IdGenerator::Generate(), sys::Guid::Empty);
    EXPECT_EQ(IdGenerator::lastDigit(1234), 4);
    // The sign is kept, as with the remainder operator in C++: -1237 gives -7 and not 7.
    EXPECT_EQ(IdGenerator::lastDigit(-1237), -7);
}

}  // namespace
