#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "state/save/GlobalVariables.h"
#include "state/save/SaveController.h"
#include "state/save/SaveTimer.h"

namespace Quillmoss::VoveVuzuruzad::detail {

// The state behind SaveManager's static facade: the controller, the debounce and the globals. One per
// process.
//
// Everything runs on the main thread except OnTimerElapsed, which only reads the save generation and queues
// the save for the main thread. The generation changes whenever the store is saved or reset, so a save queued
// before that finds it changed and does nothing.
class SaveStore {
public:
    [[nodiscard]] static SaveStore& Instance();

    SaveStore();
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    [[nodiscard]] bool Initialized() const noexcept { return initialized_; }
    void Initialize();
    void Restart();
    // The store's controller, starting the store first when needed.
    [[nodiscard]] SaveController& Controller();

    void Serialize();
    void Deserialize();

    [[nodiscard]] bool Dirty() const noexcept { return dirty_; }
    // A write happened: dirty, and the debounce starts again.
    void MarkWritten();
    void StopSaveTimer();
    void OnTimerElapsed();
    [[nodiscard]] bool TimerRunning() const;
    void UseTimerFactory(SaveTimerFactory factory);

    [[nodiscard]] GlobalVariables& Globals() noexcept { return globals_; }

    void Reset();

private:
    void StartCollections();
    void RunQueuedSave(std::uint64_t generation);
    void KeepUnreadableSave(const std::string& text);
    void MakeTimer();

    std::unique_ptr<SaveController> controller_;
    // Controllers a restart replaced: definitions handed out before stay valid.
    std::vector<std::unique_ptr<SaveController>> retired_;
    bool initialized_ = false;
    bool dirty_ = false;
    GlobalVariables globals_;
    SaveTimerFactory timerFactory_;
    std::atomic<std::uint64_t> saveGeneration_{0};
    // Last, so it goes first: its destruction waits for a handler that is still reading the generation.
    std::unique_ptr<SaveTimer> timer_;
};

}  // namespace Quillmoss::VoveVuzuruzad::detail
