// The debounce fired from other threads while the main thread writes and runs frames. Run under
// ThreadSanitizer in CI; here it checks that saves happen only on the main thread, in a frame, and that no
// write is ever lost.

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "state/save/SaveController.h"
#include "state/save/SaveManager.h"
#include "tests/state/save/support/SaveStoreFixture.h"

namespace {

using namespace std::chrono_literals;
using Quillmoss::VoveVuzuruzad::SaveController;
using Quillmoss::VoveVuzuruzad::SaveManager;
using TestVariables::Id;

constexpr int kWrites = 3000;
constexpr int kWritesPerFrame = 7;

class SaveRaceStressTest : public SaveStoreFixture {
protected:
    void SetUp() override {
        SaveStoreFixture::SetUp();
        // Real timers on their own threads, short enough to fire between frames.
        SaveController::UseTimerFactory(Quillmoss::VoveVuzuruzad::SystemSaveTimers(1ms));
        SaveManager::Initialize();
    }
};

TEST_F(SaveRaceStressTest, SaveRaceStressNoWriteIsLostWhileTheDebounceFiresFromOtherThreads) {
    std::atomic<bool> writing{true};
    std::thread firing([&writing] {
        while (writing.load()) {
            SaveController::OnTimedEvent();
            std::this_thread::sleep_for(20us);
        }
    });

    int savesSeen = 0;
    std::string lastSaved = SavedText();
    for (int i = 1; i <= kWrites; ++i) {
        SaveManager::SetPersistentVariable<int>(Id(TestVariables::Coins), i);
        SaveManager::SetPersistentVariable<std::string>(Id(TestVariables::Name), "name " + std::to_string(i));
        if (i % kWritesPerFrame != 0) {
            continue;
        }
        // The other thread fires all the while: a save it made itself, racing the writes above, would show
        // here, between two frames.
        ASSERT_EQ(SavedText(), lastSaved) << "the save changed outside a frame, before write " << i;
        RunFrame();
        const std::string saved = SavedText();
        savesSeen += saved != lastSaved ? 1 : 0;
        lastSaved = saved;
        // A clean store has everything written so far in its save.
        if (!SaveController::dirty()) {
            ASSERT_EQ(SavedValue(saved, TestVariables::Coins), std::to_string(i)) << "after write " << i;
            ASSERT_EQ(SavedValue(saved, TestVariables::Name), "name " + std::to_string(i))
                << "after write " << i;
        }
    }
    writing.store(false);
    firing.join();

    // One more elapse saves what is still dirty, with no save called by hand.
    SaveController::OnTimedEvent();
    RunFrame();
    EXPECT_FALSE(SaveController::dirty());
    EXPECT_GT(savesSeen, 0) << "the debounce never saved during the run";
    EXPECT_EQ(SavedValue(SavedText(), TestVariables::Coins), std::to_string(kWrites));
    EXPECT_EQ(SavedValue(SavedText(), TestVariables::Name), "name " + std::to_string(kWrites));

    // A fresh start reads the same values back.
    SaveManager::RestartCollection();
    EXPECT_EQ(SaveManager::GetPersistentVariable<int>(Id(TestVariables::Coins), 0), kWrites);
}

}  // namespace
