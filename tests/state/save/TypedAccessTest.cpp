/*
 * Exercises typed reads and writes of saved variables, checking both the value handed back and the
 * exact text kept for it. Most tests write and read through SaveManager, while the Stored and
 * StoreRaw helpers work on the text itself, so a wrong conversion can be told from a wrong write.
 * The variables come from the test catalogue, whose declared kinds and defaults decide many of the
 * expected results. Later tests cover handles that wrap one variable, globals held in memory, and
 * the mapping between C++ types and declared kinds.
 */
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/json/JsonFields.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/sys/DateTime.h"
#include "state/save/PersistentVariable.h"
#include "state/save/SaveManager.h"
#include "tests/state/save/support/SaveStoreFixture.h"

namespace {

using Quillmoss::VoveVuzuruzad::PersistentTypeData;
using Quillmoss::VoveVuzuruzad::PersistentVariable;
using Quillmoss::VoveVuzuruzad::SaveController;
using Quillmoss::VoveVuzuruzad::SaveManager;
using Quillmoss::VoveVuzuruzad::TypeData;
using Quillmoss::VoveVuzuruzad::VariableBase;
using TestVariables::Id;

// Stands for a game's own structured type: it is kept as JSON in a variable declared Null. The
// member initialisers matter, because a variable that was never written must read as
// ProgressRecord{}, that is level 0 and an empty name.
struct ProgressRecord {
    std::int32_t level = 0;
    std::string name;
    friend bool operator==(const ProgressRecord&, const ProgressRecord&) = default;
    // The round-trip test compares the whole stored text, so the field order here must stay level,
    // then name.
    ENGINE_JSON_FIELDS(ProgressRecord, level, name)
};

class TypedAccessTest : public SaveStoreFixture {
protected:
    static std::string Stored(std::string_view id) {
        const std::string* text = SaveManager::SaveScritableFile().GetVariableValue(Id(id));
        return text != nullptr ? *text : "<none>";
    }
    // Puts the text in place without a typed conversion, which lets a test store something a typed
    // write would not produce, such as "many" for an Int.
    static void StoreRaw(std::string_view id, std::string text) {
        SaveManager::SaveScritableFile().SetVariableValue(Id(id), std::move(text));
    }
    // The pointer is dereferenced unchecked, so pass only an id that the catalogue declares.
    static VariableBase& Variable(std::string_view id) {
        return *SaveManager::GetPersistentVariableBase(Id(id));
    }

    // Writes the value, compares the stored text, then reads it back with T{} as the caller's
    // default. For a value equal to T{}, such as false, the equality alone would prove little, so
    // the cleared flag shows that the read came from the store.
    template <class T>
    static void ExpectRoundTrip(std::string_view id, const T& value, std::string_view text) {
        SaveManager::SetPersistentVariable<T>(Id(id), value);
        EXPECT_EQ(Stored(id), text);
        // Starts true so that the read has to clear it.
        bool def = true;
        EXPECT_EQ(SaveManager::GetPersistentVariable<T>(Id(id), def, T{}), value) << text;
        EXPECT_FALSE(def);
    }
};

// Pins the text format of the kinds, since saves already written depend on it. The same variable
// is written several times in a row, so a later line also shows that a write replaces the earlier
// text.
TEST_F(TypedAccessTest, EveryKindIsStoredInItsTextAndReadsBack) {
    ExpectRoundTrip<std::int32_t>(TestVariables::Coins, -5, "-5");
    // The text has the short digits that read back to the same float, not the longer expansion of
    // the nearest binary value.
    ExpectRoundTrip<float>(TestVariables::Volume, 0.1F, "0.1");
    ExpectRoundTrip<float>(TestVariables::Volume, 1e7F, "1E+07");
    ExpectRoundTrip<float>(TestVariables::Volume, 1.5e-5F, "1.5E-05");
    ExpectRoundTrip<float>(TestVariables::Volume, 3.25F, "3.25");
    // Infinity equals itself, so the equality check in the helper works for it; NaN would fail
    // there.
    ExpectRoundTrip<float>(TestVariables::Volume, -std::numeric_limits<float>::infinity(), "-Infinity");
    ExpectRoundTrip<double>(TestVariables::Precise, 0.1, "0.1");
    ExpectRoundTrip<double>(TestVariables::Precise, 1e15, "1E+15");
    ExpectRoundTrip<double>(TestVariables::Precise, 123456789.125, "123456789.125");
    // The bytes C3 A9 are one UTF-8 letter. Together with the colon and the quotes they show that
    // a String is stored as it is, without JSON quoting or escaping. The hex escape ends at the l,
    // which is no hex digit; a letter from a to f there would become part of it.
    ExpectRoundTrip<std::string>(TestVariables::Name, "h\xC3\xA9llo: \"x\"", "h\xC3\xA9llo: \"x\"");
    ExpectRoundTrip<bool>(TestVariables::Music, false, "False");
    ExpectRoundTrip<bool>(TestVariables::Music, true, "True");
    // Structured values become compact JSON in which a whole float keeps its ".0", while the
    // integer field of the record below has none.
    ExpectRoundTrip<engine::Vector3>(TestVariables::Position, {1.0F, 2.5F, -3.0F},
                                     R"({"x":1.0,"y":2.5,"z":-3.0})");
    ExpectRoundTrip<ProgressRecord>(TestVariables::Progress, {3, "Ann"}, R"({"level":3,"name":"Ann"})");
}

TEST_F(TypedAccessTest, ADateKeepsEveryTickInSevenFractionDigits) {
    // A tick is 100 nanoseconds, so 1234567 ticks are 0.1234567 seconds and need all seven
    // fraction digits; a shorter fraction would lose ticks.
    const sys::DateTime date = sys::DateTime(2026, 12, 18, 13, 5, 0).AddTicks(1234567);
    SaveManager::SetPersistentVariable<sys::DateTime>(Id(TestVariables::LastSeen), date);
    EXPECT_EQ(Stored(TestVariables::LastSeen), "2026-12-18 13:05:00.1234567");
    EXPECT_EQ(SaveManager::GetPersistentVariable<sys::DateTime>(Id(TestVariables::LastSeen), {}).Ticks(),
              date.Ticks());
}

TEST_F(TypedAccessTest, AMatrixIsStoredByItsElements) {
    // The translation fills the last column but not the last row, so a read that swapped rows and
    // columns would not match.
    const auto matrix = engine::Matrix4x4::TRS(
        {1.0F, 2.0F, 3.0F}, engine::Quaternion::Euler(0.0F, 90.0F, 0.0F), {2.0F, 2.0F, 2.0F});
    SaveManager::SetPersistentVariable<engine::Matrix4x4>(Id(TestVariables::Transform), matrix);
    // rfind with position 0 tests only the start of the text, so a result of 0 means that the JSON
    // begins with element e00.
    EXPECT_EQ(Stored(TestVariables::Transform).rfind(R"({"e00":)", 0), 0U);
    const auto read = SaveManager::GetPersistentVariable<engine::Matrix4x4>(Id(TestVariables::Transform), {});
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            // Exact equality is intended: the text must carry enough digits to restore the same
            // float. A failure prints row and column side by side, so 03 is row 0, column 3.
            EXPECT_EQ(read(row, column), matrix(row, column)) << row << column;
        }
    }
}

TEST_F(TypedAccessTest, StoredTextsReadLeniently) {
    // The declared default and the caller's default are both true here, so false can only come
    // from the stored text.
    StoreRaw(TestVariables::Music, "false");
    EXPECT_FALSE(SaveManager::GetPersistentVariable<bool>(Id(TestVariables::Music), true));
    StoreRaw(TestVariables::Music, " TRUE ");
    EXPECT_TRUE(SaveManager::GetPersistentVariable<bool>(Id(TestVariables::Music), false));
    // Surrounding blanks and a leading plus sign are accepted for an Int.
    StoreRaw(TestVariables::Coins, " +42 ");
    EXPECT_EQ(SaveManager::GetPersistentVariable<int>(Id(TestVariables::Coins), 0), 42);
    // Keys absent from the JSON leave their fields at zero, an unknown key is skipped, and the
    // integer 4 is accepted for a float field.
    StoreRaw(TestVariables::Position, R"({"z":4,"ignored":true})");
    EXPECT_EQ(SaveManager::GetPersistentVariable<engine::Vector3>(Id(TestVariables::Position), {}),
              engine::Vector3(0.0F, 0.0F, 4.0F));
}

// Hearts is declared with default 5 and the caller passes -1, so reading 5 shows that the declared
// default wins over the caller's when the text cannot be parsed. The warning names the variable as
// collection and name.
TEST_F(TypedAccessTest, AnUnreadableTextIsReportedAndTheDeclaredDefaultIsRead) {
    StoreRaw(TestVariables::Hearts, "many");
    engine::LogCapture log;
    EXPECT_EQ(SaveManager::GetPersistentVariable<int>(Id(TestVariables::Hearts), -1), 5);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Currency:Hearts"));
    EXPECT_EQ(Variable(TestVariables::Hearts).GetDefaultValue<int>(), 5);
}

TEST_F(TypedAccessTest, ADeclaredVariableNeverWrittenReadsTheCatalogueDefaultNotTheCallers) {
    // Starts false so that the read has to report that it fell back on a default.
    bool def = false;
    EXPECT_EQ(SaveManager::GetPersistentVariable<int>(Id(TestVariables::Coins), def, 5), 0);
    EXPECT_TRUE(def);
    EXPECT_EQ(SaveManager::GetPersistentVariable<int>("Currency", "Hearts", def, 9), 5);
    EXPECT_TRUE(def);
    // LastSeen has no saved text either, so this parses the default text of the catalogue as a
    // date.
    EXPECT_EQ(SaveManager::GetPersistentVariable<sys::DateTime>("Settings", "LastSeen", {}),
              sys::DateTime(2020, 1, 2, 3, 4, 5));
}

// An address that finds no variable hands back the caller's default, and a write to it leaves no
// trace: no stored text, no dirty flag, no event and no log entry.
TEST_F(TypedAccessTest, AnUndeclaredAddressReadsTheCallersDefaultAndIgnoresWrites) {
    engine::LogCapture log;
    int events = 0;
    // Coins is watched because the malformed address below ends in its GUID; if that address were
    // resolved after all, the write would raise this event.
    Variable(TestVariables::Coins).ChangeVariableEvent += [&events] { ++events; };
    // After the colon a variable's name is expected, so a valid GUID in that place must not match.
    const std::string guidAfterColon = "Currency:" + std::string(TestVariables::Coins);
    bool def = false;
    EXPECT_EQ(SaveManager::GetPersistentVariable<int>(Id(TestVariables::Undeclared), def, 5), 5);
    EXPECT_TRUE(def);
    def = false;
    EXPECT_EQ(SaveManager::GetPersistentVariable<int>(guidAfterColon, def, 6), 6);
    EXPECT_TRUE(def);
    EXPECT_EQ(SaveManager::GetPersistentVariable<int>("Nope", "Coins", 7), 7);
    EXPECT_EQ(SaveManager::GetPersistentVariable<int>(sys::Guid::Empty, 8), 8);

    SaveManager::SetPersistentVariable<int>(Id(TestVariables::Undeclared), 1);
    SaveManager::SetPersistentVariable<int>(guidAfterColon, 1);
    SaveManager::SetPersistentVariable<int>("Currency", "", 1);
    EXPECT_FALSE(SaveController::dirty());
    EXPECT_TRUE(SaveManager::SaveScritableFile().UserValuesCollection().empty());
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(log.Entries().empty());
}

// Writes through one form of address and reads through another. The values 1, 2 and 3 differ from
// each other and from the default 0, so neither an old value nor a fallback could pass.
TEST_F(TypedAccessTest, EveryAddressReachesTheSameVariable) {
    SaveManager::SetPersistentVariable<int>("Currency:Coins", 1);
    EXPECT_EQ(SaveManager::GetPersistentVariable<int>(TestVariables::Coins, 0), 1);
    SaveManager::SetPersistentVariable<int>(TestVariables::Coins, 2);
    EXPECT_EQ(SaveManager::GetPersistentVariable<int>("Currency", "Coins", 0), 2);
    SaveManager::SetPersistentVariable<int>("Currency", "Coins", 3);
    EXPECT_EQ(SaveManager::GetPersistentVariable<int>(Id(TestVariables::Coins), 0), 3);
}

// The declared kind decides the stored text, not the type of the write. A mismatch that can be
// converted gives a warning and goes ahead, which is why the error count at the end is 0.
TEST_F(TypedAccessTest, AWriteOfAnotherPlainKindIsStoredConvertedToTheDeclaredKind) {
    engine::LogCapture log;
    SaveManager::SetPersistentVariable<int>(Id(TestVariables::Volume), 3);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "The type dont match in Volume"));
    EXPECT_EQ(Stored(TestVariables::Volume), "3");

    SaveManager::SetPersistentVariable<bool>(Id(TestVariables::Coins), true);
    EXPECT_EQ(Stored(TestVariables::Coins), "1");
    EXPECT_EQ(SaveManager::GetPersistentVariable<int>(Id(TestVariables::Coins), 0), 1);
    // Halves round to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Truncation would give 3
    // for the second, and rounding halves up would give 3 for the first.
    SaveManager::SetPersistentVariable<float>(Id(TestVariables::Coins), 2.5F);
    EXPECT_EQ(Stored(TestVariables::Coins), "2");
    SaveManager::SetPersistentVariable<double>(Id(TestVariables::Coins), 3.5);
    EXPECT_EQ(Stored(TestVariables::Coins), "4");
    SaveManager::SetPersistentVariable<std::string>(Id(TestVariables::Coins), " 12 ");
    EXPECT_EQ(Stored(TestVariables::Coins), "12");
    SaveManager::SetPersistentVariable<int>(Id(TestVariables::Music), 0);
    EXPECT_EQ(Stored(TestVariables::Music), "False");
    SaveManager::SetPersistentVariable<sys::DateTime>(Id(TestVariables::Name), sys::DateTime(2020, 1, 2));
    EXPECT_EQ(Stored(TestVariables::Name), "2020-01-02 00:00:00.0000000");
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

// Writes on the variable itself, where a refused conversion is logged as an error; the next test
// shows that SaveManager stays silent for a structured value sent to a plain variable.
TEST_F(TypedAccessTest, AWriteThatCannotConvertIsRefusedWithAnError) {
    engine::LogCapture log;
    Variable(TestVariables::Coins).SetValue<sys::DateTime>(sys::DateTime(2020, 1, 2));
    Variable(TestVariables::Coins).SetValue<std::string>("many");
    // 1e12 is a whole number but lies beyond the 32-bit maximum of 2147483647, so it is refused
    // rather than wrapped or clamped.
    Variable(TestVariables::Coins).SetValue<double>(1e12);
    Variable(TestVariables::Name).SetValue<engine::Vector3>({});
    EXPECT_EQ(log.Count(engine::LogType::Error), 4);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Invalid Cast in Coins!!!"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Invalid Cast in Name!!!"));
    // A refused write must leave neither a text nor a dirty flag, or a failed call would cause a
    // save.
    EXPECT_EQ(Stored(TestVariables::Coins), "<none>");
    EXPECT_FALSE(SaveController::dirty());
}

TEST_F(TypedAccessTest, TheStoreWritesNothingAcrossTheStructuredAndPlainFamilies) {
    engine::LogCapture log;
    // The text "{}" is valid JSON, yet a string write to a structured variable is still dropped.
    SaveManager::SetPersistentVariable<std::string>(Id(TestVariables::Position), "{}");
    SaveManager::SetPersistentVariable<engine::Vector3>(Id(TestVariables::Name), {1.0F, 2.0F, 3.0F});
    EXPECT_TRUE(SaveManager::SaveScritableFile().UserValuesCollection().empty());
    EXPECT_TRUE(log.Entries().empty());
}

// With no saved text, a structured variable reads as the default of the requested type, and the
// caller's default is ignored: an empty optional, a default record or a zero vector.
TEST_F(TypedAccessTest, AStructuredVariableNeverWrittenReadsTheTypesDefault) {
    bool def = false;
    EXPECT_EQ(SaveManager::GetPersistentVariable<std::optional<ProgressRecord>>(
                  Id(TestVariables::Progress), def, ProgressRecord{1, "caller"}),
              std::nullopt);
    EXPECT_TRUE(def);
    EXPECT_EQ(SaveManager::GetPersistentVariable<ProgressRecord>(Id(TestVariables::Progress), {1, "caller"}),
              ProgressRecord{});
    EXPECT_EQ(
        SaveManager::GetPersistentVariable<engine::Vector3>(Id(TestVariables::Position), {1.0F, 1.0F, 1.0F}),
        engine::Vector3{});
    // All zeros, not the rotation type's own default (the identity).
    const auto rotation = SaveManager::GetPersistentVariable<engine::Quaternion>(
        Id(TestVariables::Transform), engine::Quaternion::identity);
    // Comparing the components as arrays gives exact equality without relying on the quaternion's
    // own operator. The inner parentheses are needed because commas within braces would split the
    // macro's arguments.
    EXPECT_EQ((std::array{rotation.x, rotation.y, rotation.z, rotation.w}),
              (std::array{0.0F, 0.0F, 0.0F, 0.0F}));

    // Once written, the optional reads back holding the record, so an empty result above really
    // means that nothing was stored.
    SaveManager::SetPersistentVariable<std::optional<ProgressRecord>>(Id(TestVariables::Progress),
                                                                      ProgressRecord{2, "Bo"});
    EXPECT_EQ(
        SaveManager::GetPersistentVariable<std::optional<ProgressRecord>>(Id(TestVariables::Progress), {}),
        (ProgressRecord{2, "Bo"}));
}

TEST_F(TypedAccessTest, AHandleReadsByItsGuidAndUsesItsOwnDefaultOnlyWhenUndeclared) {
    // The GUID belongs to Hearts while the names and the default do not. Reading 5 and finding the
    // name Hearts shows that the handle goes by the GUID alone.
    const PersistentVariable<int> hearts(TestVariables::Hearts, "Anything", "Else", 99);
    EXPECT_EQ(hearts.Value(), 5);
    // A const handle can still write, because the value lives in the store and not in the handle;
    // the read through SaveManager sees the 6.
    hearts.SetValue(6);
    EXPECT_EQ(SaveManager::GetPersistentVariable<int>("Currency", "Hearts", 0), 6);
    EXPECT_EQ(hearts.ToString(), "6");
    ASSERT_NE(hearts.Body(), nullptr);
    EXPECT_EQ(hearts.Body()->NameVariable(), "Hearts");
    // The hash is that of the current value, so a handle used as a key in a hashed container would
    // be lost once its value changed.
    EXPECT_EQ(hearts.GetHashCode(), std::hash<int>{}(6));
    const PersistentVariable<int> coins(TestVariables::Coins, "Currency", "Coins", 0);
    EXPECT_FALSE(hearts.Equals(coins));

    const PersistentVariable<int> undeclared(TestVariables::Undeclared, "Gone", "Variable", 42);
    EXPECT_EQ(undeclared.Value(), 42);
    // The write has nowhere to go, so the handle keeps answering with its own default of 42.
    undeclared.SetValue(1);
    EXPECT_EQ(undeclared.Value(), 42);
    EXPECT_EQ(undeclared.Body(), nullptr);
    EXPECT_EQ(undeclared.ToString(), "");

    // The capture has to exist before the handle below, since the bad GUID is reported during
    // construction.
    engine::LogCapture log;
    // Settings and Name do exist in the catalogue with default "Ann", so reading "mine" shows that
    // the names are not tried when the GUID fails to parse.
    const PersistentVariable<std::string> broken("not-a-guid", "Settings", "Name", "mine");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "not-a-guid"));
    EXPECT_EQ(broken.IdVariable(), sys::Guid::Empty);
    EXPECT_EQ(broken.Value(), "mine");
}

TEST_F(TypedAccessTest, GlobalsLiveInMemoryOnly) {
    EXPECT_EQ(SaveManager::GetGlobalVar<std::string>("LastVideoAdShown", "none"), "none");
    // The read above passed a default for a missing global; that must not create it.
    EXPECT_FALSE(SaveManager::ExistVar("LastVideoAdShown"));
    SaveManager::SetGlobalVar<sys::DateTime>("LastVideoAdShown", sys::DateTime(2026, 12, 18));
    EXPECT_EQ(SaveManager::GetGlobalVar<sys::DateTime>("LastVideoAdShown", {}), sys::DateTime(2026, 12, 18));
    EXPECT_EQ(SaveManager::GetStringGlobalVar("LastVideoAdShown"), "2026-12-18 00:00:00.0000000");
    EXPECT_EQ(SaveManager::GetGlobalType("LastVideoAdShown"), &typeid(sys::DateTime));
    EXPECT_EQ(SaveManager::GetStringGlobalVar("other"), std::nullopt);

    engine::LogCapture log;
    // Globals are not converted between types: a date asked for as a string gives the caller's
    // fallback and an error, although GetStringGlobalVar can render it as text.
    EXPECT_EQ(SaveManager::GetGlobalVar<std::string>("LastVideoAdShown", "fallback"), "fallback");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "LastVideoAdShown"));
    EXPECT_EQ(SaveManager::SaveScritableFile().UserValuesCollection().size(), 0U);

    // A new run keeps the same preferences, so a global that had been saved would show up here.
    StartNextRun();
    EXPECT_FALSE(SaveManager::ExistVar("LastVideoAdShown"));
}

// Needs no fixture, because the mapping works without a store. The static_assert lines also
// require it to stay usable at compile time.
TEST(PersistentTypeDataTest, KindsFollowTheStaticTypeAndMapBackToTheirHoldingType) {
    static_assert(PersistentTypeData::GetEnumFromType<std::int32_t>() == TypeData::Int);
    // Reference and const are stripped before the lookup, so a type deduced from an argument still
    // finds its kind.
    static_assert(PersistentTypeData::GetEnumFromType<const std::string&>() == TypeData::String);
    static_assert(PersistentTypeData::GetEnumFromType<double>() == TypeData::Double);
    static_assert(PersistentTypeData::GetEnumFromType<engine::Vector3>() == TypeData::Null);
    // A 64-bit integer has no plain kind of its own and is not narrowed to Int.
    static_assert(PersistentTypeData::GetEnumFromType<std::int64_t>() == TypeData::Null);
    // Null maps to a string.
    EXPECT_EQ(PersistentTypeData::GetTypeFromEnum(TypeData::Null), &typeid(std::string));
    EXPECT_EQ(PersistentTypeData::GetTypeFromEnum(TypeData::DateTime), &typeid(sys::DateTime));
    // A number with no holding type gives a null pointer, so callers must check the result before
    // using it.
    EXPECT_EQ(PersistentTypeData::GetTypeFromEnum(static_cast<TypeData>(7)), nullptr);
    EXPECT_EQ(PersistentTypeData::FromName("DateTime"), TypeData::DateTime);
    EXPECT_EQ(PersistentTypeData::FromName("int"), std::nullopt);
}

}  // namespace
