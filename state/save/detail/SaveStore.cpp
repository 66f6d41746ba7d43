#include "state/save/detail/SaveStore.h"

#include <chrono>
#include <string>
#include <utility>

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
        if (VariableBase* replacement = to.GetVariable(old.IdVariable())) {
            replacement->ChangeVariableEvent = old.ChangeVariableEvent;
        }
    }
}

}  // namespace

SaveStore& SaveStore::Instance() {
    static SaveStore store;
    return store;
}

SaveStore::SaveStore() : timerFactory_(SystemSaveTimers()) {}

void SaveStore::Initialize() {
    if (!initialized_) {
        StartCollections();
    }
}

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
    Deserialize();
}

void SaveStore::Serialize() {
    SaveController& controller = Controller();
    engine::PlayerPrefs::SetString(SaveManager::CollectionPlayerPrefKey,
                                   SaveText::Write(controller.UserValuesCollection()));
    StopSaveTimer();
}

void SaveStore::Deserialize() {
    SaveController& controller = Controller();
    if (!engine::PlayerPrefs::HasKey(SaveManager::CollectionPlayerPrefKey)) {
        controller.ReplaceUserValues({});
        Serialize();
    } else {
        const std::string text = engine::PlayerPrefs::GetString(SaveManager::CollectionPlayerPrefKey);
        auto read = SaveText::Read(text);
        const bool readable = read.Readable();
        const std::size_t kept = read.entries.size();
        controller.ReplaceUserValues(std::move(read.entries));
        if (!readable) {
            engine::Debug::LogError("SaveManager: the save could not be read whole (" + Summary(read.faults) +
                                    "); the store goes on with the " + std::to_string(kept) +
                                    " values it could read");
            KeepUnreadableSave(text);
            // The save now holds what could be read, so the next start does not keep the same text again.
            Serialize();
        }
    }
    SaveManager::OldSave();
}

void SaveStore::KeepUnreadableSave(const std::string& text) {
    std::string key(SaveManager::CorruptSaveKey);
    for (int number = 2; engine::PlayerPrefs::HasKey(key); ++number) {
        key = std::string(SaveManager::CorruptSaveKey) + "." + std::to_string(number);
    }
    engine::PlayerPrefs::SetString(key, text);
    engine::PlayerPrefs::Save();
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
    const std::uint64_t generation = saveGeneration_.load();
    TimeManager::NTimeManager::ExecuteInUpdate([this, generation] { RunQueuedSave(generation); });
}

void SaveStore::RunQueuedSave(std::uint64_t generation) {
    if (generation == saveGeneration_.load() && dirty_) {
        Serialize();
    }
}

bool SaveStore::TimerRunning() const {
    return timer_ && timer_->Running();
}

void SaveStore::UseTimerFactory(SaveTimerFactory factory) {
    timerFactory_ = factory ? std::move(factory) : SystemSaveTimers();
    MakeTimer();
    if (dirty_) {
        timer_->Restart();
    }
}

void SaveStore::MakeTimer() {
    timer_.reset();
    timer_ = timerFactory_(kSaveDelay, [this] { OnTimerElapsed(); });
    if (!timer_) {
        engine::Debug::LogError("SaveManager: the timer factory made no timer; the system timer is used");
        timer_ = SystemSaveTimers()(kSaveDelay, [this] { OnTimerElapsed(); });
    }
}

void SaveStore::Reset() {
    timer_.reset();
    ++saveGeneration_;
    controller_.reset();
    retired_.clear();
    initialized_ = false;
    dirty_ = false;
    globals_.Clear();
    timerFactory_ = SystemSaveTimers();
}

}  // namespace Quillmoss::VoveVuzuruzad::detail
