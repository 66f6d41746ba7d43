/*
 * Tests random blocks that keep a seed, a step count and a renewal date as one JSON record per key
 * in the preferences. Building a block reads the record, renews it if its lifetime is over by the
 * game clock, and reports the outcome in a flag that each construction overwrites. Draws advance a
 * generator made from the seed and store the new count. Building a second block with the same key
 * therefore stands for a later session, and tests move the fixed clock between the two.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/engine/random/Random.h"
#include "platform/sys/Random.h"
#include "tests/util/time/DeviceClockAndPrefs.h"
#include "util/random/ZeniRandom.h"
#include "util/random/ZeniRandomBlock.h"

namespace {

using engine::PlayerPrefs;
using Quillmoss::ZeniRandom;
using Block = ZeniRandom::Block;
using sys::TimeSpan;

class ZeniRandomTest : public DeviceClockAndPrefs {
protected:
    // New seeds are drawn from the engine's shared generator, so fixing its state makes each test
    // repeatable. The base class has already set up the engine when this runs.
    ZeniRandomTest() { engine::Random::InitState(1234); }

    std::unique_ptr<Block> Make(const std::string& key, TimeSpan lifetime, bool checkEveryStep = false) {
        // The block reports into this fixture's flag, so the flag has to be read before the next
        // construction replaces it.
        return std::make_unique<Block>(key, lifetime, renewed, checkEveryStep);
    }

    static std::string Record(const std::string& key) { return PlayerPrefs::GetString("RandomBlock_" + key); }

    bool renewed = false;
};

TEST_F(ZeniRandomTest, AFirstConstructionRenewsAndStoresTheRecord) {
    const auto block = Make("Activities", TimeSpan(1, 0, 0));
    EXPECT_TRUE(renewed);
    // The two bounds together say that a seed has exactly nine digits.
    EXPECT_GE(block->Seed(), 100'000'000);
    EXPECT_LE(block->Seed(), 999'999'999);
    EXPECT_EQ(block->LastStep(), 0);
    EXPECT_EQ(block->LastRegenerationDate(), Local(2026, 12, 18, 13, 5, 0));
    // The whole text is compared, so field names, their order and the seven fractional digits of
    // the date are fixed: stored records depend on them.
    EXPECT_EQ(Record("Activities"),
              R"({"seed":)" + std::to_string(block->Seed()) +
                  R"(,"lastStep":0,"lastRegenerationDate":"2026-12-18 13:05:00.0000000"})");
}

TEST_F(ZeniRandomTest, TheSeedsDigitsComeFromTheEnginesSharedRandom) {
    engine::Random::InitState(77);
    const auto first = Make("a", TimeSpan(1, 0, 0));
    engine::Random::InitState(77);
    // The key differs on purpose. With the first key, the block would read the stored seed back
    // and the test would prove nothing about the generator.
    const auto second = Make("b", TimeSpan(1, 0, 0));
    EXPECT_EQ(first->Seed(), second->Seed());
}

TEST_F(ZeniRandomTest, DrawsFollowTheSeededGeneratorAndCountSteps) {
    const auto block = Make("s", TimeSpan(1, 0, 0));
    // The reference must make the same calls in the same order as the block, because each draw
    // moves the generator on. Range(20, 30) is its start plus a draw below 10, so 30 is never
    // reached.
    sys::Random reference(block->Seed());
    EXPECT_EQ(block->Next(), reference.Next());
    EXPECT_EQ(block->Next(10), reference.Next(10));
    EXPECT_EQ(block->Value(), reference.NextDouble());
    EXPECT_EQ(block->Range(20, 30), 20 + reference.Next(10));
    EXPECT_EQ(block->LastStep(), 4);
    // The count reaches the preferences with the draws, without any separate call to save.
    EXPECT_NE(Record("s").find(R"("lastStep":4)"), std::string::npos);
}

TEST_F(ZeniRandomTest, RewindingGivesTheSameValuesAgain) {
    const auto first = Make("rewind", TimeSpan(1, 0, 0));
    // Three steps are skipped, so the next draw is the fourth from this seed.
    first->SetSeedStep(3);
    const int fourth = first->Next();

    const auto second = Make("rewind", TimeSpan(1, 0, 0));
    EXPECT_FALSE(renewed);
    EXPECT_EQ(second->Seed(), first->Seed());
    EXPECT_EQ(second->LastStep(), 4);  // stored, but the generator starts over
    second->SetSeedStep(3);
    EXPECT_EQ(second->LastStep(), 3);
    // The new block's generator was at its start although the count said 4. Setting the step
    // replays three draws, and the next one repeats the fourth.
    EXPECT_EQ(second->Next(), fourth);
}

TEST_F(ZeniRandomTest, ARangeOfNothingGivesItsStartAndStillCounts) {
    const auto block = Make("r", TimeSpan(1, 0, 0));
    EXPECT_EQ(block->Range(5, 5), 5);
    EXPECT_EQ(block->LastStep(), 1);
}

TEST_F(ZeniRandomTest, TheSeedRenewsWhenItsLifetimeIsOver) {
    clock->Set(Local(2026, 12, 18, 13, 20, 0));
    // The block is a temporary; only its stored record lives on to the next construction.
    const int firstSeed = Make("hourly", TimeSpan(1, 0, 0))->Seed();

    clock->Set(Local(2026, 12, 18, 13, 50, 0));
    const auto halfway = Make("hourly", TimeSpan(1, 0, 0));
    EXPECT_FALSE(renewed);
    EXPECT_EQ(halfway->Seed(), firstSeed);
    // Thirty minutes of the hour are gone, which leaves thirty.
    EXPECT_EQ(halfway->LeftTimeForRegeneration(), TimeSpan(0, 30, 0));

    // Exactly one hour after the renewal: the lifetime counts as over at its end, not just past
    // it.
    clock->Set(Local(2026, 12, 18, 14, 20, 0));
    EXPECT_EQ(halfway->LeftTimeForRegeneration(), TimeSpan::Zero);
    const auto renewedBlock = Make("hourly", TimeSpan(1, 0, 0));
    EXPECT_TRUE(renewed);
    EXPECT_NE(renewedBlock->Seed(), firstSeed);
    EXPECT_EQ(renewedBlock->LastRegenerationDate(), Local(2026, 12, 18, 14, 20, 0));
}

TEST_F(ZeniRandomTest, SettingTheClockBackBeforeTheRenewalMakesItDue) {
    (void)Make("back", TimeSpan(24, 0, 0));
    // One second before the stored renewal at 13:05:00. The lifetime of 24 hours is far from over,
    // so only the backward step can make the renewal due.
    clock->Set(Local(2026, 12, 18, 13, 4, 59));
    const auto block = Make("back", TimeSpan(24, 0, 0));
    EXPECT_TRUE(renewed);
    EXPECT_EQ(block->LastRegenerationDate(), Local(2026, 12, 18, 13, 4, 59));
}

TEST_F(ZeniRandomTest, TheGameClockNotTheDeviceDecides) {
    (void)Make("game", TimeSpan(1, 0, 0));
    // The device stays at 13:05 while the offset puts the game clock two hours ahead, past the
    // lifetime of one hour.
    Quillmoss::TimeManager::NTimeManager::OverwriteCurrentTime(TimeSpan(2, 0, 0));
    (void)Make("game", TimeSpan(1, 0, 0));
    EXPECT_TRUE(renewed);
}

TEST_F(ZeniRandomTest, ALifetimeToTheNextFullHourRenewsAfterEachFullHour) {
    // The lifetime is worked out from the last renewal: after 13:05:00 it is 55 minutes, which
    // makes the next one due at 14:00:00.
    const Block::LifetimeOf untilNextHour = [](sys::DateTime last) {
        return TimeSpan(1, 0, 0) - TimeSpan(0, last.Minute(), last.Second());
    };
    const auto build = [&] { return std::make_unique<Block>("Activities", untilNextHour, renewed); };

    (void)build();  // renewed at 13:05
    clock->Set(Local(2026, 12, 18, 13, 59, 59));
    (void)build();
    EXPECT_FALSE(renewed);
    clock->Set(Local(2026, 12, 18, 14, 0, 0));
    (void)build();
    EXPECT_TRUE(renewed);
    // The renewal at exactly 14:00:00 earns a full hour, so half past is too early.
    clock->Set(Local(2026, 12, 18, 14, 30, 0));
    (void)build();
    EXPECT_FALSE(renewed);
}

TEST_F(ZeniRandomTest, ADateForRenewalCountsFromTheStoredRenewal) {
    (void)Make("dated", TimeSpan(1, 0, 0));
    const sys::DateTime renewAt = Local(2026, 12, 18, 18, 0, 0);
    const Block before("dated", renewAt, renewed);
    EXPECT_FALSE(renewed);
    // The span runs from the stored renewal at 13:05 to the given 18:00, which is 4 hours 55
    // minutes.
    EXPECT_EQ(before.TimeBetweenRegeneration(), TimeSpan(4, 55, 0));
    // The first block did not renew, so the stored date is still 13:05 and the renewal falls due
    // at the given moment itself.
    clock->Set(renewAt);
    const Block after("dated", renewAt, renewed);
    EXPECT_TRUE(renewed);
}

TEST_F(ZeniRandomTest, ARecordThatDoesNotReadCountsAsNeverRenewed) {
    engine::LogCapture log;
    PlayerPrefs::SetString("RandomBlock_broken", "{seed: oops");
    const auto block = Make("broken", TimeSpan(1, 0, 0));
    EXPECT_TRUE(renewed);
    EXPECT_GE(block->Seed(), 100'000'000);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "RandomBlock_broken"));

    // Here the JSON itself is well formed and only the date is unreadable; that alone must force a
    // renewal, despite the usable seed.
    PlayerPrefs::SetString("RandomBlock_undated",
                           R"({"seed":123456789,"lastStep":2,"lastRegenerationDate":"x"})");
    (void)Make("undated", TimeSpan(1, 0, 0));
    EXPECT_TRUE(renewed);
}

TEST_F(ZeniRandomTest, CheckingEveryStepRenewsInsideADrawAndRestartsFromTheNewSeed) {
    const auto block = Make("live", TimeSpan(1, 0, 0), true);
    (void)block->Next();
    // The lifetime ends between two draws of one living block. The second draw renews first, so
    // the count restarts and ends at 1, and the value is the first one from the new seed.
    clock->Advance(TimeSpan(1, 0, 0));
    const int value = block->Next();
    EXPECT_EQ(block->LastStep(), 1);
    EXPECT_EQ(block->LastRegenerationDate(), clock->LocalNow());
    EXPECT_EQ(value, sys::Random(block->Seed()).Next());
}

TEST_F(ZeniRandomTest, TheRegistryHoldsOneBlockPerKey) {
    EXPECT_EQ(ZeniRandom::GetBlock("never registered"), nullptr);
    std::shared_ptr<Block> first = Make("registered", TimeSpan(1, 0, 0));
    std::shared_ptr<Block> second = Make("registered", TimeSpan(1, 0, 0));
    ZeniRandom::SetBlock(first);
    ZeniRandom::SetBlock(second);
    // Both blocks carry the same key, and the later registration replaces the earlier one.
    EXPECT_EQ(ZeniRandom::GetBlock("registered"), second);
}

}  // namespace
