/*
 * Builds small catalogues by hand, passes them to CatalogueLoader::Build and checks the two things
 * that come back: a controller with the accepted variables and a list of fault texts. The
 * parameterised suite puts one sound variable beside one faulty one, so a fault has to be reported
 * without costing its neighbour. The plain tests cover defaults that must be accepted and
 * collections that repeat a name or have none.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/log/Debug.h"
#include "state/save/catalogue/CatalogueLoader.h"

namespace {

using Quillmoss::VoveVuzuruzad::CatalogueCollection;
using Quillmoss::VoveVuzuruzad::CatalogueVariable;
using Quillmoss::VoveVuzuruzad::VariableCatalogue;
namespace CatalogueLoader = Quillmoss::VoveVuzuruzad::CatalogueLoader;

// Kept in lower case on purpose: the "Twin" case below spells the same GUID in upper case, so the
// two must be changed together.
constexpr const char* kSoundId = "1b8f40f4-3f4b-4a39-9d7a-6f2b6c1f0a11";

// The known good variable. The fields are GUID, name, type, owner and default text, with the last
// one left empty in these tests.
CatalogueVariable Sound() {
    return {kSoundId, "Sound", "Int", "SaveManagerGUI", "1", ""};
}

std::unique_ptr<VariableCatalogue> Catalogue(std::vector<CatalogueCollection> collections) {
    auto catalogue = std::make_unique<VariableCatalogue>();
    catalogue->collections = std::move(collections);
    return catalogue;
}

// The fault field is a fragment that the reported text must contain, not the whole message.
struct FaultCase {
    const char* fault;
    CatalogueVariable variable;
};

class CatalogueFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(CatalogueFaultTest, LeavesTheFaultyVariableOutAndNamesIt) {
    // Has to exist before Build runs, because the fault is logged during that call.
    engine::LogCapture log;
    // Sound goes first so that a repeated GUID or name is blamed on the variable under test. The
    // catalogue is a temporary that is gone after this statement, so the checks below use a result
    // that outlives it.
    const auto result = CatalogueLoader::Build(*Catalogue({{"Settings", {Sound(), GetParam().variable}}}));
    ASSERT_EQ(result.faults.size(), 1U);
    // In the case without a name this looks for just "Settings:", as the name part is empty.
    EXPECT_NE(result.faults[0].find("Settings:" + GetParam().variable.name), std::string::npos)
        << result.faults[0];
    EXPECT_NE(result.faults[0].find(GetParam().fault), std::string::npos) << result.faults[0];
    EXPECT_TRUE(log.Contains(engine::LogType::Error, result.faults[0]));

    ASSERT_NE(result.controller, nullptr);
    ASSERT_EQ(result.controller->Variables().size(), 1U);
    EXPECT_EQ(result.controller->Variables()[0].NameVariable(), "Sound");
    // Shows that the "Twin" case, which carries the same GUID, has not displaced the first
    // variable.
    EXPECT_EQ(result.controller->GetVariableID("Settings", "Sound"), sys::Guid::Parse(kSoundId));
}

// A case breaks one rule and keeps its other fields valid, otherwise the count of one fault would
// not hold. The cases can share a GUID because each builds its own catalogue. "Twin" shows that
// GUIDs are compared by value and not by letter case.
INSTANTIATE_TEST_SUITE_P(
    Faults, CatalogueFaultTest,
    ::testing::Values(
        FaultCase{"not a GUID", {"12345", "Bad", "Int", "System", "0", ""}},
        FaultCase{"all-zero", {"00000000-0000-0000-0000-000000000000", "Zero", "Int", "System", "0", ""}},
        FaultCase{"already declared",
                  {"1B8F40F4-3F4B-4A39-9D7A-6F2B6C1F0A11", "Twin", "Int", "System", "0", ""}},
        FaultCase{"already has a variable",
                  {"6f1f0f8e-44a3-4c55-9a0e-3e0f5a1b2c3d", "Sound", "Int", "System", "0", ""}},
        FaultCase{"no name", {"6f1f0f8e-44a3-4c55-9a0e-3e0f5a1b2c3d", "", "Int", "System", "0", ""}},
        FaultCase{"type \"Integer\"",
                  {"6f1f0f8e-44a3-4c55-9a0e-3e0f5a1b2c3d", "Kind", "Integer", "System", "0", ""}},
        FaultCase{"owner \"Nobody\"",
                  {"6f1f0f8e-44a3-4c55-9a0e-3e0f5a1b2c3d", "Own", "Int", "Nobody", "0", ""}},
        FaultCase{"does not read as Int",
                  {"6f1f0f8e-44a3-4c55-9a0e-3e0f5a1b2c3d", "Num", "Int", "System", "", ""}},
        FaultCase{"does not read as Bool",
                  {"6f1f0f8e-44a3-4c55-9a0e-3e0f5a1b2c3d", "Flag", "Bool", "System", "yes", ""}},
        FaultCase{"does not read as DateTime",
                  {"6f1f0f8e-44a3-4c55-9a0e-3e0f5a1b2c3d", "When", "DateTime", "System", "soon", ""}},
        FaultCase{"does not read as Null",
                  {"6f1f0f8e-44a3-4c55-9a0e-3e0f5a1b2c3d", "Record", "Null", "System", "[1]", ""}}));

TEST(CatalogueLoaderTest, SoundDefaultsOfEveryKindAreAccepted) {
    VariableCatalogue catalogue;
    // Edge forms that must pass: an exponent, a negative fraction, seven fractional digits in a
    // date, and empty text for String and Null, though Int rejects it above. Null takes an object
    // here, while the list "[1]" is a fault.
    catalogue.collections = {
        {"Kinds",
         {{"0f4d6f0e-1111-4c55-9a0e-3e0f5a1b2c3d", "F", "Float", "System", "1E+07", ""},
          {"0f4d6f0e-2222-4c55-9a0e-3e0f5a1b2c3d", "D", "Double", "System", "-0.25", ""},
          {"0f4d6f0e-3333-4c55-9a0e-3e0f5a1b2c3d", "S", "String", "System", "", ""},
          {"0f4d6f0e-4444-4c55-9a0e-3e0f5a1b2c3d", "B", "Bool", "Tutorial", "false", ""},
          {"0f4d6f0e-5555-4c55-9a0e-3e0f5a1b2c3d", "T", "DateTime", "System", "0001-01-01 00:00:00.0000000",
           ""},
          {"0f4d6f0e-6666-4c55-9a0e-3e0f5a1b2c3d", "N", "Null", "System", R"({"x":1})", ""},
          {"0f4d6f0e-7777-4c55-9a0e-3e0f5a1b2c3d", "E", "Null", "System", "", ""}}}};
    const auto result = CatalogueLoader::Build(catalogue);
    // The streamed front() is evaluated only when the check fails, which is when the list has an
    // element.
    EXPECT_TRUE(result.faults.empty()) << result.faults.front();
    EXPECT_EQ(result.controller->Variables().size(), 7U);
}

TEST(CatalogueLoaderTest, ARepeatedCollectionJoinsTheFirstAndANamelessOneIsLeftOut) {
    VariableCatalogue catalogue;
    catalogue.collections = {
        {"Settings", {Sound()}},
        {"", {{"0f4d6f0e-1111-4c55-9a0e-3e0f5a1b2c3d", "Lost", "Int", "System", "0", ""}}},
        {"Settings", {{"0f4d6f0e-2222-4c55-9a0e-3e0f5a1b2c3d", "Music", "Int", "System", "0", ""}}}};
    // Two faults are reported, yet "Music" is not lost: it joins "Sound" in the first "Settings",
    // which gives one collection with two variables.
    const auto result = CatalogueLoader::Build(catalogue);
    EXPECT_EQ(result.faults.size(), 2U);
    ASSERT_EQ(result.controller->Collections().Collections.size(), 1U);
    EXPECT_EQ(result.controller->Collections().Collections[0].Vars().size(), 2U);
    // "Lost" must not slip into the collection before it. A name that is not found gives the empty
    // GUID.
    EXPECT_EQ(result.controller->GetVariableID("Settings", "Lost"), sys::Guid::Empty);
}

}  // namespace
