/*
 * Checks how a day is cut into blocks, how periods claim those blocks and how a date maps to a
 * block index, then how the configuration is loaded as an asset. The first fixture works on a
 * plain object filled by hand and needs no engine. The later tests go through
 * NTimeManager::Config, which needs a running engine and reads either the authored content or a
 * temporary folder holding JSON written by the test.
 */
#include <filesystem>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/json/JsonUtility.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/resources/Resources.h"
#include "platform/sys/Files.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/TemporaryFolder.h"
#include "util/containers/BrokenAuthoredData.h"
#include "util/time/NTimeManager.h"
#include "util/time/TimeConfiguration.h"

namespace {

using Quillmoss::TimeManager::eDayPeriods;
using Quillmoss::TimeManager::NTimeManager;
using Quillmoss::TimeManager::TimeConfiguration;
using Quillmoss::TimeManager::TimeManagementUI;

class TimeConfigurationTest : public testing::Test {
protected:
    // Entries are added in the order given, which decides the blocks each period owns. The owner
    // is stored as none, so a test can see it being filled in later.
    void Arrange(std::initializer_list<std::pair<eDayPeriods, int>> periods) {
        for (const auto& [period, blocks] : periods) {
            config.colorByPeriod.Add(
                period, TimeManagementUI{engine::Color::red, engine::Color::blue, blocks, eDayPeriods::none});
        }
    }

    TimeConfiguration config;
};

TEST_F(TimeConfigurationTest, ANewConfigurationHasAnHourlyDayOfTwentyFourBlocks) {
    // Durations are in seconds: a block of 60 minutes gives 3600.
    EXPECT_EQ(config.blockDuration(), 3600);
    EXPECT_EQ(config.dayLenght(), 24);
    EXPECT_EQ(config.DayPeriodNames(), (std::vector<std::string>{"Day", "Night"}));
    EXPECT_EQ(TimeConfiguration::AssetDef(), "Assets/Resources/TimeConfig/TimeConfig.asset");
}

TEST_F(TimeConfigurationTest, PeriodsOwnConsecutiveBlocksInTheirOrder) {
    // Night takes blocks 0 to 5, Sunrrise with 0 blocks takes none, and Day takes 6 to 17. Indexes
    // outside those ranges, negative ones included, give none.
    Arrange({{eDayPeriods::Night, 6}, {eDayPeriods::Sunrrise, 0}, {eDayPeriods::Day, 12}});
    struct Case {
        int block;
        eDayPeriods period;
    };
    for (const Case& c :
         {Case{-1, eDayPeriods::none}, Case{0, eDayPeriods::Night}, Case{5, eDayPeriods::Night},
          Case{6, eDayPeriods::Day}, Case{17, eDayPeriods::Day}, Case{18, eDayPeriods::none},
          Case{24, eDayPeriods::none}, Case{25, eDayPeriods::none}}) {
        EXPECT_EQ(config.GetPeriobByBlockIndex(c.block), c.period) << "block " << c.block;
    }
    EXPECT_EQ(config.GetBlocksPerPeriod(eDayPeriods::Day), 12);
    EXPECT_EQ(config.GetBlocksPerPeriod(eDayPeriods::Sunrrise), 0);
    EXPECT_EQ(config.GetBlocksPerPeriod(eDayPeriods::none), 0);
}

TEST_F(TimeConfigurationTest, TheArrangedDayIsFilledWithPlainBlocks) {
    Arrange({{eDayPeriods::Day, 10}, {eDayPeriods::Night, 10}});
    // The periods cover 10 + 10 = 20 blocks, so four white and grey fillers bring the day up to
    // 24.
    const std::vector<TimeManagementUI> day = config.GetArrangedTimeDay();
    ASSERT_EQ(day.size(), 24u);
    EXPECT_EQ(day[0].ownerPeriod, eDayPeriods::Day);
    EXPECT_EQ(day[10].ownerPeriod, eDayPeriods::Night);
    EXPECT_EQ(day[19].periodColor, engine::Color::red);
    for (std::size_t block = 20; block < 24; ++block) {
        EXPECT_EQ(day[block],
                  (TimeManagementUI{engine::Color::white, engine::Color::grey, 1, eDayPeriods::none}));
    }
    // Arranging also changes the configuration: the stored entry now names its own key as owner,
    // although Arrange put none there.
    EXPECT_EQ(config.colorByPeriod.Find(eDayPeriods::Night)->ownerPeriod, eDayPeriods::Night);
}

TEST_F(TimeConfigurationTest, PeriodsLongerThanTheDayGetNoFiller) {
    // 20 + 10 = 30 blocks already exceed the 24 of the day, and the result keeps all 30 instead of
    // being cut.
    Arrange({{eDayPeriods::Day, 20}, {eDayPeriods::Night, 10}});
    EXPECT_EQ(config.GetArrangedTimeDay().size(), 30u);
}

TEST_F(TimeConfigurationTest, TheCurrentPeriodCountsBlocksFrom2000) {
    using sys::DateTime;
    // 5:30 is five and a half hourly blocks after the start of 2000, cut down to 5. A full day
    // later the count is 24, and the remainder by 24 is 0.
    EXPECT_EQ(config.GetCurrentTimePeriod(DateTime(2000, 1, 1, 5, 30, 0)), 5);
    EXPECT_EQ(config.GetCurrentTimePeriod(DateTime(2000, 1, 2, 0, 0, 0)), 0);
    EXPECT_EQ(config.GetCurrentTimePeriod(DateTime(2026, 12, 18, 13, 5, 0)), 13);
    // Before 2000 the index is 0 or negative: the remainder keeps the sign of the count.
    EXPECT_EQ(config.GetCurrentTimePeriod(DateTime(1999, 12, 31, 23, 30, 0)), 0);
    EXPECT_EQ(config.GetCurrentTimePeriod(DateTime(1999, 12, 31, 22, 0, 0)), -2);
    // This is 47 hours before 2000, and -47 % 24 is -23.
    EXPECT_EQ(config.GetCurrentTimePeriod(DateTime(1999, 12, 30, 1, 0, 0)), -23);

    // With half-hour blocks 5:30 is block 11. With a day of 0 blocks no remainder can be taken, so
    // the plain count of 48 half hours comes back.
    config.hourDurationInMinutes = 30;
    EXPECT_EQ(config.GetCurrentTimePeriod(DateTime(2000, 1, 1, 5, 30, 0)), 11);
    config.dayDuration = 0;
    EXPECT_EQ(config.GetCurrentTimePeriod(DateTime(2000, 1, 2, 0, 0, 0)), 48);
}

TEST_F(TimeConfigurationTest, ADictionaryWithUnequalListsFailsTheLoad) {
    EXPECT_THROW(
        engine::JsonUtility::FromJsonOverwrite(
            R"({"dayDuration":12,"colorByPeriod":{"keys":[2,3],"values":[{"blocksOnDay":4}]}})", config),
        BrokenAuthoredData);
    // The mismatch is found before any pair is stored, so no half-filled dictionary is left
    // behind.
    EXPECT_TRUE(config.colorByPeriod.Empty());
}

TEST(AuthoredTimeConfigurationTest, TheClockLoadsTheAuthoredDay) {
    EngineHarness harness;
    const engine::Ref<TimeConfiguration> config = NTimeManager::Config();
    ASSERT_TRUE(config);
    EXPECT_EQ(config->dayDuration, 24);
    EXPECT_EQ(config->GetArrangedTimeDay().size(), 24u);
    EXPECT_EQ(config->GetPeriobByBlockIndex(0), eDayPeriods::Night);
    EXPECT_EQ(config->GetPeriobByBlockIndex(7), eDayPeriods::Sunrrise);
    EXPECT_EQ(config->GetPeriobByBlockIndex(23), eDayPeriods::Day);

    // Loaded again once the cached asset is gone.
    engine::Resources::UnloadAll();
    EXPECT_TRUE(NTimeManager::Config());
}

TEST(AuthoredTimeConfigurationTest, WithoutAnEngineThereIsNoConfiguration) {
    // No harness is built here, so the call has to give an empty reference instead of failing.
    EXPECT_FALSE(NTimeManager::Config());
}

// The clock reads its configuration from a content folder of the test's own.
class BrokenTimeConfigurationTest : public testing::Test {
protected:
    // Static because it runs while the harness member is being initialised.
    static EngineHarness::Options WithContent(const std::filesystem::path& root) {
        EngineHarness::Options options;
        options.engine.contentRoot = root;
        return options;
    }

    void WriteConfiguration(std::string_view json) const {
        const std::filesystem::path file = content.Path() / "TimeConfig" / "TimeConfig.json";
        std::filesystem::create_directories(file.parent_path());
        ASSERT_TRUE(sys::Files::WriteAllText(file, json));
    }

    // Declared before the harness so that the folder exists when the engine takes its path, and is
    // removed after the engine has gone.
    TemporaryFolder content{"railwick-time-config"};
    EngineHarness harness{WithContent(content.Path())};
};

TEST_F(BrokenTimeConfigurationTest, UnequalListsFailTheLoadWithOneErrorNamingTheRecord) {
    WriteConfiguration(R"({"dayDuration":12,"colorByPeriod":{"keys":[2,3],"values":[{"blocksOnDay":4}]}})");
    engine::LogCapture log;
    // Both reads fail but log one error between them, so code that asks repeatedly does not flood
    // the log.
    EXPECT_FALSE(NTimeManager::Config());
    EXPECT_FALSE(NTimeManager::Config());
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "\"TimeConfig/TimeConfig\" is broken"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "2 keys but 1 values"));

    // Mended, it loads at the next read.
    WriteConfiguration(R"({"dayDuration":12,"colorByPeriod":{"keys":[2],"values":[{"blocksOnDay":4}]}})");
    const engine::Ref<TimeConfiguration> config = NTimeManager::Config();
    ASSERT_TRUE(config);
    // Key 2 stands for Day, so its 4 blocks prove that the mended file was read.
    EXPECT_EQ(config->GetBlocksPerPeriod(eDayPeriods::Day), 4);
}

}  // namespace
