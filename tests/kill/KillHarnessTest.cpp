// Kills a whole run of the game with SIGKILL at random moments, again and again, and opens its preference
// file after each kill: the store must open as it is, and hold every write the run had acknowledged.

#include <chrono>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/SqlitePreferenceStore.h"
#include "platform/sys/Guid.h"
#include "platform/sys/NumberParse.h"
#include "state/save/SaveManager.h"
#include "state/save/SaveText.h"
#include "tests/drivers/DriverProcess.h"
#include "tests/support/ScratchFolder.h"

namespace {

using namespace std::chrono_literals;
using Quillmoss::VoveVuzuruzad::SaveManager;
namespace SaveText = Quillmoss::VoveVuzuruzad::SaveText;

constexpr int kKills = 100;
constexpr int kMigrationKills = 40;
constexpr std::string_view kTicketsKey = "Currency:Currency_2_Tickets";
constexpr std::string_view kTicketsId = "41774457-5c8a-4c39-8270-17939e1514d8";
constexpr std::string_view kLevelId = "f9de92b5-22e0-4e83-8b9a-983ddef1c935";
constexpr std::string_view kOldSave =
    R"({"DataBase":{"m_keys":["Currency","System"],"m_values":[)"
    R"({"Collection":{"m_keys":["Tickets"],"m_values":[{"Type":0,"defaultData":"321"}]}},)"
    R"({"Collection":{"m_keys":["Level"],"m_values":[{"Type":0,"defaultData":"20"}]}}]}})";

// What a start of the game finds in the data folder.
struct Found {
    bool opened = false;  // the file opened as it is: no error, nothing moved aside
    std::optional<std::string> oldLayout;
    std::optional<std::string> migratedOldLayout;
    std::string save;

    [[nodiscard]] std::optional<std::string> Value(std::string_view id) const {
        for (const auto& entry : SaveText::Read(save).entries) {
            if (entry.IdVariable() == sys::Guid::Parse(id)) {
                return entry.value;
            }
        }
        return std::nullopt;
    }
};

Found Open(const std::filesystem::path& data) {
    const engine::LogCapture log;
    const engine::SqlitePreferenceStore store(data);
    Found found;
    found.opened = store.Persists() && log.Count(engine::LogType::Error) == 0;
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
        found.opened &= entry.path().filename().string().find(".corrupt") == std::string::npos;
    }
    if (store.HasKey(SaveManager::OldSavePlayerPrefKey)) {
        found.oldLayout = store.GetString(SaveManager::OldSavePlayerPrefKey);
    }
    if (store.HasKey(SaveManager::OldSaveBackupKey)) {
        found.migratedOldLayout = store.GetString(SaveManager::OldSaveBackupKey);
    }
    found.save = store.GetString(SaveManager::CollectionPlayerPrefKey);
    return found;
}

class KillHarnessTest : public ::testing::Test {
protected:
    KillHarnessTest() : random_(std::random_device{}()) {}

    // A moment from the start of the process to well after its first committed save.
    [[nodiscard]] std::chrono::microseconds RandomMoment(std::chrono::microseconds latest) {
        return std::chrono::microseconds(std::uniform_int_distribution<long>(0, latest.count())(random_));
    }

    [[nodiscard]] std::filesystem::path Data() const { return folder / "data"; }
    [[nodiscard]] std::filesystem::path ErrorLog() const { return folder / "driver.log"; }

    engine::testing::ScratchFolder folder;
    std::mt19937 random_;
};

// The driver counts a variable up, reporting each value once the debounced save has committed it.
TEST_F(KillHarnessTest, NoKillLosesAnAcknowledgedWrite) {
    int lost = 0;
    int unopened = 0;
    long acknowledged = 0;
    for (int kill = 1; kill <= kKills; ++kill) {
        {
            DriverProcess driver(
                RAILWICK_SAVE_DRIVER,
                {"count", std::string(kTicketsKey), "5", "--headless", "--data-dir", Data().string()},
                ErrorLog());
            const auto take = [&acknowledged](const std::string& report) {
                if (report.starts_with("committed ")) {
                    acknowledged = sys::TryParseInt64(report.substr(10)).value_or(acknowledged);
                }
            };
            // The random moment counts from the first write, however long this build takes to start (the
            // front end, a sanitizer); kills inside the start-up are the migration test's.
            if (auto first = driver.NextReport(20s)) {
                take(*first);
            }
            const auto deadline = std::chrono::steady_clock::now() + RandomMoment(150ms);
            while (std::chrono::steady_clock::now() < deadline) {
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                    deadline - std::chrono::steady_clock::now());
                if (auto report = driver.NextReport(std::max(left, 1ms))) {
                    take(*report);
                }
            }
            driver.Signal(SIGKILL);
            EXPECT_EQ(driver.Wait(), 128 + SIGKILL);
            // Reported before it died: acknowledged too.
            for (const std::string& report : driver.RemainingReports(5s)) {
                take(report);
            }
        }
        const Found found = Open(Data());
        unopened += found.opened ? 0 : 1;
        const long stored = sys::TryParseInt64(found.Value(kTicketsId).value_or("0")).value_or(-1);
        if (stored < acknowledged) {
            ++lost;
            ADD_FAILURE() << "kill " << kill << ": " << stored << " stored, " << acknowledged
                          << " acknowledged";
        }
    }
    std::cout << lost << " of " << kKills << " kills lost an acknowledged write\n";
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(unopened, 0) << "stores that did not open as they were";
    EXPECT_GT(acknowledged, 0) << "no write was ever acknowledged: the kills came too early";
}

// The migration of the old layout at the first start is killed at random moments: each kill leaves either
// the old save pending, or the new save with every migrated value, never neither.
TEST_F(KillHarnessTest, KillsDuringTheMigrationLeaveTheOldSaveOrTheNewOne) {
    const auto plantOldSave = [this] {
        std::filesystem::remove_all(Data());
        engine::SqlitePreferenceStore(Data()).SetString(SaveManager::OldSavePlayerPrefKey,
                                                        std::string(kOldSave));
    };
    // How long a whole first start with its migration and one frame takes in this build: the kills land
    // anywhere in it.
    plantOldSave();
    const auto launched = std::chrono::steady_clock::now();
    {
        DriverProcess driver(RAILWICK_SAVE_DRIVER,
                             {"run", "--headless", "--frames", "1", "--data-dir", Data().string()},
                             ErrorLog());
        ASSERT_EQ(driver.Wait(), 0);
    }
    const auto firstStart =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - launched);

    int pending = 0;
    int migrated = 0;
    int neither = 0;
    for (int kill = 1; kill <= kMigrationKills; ++kill) {
        plantOldSave();
        {
            DriverProcess driver(RAILWICK_SAVE_DRIVER, {"run", "--headless", "--data-dir", Data().string()},
                                 ErrorLog());
            std::this_thread::sleep_for(RandomMoment(firstStart));
            driver.Signal(SIGKILL);
            driver.Wait();
        }
        const Found found = Open(Data());
        if (found.opened && found.oldLayout == kOldSave) {
            ++pending;
        } else if (found.opened && !found.oldLayout && found.migratedOldLayout == kOldSave &&
                   found.Value(kTicketsId) == "321" && found.Value(kLevelId) == "20") {
            ++migrated;
        } else {
            ++neither;
            ADD_FAILURE() << "kill " << kill << " left the save " << found.save;
        }
    }
    std::cout << pending << " kills left the old save pending, " << migrated << " the migrated one, "
              << neither << " neither\n";
    EXPECT_EQ(neither, 0);
}

}  // namespace
