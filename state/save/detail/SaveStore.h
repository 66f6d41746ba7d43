#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "state/save/GlobalVariables.h"
#include "state/save/SaveController.h"
#include "state/save/SaveTimer.h"

namespace Quillmoss::VoveVuzuruzad::detail {

// The state behind SaveManager's static facade: the controller, the debounce and the globals. One per run,
// held by the running engine; a fresh engine starts with a store that has not started.
//
// Everything runs on the main thread except the timer's handler, which only reads the save generation and
// queues the save for the main thread. The generation changes whenever the store is saved, so a save queued
// before that finds it changed and does nothing. The store's end stops the timer and waits for its worker,
// so nothing is queued for an engine that is going.
//
// Once made, the store hears the application: a pause, a loss of focus and the quit save a dirty store and
// commit the preference store at once, before the engine's own commit.
class SaveStore {
public:
    // The running engine's store, made on first use; throws std::logic_error when no engine runs.
    [[nodiscard]] static SaveStore& Current();
    // The running engine's store when it has been made; otherwise null.
    [[nodiscard]] static SaveStore* Find() noexcept;

    SaveStore();
    ~SaveStore();
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;
    SaveStore(SaveStore&&) = delete;
    SaveStore& operator=(SaveStore&&) = delete;

    [[nodiscard]] bool Initialized() const noexcept { return initialized_; }
    void Initialize();
    void Restart();
    // The store's controller, starting the store first when needed.
    [[nodiscard]] SaveController& Controller();

    void Serialize();
    // Serialize and commit the preference store to disk, when dirty. True when it saved.
    bool SaveIfDirty();
    void Deserialize();

    [[nodiscard]] bool Dirty() const noexcept { return dirty_; }
    // A write happened: dirty, and the debounce starts again.
    void MarkWritten();
    void StopSaveTimer();
    // From any thread: queues a save of a still dirty store for the main thread.
    static void QueueSave();
    [[nodiscard]] bool TimerRunning() const;
    void UseTimerFactory(SaveTimerFactory factory);

    [[nodiscard]] GlobalVariables& Globals() noexcept { return globals_; }

private:
    struct StoredSave {
        std::string text;
        bool decodable = true;  // false: the preference store holds bytes that are not a text value
    };

    void StartCollections();
    void OnTimerElapsed();
    void RunQueuedSave(std::optional<std::uint64_t> generation);
    [[nodiscard]] static std::optional<StoredSave> ReadStoredSave();
    void KeepUnreadableSave(const std::string& text);
    void MakeTimer();

    void OnPauseChanged(bool paused);
    void OnFocusChanged(bool focused);
    void OnQuitting();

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
