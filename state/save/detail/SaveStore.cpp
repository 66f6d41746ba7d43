/*
 * Keeps the player's variables in a controller built from the catalogue and stores their values as
 * one text under one preference key. Starting the store loads the catalogue, makes the timer and
 * reads that text. A write marks the store dirty and restarts the timer, whose worker queues a
 * save for the main thread; a pause, lost focus or quit saves directly. Both ways go through
 * Serialize, which clears the dirty flag and raises the save generation, so a timer save queued
 * earlier counts as out of date.
 */
#include "state/save/detail/SaveStore.h"

#include <chrono>
#include <string>
#include <utility>

#include "platform/engine/app/Application.h"
#include "platform/engine/app/PerRun.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "state/save/SaveManager.h"
#include "state/save/SaveText.h"
#include "state/save/catalogue/CatalogueLoader.h"
#include "util/time/NTimeManager.h"

namespace Quillmoss::VoveVuzuruzad::detail {
namespace {

constexpr std::chrono::milliseconds kSaveDelay{SaveController::saveVarTimer};
constexpr std::size_t kFaultsShown = 3;

// Joins at most kFaultsShown faults into one log line. Five faults a to e give "a; b; c; and 2
// more", three give "a; b; c", and none gives an empty text.
std::string Summary(const std::vector<std::string>& faults) {
    std::string summary;
    for (std::size_t i = 0; i < faults.size() && i < kFaultsShown; ++i) {
        summary += (i == 0 ? "" : "; ") + faults[i];
    }
    if (faults.size() > kFaultsShown) {
        summary += "; and " + std::to_string(faults.size() - kFaultsShown) + " more";
    }
    return summary;
}

// Does not return null: without a catalogue the store runs on an empty controller, so Controller
// can dereference it unchecked.
std::unique_ptr<SaveController> LoadCatalogue() {
    auto loaded = CatalogueLoader::Load(SaveManager::CatalogueResourcePath);
    if (loaded.controller) {
        return std::move(loaded.controller);
    }
    engine::Debug::LogError(
        "SaveManager: there is no catalogue of variables; every read gives the caller's "
        "default and nothing is stored");
    return std::make_unique<SaveController>();
}

// Subscribers of the replaced definitions follow to the new definitions of the same GUID.
void CarrySubscribers(const SaveController& from, SaveController& to) {
    for (const VariableBase& old : from.Variables()) {
        // A GUID that the new catalogue lacks is skipped, so its subscribers stay with the retired
        // definition.
        if (VariableBase* replacement = to.GetVariable(old.IdVariable())) {
            replacement->ChangeVariableEvent = old.ChangeVariableEvent;
        }
    }
}

}  // namespace

SaveStore& SaveStore::Current() {
    return engine::PerRun<SaveStore>();
}

SaveStore* SaveStore::Find() noexcept {
    return engine::FindPerRun<SaveStore>();
}

SaveStore::SaveStore() : timerFactory_(SystemSaveTimers()) {
    engine::Application::PauseChanged().Subscribe(this, &SaveStore::OnPauseChanged);
    engine::Application::FocusChanged().Subscribe(this, &SaveStore::OnFocusChanged);
    engine::Application::Quitting().Subscribe(this, &SaveStore::OnQuitting);
}

SaveStore::~SaveStore() {
    engine::Application::PauseChanged().Unsubscribe(this, &SaveStore::OnPauseChanged);
    engine::Application::FocusChanged().Unsubscribe(this, &SaveStore::OnFocusChanged);
    engine::Application::Quitting().Unsubscribe(this, &SaveStore::OnQuitting);
    // Waits for a worker that is firing now; its save, queued on the engine, never runs.
    timer_.reset();
}

void SaveStore::Initialize() {
    if (!initialized_) {
        StartCollections();
    }
}

// Unlike Initialize, this reloads even a started store. The values come from the stored text
// again; only the subscribers cross over from the replaced controller.
void SaveStore::Restart() {
    StartCollections();
}

SaveController& SaveStore::Controller() {
    Initialize();
    return *controller_;
}

void SaveStore::StartCollections() {
    auto loaded = LoadCatalogue();
    if (controller_) {
        CarrySubscribers(*controller_, *loaded);
        retired_.push_back(std::move(controller_));
    }
    controller_ = std::move(loaded);
    if (!timer_) {
        MakeTimer();
    }
    // Before the read: the old-layout check looks variables up through the store.
    initialized_ = true;
    // Deserialize fetches the controller through Controller, which would start the store again,
    // without end, if initialized_ were still false.
    Deserialize();
}

// Sets the text without committing it; callers that need it on disk call PlayerPrefs::Save
// afterwards.
void SaveStore::Serialize() {
    SaveController& controller = Controller();
    engine::PlayerPrefs::SetString(SaveManager::CollectionPlayerPrefKey,
                                   SaveText::Write(controller.UserValuesCollection()));
    StopSaveTimer();
}

bool SaveStore::SaveIfDirty() {
    Initialize();
    if (!dirty_) {
        return false;
    }
    Serialize();
    engine::PlayerPrefs::Save();
    return true;
}

void SaveStore::Deserialize() {
    SaveController& controller = Controller();
    const std::optional<StoredSave> stored = ReadStoredSave();
    if (!stored) {
        // With no save at all the values start empty and are written at once, so the key exists
        // from here on.
        controller.ReplaceUserValues({});
        Serialize();
    } else {
        auto read = SaveText::Read(stored->text);
        const bool readable = stored->decodable && read.Readable();
        // Counted before the move below, after which the size of read.entries cannot be relied on.
        const std::size_t kept = read.entries.size();
        controller.ReplaceUserValues(std::move(read.entries));
        if (!readable) {
            const std::string fault = stored->decodable
                                          ? "the save could not be read whole (" + Summary(read.faults) + ")"
                                          : "the save is not stored as text";
            engine::Debug::LogError("SaveManager: " + fault + "; the store goes on with the " +
                                    std::to_string(kept) + " values it could read");
            KeepUnreadableSave(stored->text);
            // The save now holds what could be read, so the next start does not keep the same text again.
            // One commit takes both: the copy is never lost and the damaged save never stays alone.
            Serialize();
            engine::PlayerPrefs::Save();
        }
    }
    SaveManager::OldSave();
}

// Returns nothing only when the key holds neither text nor undecodable bytes. The difference
// matters: Deserialize answers nothing by writing an empty save, but keeps a copy of undecodable
// bytes before it writes.
std::optional<SaveStore::StoredSave> SaveStore::ReadStoredSave() {
    constexpr std::string_view key = SaveManager::CollectionPlayerPrefKey;
    if (engine::PlayerPrefs::HasKey(key)) {
        return StoredSave{engine::PlayerPrefs::GetString(key), true};
    }
    // A value the preference store cannot read is still the player's save: never "no save".
    if (auto bytes = engine::PlayerPrefs::Store()->UndecodableValue(key)) {
        return StoredSave{std::move(*bytes), false};
    }
    return std::nullopt;
}

void SaveStore::KeepUnreadableSave(const std::string& text) {
    std::string key(SaveManager::CorruptSaveKey);
    // Looks for the first free key, so earlier copies are not overwritten. With the plain key and
    // ".2" taken, the loop tries both and stops at ".3".
    for (int number = 2; engine::PlayerPrefs::HasKey(key); ++number) {
        key = std::string(SaveManager::CorruptSaveKey) + "." + std::to_string(number);
    }
    engine::PlayerPrefs::SetString(key, text);
    engine::Debug::LogError("SaveManager: the unreadable save text is kept under the preference key \"" +
                            key + "\"");
}

void SaveStore::MarkWritten() {
    dirty_ = true;
    if (!timer_) {
        MakeTimer();
    }
    timer_->Restart();
}

void SaveStore::StopSaveTimer() {
    dirty_ = false;
    ++saveGeneration_;
    if (timer_) {
        timer_->Stop();
    }
}

void SaveStore::OnTimerElapsed() {
    // Read as the timer fires, not when the queued call runs, so a save made in between shows as a
    // changed number.
    const std::uint64_t generation = saveGeneration_.load();
    // The store is found again on the main thread rather than captured: the queue never holds its address.
    TimeManager::NTimeManager::ExecuteInUpdate([generation] {
        if (SaveStore* store = Find()) {
            store->RunQueuedSave(generation);
        }
    });
}

void SaveStore::QueueSave() {
    if (engine::Engine::TryCurrent() == nullptr) {
        return;
    }
    TimeManager::NTimeManager::ExecuteInUpdate([] {
        if (SaveStore* store = Find()) {
            store->RunQueuedSave(std::nullopt);
        }
    });
}

// The debounced save reaches the disk in one transaction, so a write acknowledged by it survives a kill.
void SaveStore::RunQueuedSave(std::optional<std::uint64_t> generation) {
    // The dirty flag alone would not do for a timer's save. Queued at generation 4, it finds 5
    // after another save and leaves, even if a later write has made the store dirty again; that
    // write has its own countdown. A save from QueueSave carries no generation and needs only the
    // flag.
    if ((!generation || *generation == saveGeneration_.load()) && dirty_) {
        Serialize();
        engine::PlayerPrefs::Save();
    }
}

bool SaveStore::TimerRunning() const {
    return timer_ && timer_->Running();
}

void SaveStore::UseTimerFactory(SaveTimerFactory factory) {
    timerFactory_ = factory ? std::move(factory) : SystemSaveTimers();
    MakeTimer();
    // The countdown went with the old timer, so a pending write gets a full new one here.
    if (dirty_) {
        timer_->Restart();
    }
}

void SaveStore::MakeTimer() {
    // Ends the old timer, waiting for its handler, before the new one is made, so the two never
    // overlap.
    timer_.reset();
    timer_ = timerFactory_(kSaveDelay, [this] { OnTimerElapsed(); });
    if (!timer_) {
        engine::Debug::LogError("SaveManager: the timer factory made no timer; the system timer is used");
        timer_ = SystemSaveTimers()(kSaveDelay, [this] { OnTimerElapsed(); });
    }
}

void SaveStore::OnPauseChanged(bool paused) {
    if (paused) {
        SaveIfDirty();
    }
}

void SaveStore::OnFocusChanged(bool focused) {
    // When a pause has just saved the store, the loss of focus finds it clean and writes nothing.
    if (!focused) {
        SaveIfDirty();
    }
}

void SaveStore::OnQuitting() {
    SaveIfDirty();
}

}  // namespace Quillmoss::VoveVuzuruzad::detail
