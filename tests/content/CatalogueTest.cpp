/*
 * Checks the shipped variables catalogue by itself and then against the constants the code
 * addresses variables by. The fixture loads the catalogue afresh for each test and keeps the
 * controller, the faults and the number of logged errors. The tests only read these.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/log/Debug.h"
#include "platform/sys/Guid.h"
#include "state/save/DeclaredVariables.h"
#include "state/save/SaveManager.h"
#include "state/save/catalogue/CatalogueLoader.h"
#include "tests/support/EngineHarness.h"

namespace {

using Quillmoss::VoveVuzuruzad::PersistentTypeData;
using Quillmoss::VoveVuzuruzad::SaveController;
using Quillmoss::VoveVuzuruzad::SaveManager;
namespace CatalogueLoader = Quillmoss::VoveVuzuruzad::CatalogueLoader;
namespace DeclaredVariables = Quillmoss::VoveVuzuruzad::DeclaredVariables;

class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Opened just before the load, so the count covers what loading logs and not what the
        // harness logged while starting.
        engine::LogCapture log;
        auto loaded = CatalogueLoader::Load(SaveManager::CatalogueResourcePath);
        faults = std::move(loaded.faults);
        catalogue = std::move(loaded.controller);
        loggedErrors = log.Count(engine::LogType::Error);
    }

    EngineHarness harness;
    std::unique_ptr<SaveController> catalogue;
    std::vector<std::string> faults;
    int loggedErrors = 0;
};

TEST_F(CatalogueTest, TheGamesCatalogueLoadsWithoutAFault) {
    ASSERT_NE(catalogue, nullptr);
    // The message is evaluated only on failure, so front() is never called on an empty list.
    EXPECT_TRUE(faults.empty()) << faults.front();
    EXPECT_EQ(loggedErrors, 0);
    for (const auto& variable : catalogue->Variables()) {
        // Compares the text as written with the parsed GUID written out again, so an upper-case id
        // fails here even though it parses to the same value.
        EXPECT_EQ(variable.StringIdVariable(), variable.IdVariable().ToString())
            << variable.FullPath() << ": GUIDs are written in lower-case dashed form";
    }
}

TEST_F(CatalogueTest, EveryVariableTheCodeAddressesIsDeclaredAsTheCodeExpects) {
    ASSERT_NE(catalogue, nullptr);
    std::set<sys::Guid> seen;
    for (const auto& expected : DeclaredVariables::All) {
        const std::string where = std::string(expected.collection) + ":" + std::string(expected.name);
        const auto id = sys::Guid::TryParse(expected.id);
        ASSERT_TRUE(id.has_value()) << where;
        // The set holds parsed values, so two constants that spell one GUID differently still
        // collide.
        EXPECT_TRUE(seen.insert(*id).second) << where << " shares its GUID with another constant";
        const auto* variable = catalogue->GetVariable(*id);
        ASSERT_NE(variable, nullptr) << where << " is not declared";
        EXPECT_EQ(variable->NameCollection(), expected.collection) << where;
        EXPECT_EQ(variable->NameVariable(), expected.name) << where;
        EXPECT_EQ(variable->IdType(), expected.kind)
            << where << " is declared as " << PersistentTypeData::Name(variable->IdType());
        // The lookup by collection and name must lead back to the same GUID, which fails if
        // another variable answers to that name.
        EXPECT_EQ(catalogue->GetVariableID(expected.collection, expected.name), *id) << where;
    }
}

}  // namespace
