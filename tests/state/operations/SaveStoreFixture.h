#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/engine/log/Debug.h"
#include "platform/sys/Guid.h"
#include "state/save/SaveManager.h"
#include "tests/state/save/support/ManualSaveTimers.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/TemporaryFolder.h"

namespace ops_test {

// Variables of the test catalogue, one of each kind.
inline const sys::Guid kCoins = sys::Guid::Parse("3f2a6c1e-0b7d-4e59-9c84-1a2b3c4d5e01");
inline const sys::Guid kGems = sys::Guid::Parse("3f2a6c1e-0b7d-4e59-9c84-1a2b3c4d5e02");
inline const sys::Guid kRatio = sys::Guid::Parse("3f2a6c1e-0b7d-4e59-9c84-1a2b3c4d5e03");
inline const sys::Guid kMusic = sys::Guid::Parse("3f2a6c1e-0b7d-4e59-9c84-1a2b3c4d5e04");
inline const sys::Guid kName = sys::Guid::Parse("3f2a6c1e-0b7d-4e59-9c84-1a2b3c4d5e05");
inline const sys::Guid kLastVisit = sys::Guid::Parse("3f2a6c1e-0b7d-4e59-9c84-1a2b3c4d5e06");
inline const sys::Guid kBadge = sys::Guid::Parse("3f2a6c1e-0b7d-4e59-9c84-1a2b3c4d5e07");
// Named by the reference table but no longer declared.
inline const sys::Guid kRetired = sys::Guid::Parse("3f2a6c1e-0b7d-4e59-9c84-1a2b3c4d5e99");

// A running engine with the main thread's queue, a content folder holding the test catalogue and the
// reference table of the old layout, and a fresh store for each test (a fresh engine is a fresh run). The
// store starts when a test first uses it, so a test can put an old save or a save text in the preferences
// first.
class SaveStoreTest : public ::testing::Test {
protected:
    SaveStoreTest();
    ~SaveStoreTest() override;

    using SaveManager = Quillmoss::VoveVuzuruzad::SaveManager;

    static Quillmoss::VoveVuzuruzad::VariableBase& Variable(const sys::Guid& id);
    static std::string Saved();
    void WithoutReferenceTable() const;
    // As at the next run of the app: a fresh engine on the same preferences, whose store starts again.
    void RestartStore();
    // Runs frames, so the main thread's queue is drained.
    void Frames(int count = 2) { harness_->StepFrames(count); }

    ManualSaveTimers timers_;
    engine::LogCapture log_;

private:
    TemporaryFolder content_{"railwick-ops-content"};
    std::shared_ptr<engine::PreferenceStore> preferences_;
    std::unique_ptr<EngineHarness> harness_;
};

}  // namespace ops_test
