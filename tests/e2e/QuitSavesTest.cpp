// Whole runs of the game on its real preference file: a value written just before the app ends by one of its
// own quit paths is read back at the next start, and so is a save migrated from the old layout.

#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/prefs/SqlitePreferenceStore.h"
#include "tests/drivers/DriverProcess.h"
#include "tests/support/ScratchFolder.h"

namespace {

using namespace std::chrono_literals;

constexpr std::string_view kTickets = "Currency:Currency_2_Tickets";
constexpr std::string_view kLevel = "System:Level";

class QuitSavesTest : public ::testing::Test {
protected:
    // Off screen, so the runs need no display; the quit paths are the same as in a window.
    [[nodiscard]] std::vector<std::string> GameOptions(std::vector<std::string> extra = {}) const {
        extra.insert(extra.end(), {"--headless", "--data-dir", (folder / "data").string()});
        return extra;
    }

    [[nodiscard]] std::vector<std::string> Arguments(std::vector<std::string> script,
                                                     std::vector<std::string> gameOptions) const {
        const auto options = GameOptions(std::move(gameOptions));
        script.insert(script.end(), options.begin(), options.end());
        return script;
    }

    // The value the next start reads.
    [[nodiscard]] std::string ReadAtNextStart(std::string_view key) const {
        int exitCode = -1;
        const auto reports =
            RunDriver(RAILWICK_SAVE_DRIVER, Arguments({"read", std::string(key)}, {}), ErrorLog(), &exitCode);
        EXPECT_EQ(exitCode, 0);
        return reports.size() == 1 ? reports[0] : "(reports: " + std::to_string(reports.size()) + ")";
    }

    [[nodiscard]] std::filesystem::path ErrorLog() const { return folder / "driver.log"; }

    engine::testing::ScratchFolder folder;
};

struct QuitCase {
    const char* name;
    std::vector<std::string> script;       // the driver's command and its arguments
    std::vector<std::string> gameOptions;  // the game's own options
    int signal;                            // sent once the write is reported; 0 for none
};

TEST_F(QuitSavesTest, AValueWrittenJustBeforeTheAppEndsIsReadBackAtTheNextStart) {
    const QuitCase cases[] = {
        {"the run ends 0.5 s after the write",
         {"write", std::string(kTickets), "500"},
         {"--seconds", "0.5"},
         0},
        {"the game asks to quit", {"quit-after-write", std::string(kTickets), "501"}, {}, 0},
        {"SIGTERM", {"write", std::string(kTickets), "502"}, {}, SIGTERM},
        {"SIGINT", {"write", std::string(kTickets), "503"}, {}, SIGINT},
    };
    for (const QuitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string value = c.script.back();
        {
            DriverProcess driver(RAILWICK_SAVE_DRIVER, Arguments(c.script, c.gameOptions), ErrorLog());
            ASSERT_EQ(driver.NextReport(20s), "written " + value);
            if (c.signal != 0) {
                driver.Signal(c.signal);
            }
            EXPECT_EQ(driver.Wait(), 0);
        }
        EXPECT_EQ(ReadAtNextStart(kTickets), "value " + value);
    }
}

TEST_F(QuitSavesTest, AMigratedSaveSurvivesAQuitOneSecondAfterTheStart) {
    {
        engine::SqlitePreferenceStore store(folder / "data");
        store.SetString(
            "Collection",
            R"({"DataBase":{"m_keys":["Currency","System"],"m_values":[)"
            R"({"Collection":{"m_keys":["Tickets"],"m_values":[{"Type":0,"defaultData":"321"}]}},)"
            R"({"Collection":{"m_keys":["Level"],"m_values":[{"Type":0,"defaultData":"20"}]}}]}})");
    }
    int exitCode = -1;
    (void)RunDriver(RAILWICK_SAVE_DRIVER, Arguments({"run"}, {"--seconds", "1"}), ErrorLog(), &exitCode);
    EXPECT_EQ(exitCode, 0);

    EXPECT_EQ(ReadAtNextStart(kTickets), "value 321");
    EXPECT_EQ(ReadAtNextStart(kLevel), "value 20");
    const engine::SqlitePreferenceStore store(folder / "data");
    EXPECT_FALSE(store.HasKey("Collection"));
    EXPECT_TRUE(store.HasKey("OldCollection"));
}

// The back key asks whether to leave; a second press closes the question; asked again, accepting quits
// with exit code 0 and the save written. The scripted frames count from the start of the run: the main
// scene is up, and its opening uncover (which holds input back) over, long before frame 150. Frames are
// fixed steps, but each takes real time to draw: a sanitized build on a busy machine needs a minute or
// more for these few hundred.
TEST_F(QuitSavesTest, AcceptingTheExitQuestionQuitsCleanlyWithTheSaveWritten) {
    const std::filesystem::path input = folder / "exit.input";
    std::ofstream(input) << "150 key down Escape\n151 key up Escape\n"
                            "210 key down Escape\n211 key up Escape\n"
                            "270 key down Escape\n271 key up Escape\n"
                            "330 pointer move 390 590\n331 pointer down 390 590\n333 pointer up 390 590\n";
    {
        DriverProcess driver(RAILWICK_SAVE_DRIVER,
                             Arguments({"write", std::string(kTickets), "504"}, {"--input", input.string()}),
                             ErrorLog());
        ASSERT_EQ(driver.NextReport(60s), "written 504");
        (void)driver.RemainingReports(150s);
        // Still running means the click did not quit: then it ends by the signal, not with 0.
        driver.Signal(SIGKILL);
        EXPECT_EQ(driver.Wait(), 0);
    }
    EXPECT_EQ(ReadAtNextStart(kTickets), "value 504");
}

}  // namespace
