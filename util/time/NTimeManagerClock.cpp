// The clock half of NTimeManager: the game's now, its today, the snapshot keys, the offset and the
// configuration.

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/engine/app/Engine.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/engine/resources/Resources.h"
#include "util/containers/BrokenAuthoredData.h"
#include "util/time/LocalDateText.h"
#include "util/time/NTimeManager.h"

namespace Quillmoss::TimeManager {
namespace {

// Saturates at the ends of the calendar instead of failing: a snapshot or offset from the QA console must
// never stop the game.
sys::DateTime AddClamped(sys::DateTime date, sys::TimeSpan span) {
    std::int64_t ticks = 0;
    if (__builtin_add_overflow(date.Ticks(), span.Ticks(), &ticks) || ticks > sys::DateTime::MaxTicks) {
        ticks = span.Ticks() < 0 ? sys::DateTime::MinTicks : sys::DateTime::MaxTicks;
    }
    ticks = std::max(ticks, sys::DateTime::MinTicks);
    return sys::DateTime(ticks, sys::DateTimeKind::Local);
}

// A key that holds no date is reported once while it holds that text, not on every read of the clock.
class BadKeyReporter {
public:
    void Report(std::string_view key, const std::string& text) {
        std::string& last = LastReported(key);
        if (last == text) {
            return;
        }
        last = text;
        engine::Debug::LogWarning("NTimeManager: the preference \"" + std::string(key) + "\" holds \"" +
                                  text + "\", which is no date; no snapshot is in force.");
    }

    // The key reads well again (or is gone): a bad text written later is reported anew.
    void Forget(std::string_view key) { LastReported(key).clear(); }

private:
    std::string& LastReported(std::string_view key) {
        return key == NTimeManager::SnapShotDateTimeKey ? lastDateTime_ : lastRealTime_;
    }

    std::string lastDateTime_;
    std::string lastRealTime_;
};

// The clock's part of the run. Main thread only, like the preference store the clock reads.
struct ClockState {
    sys::TimeSpan overwrittenTime;
    BadKeyReporter reporter;
    engine::Ref<TimeConfiguration> config;
    // The last reason the configuration failed to load, so a broken asset is reported once, not per read.
    std::string configFailure;
};

// The clock of the running engine, or none when no engine runs (the clock is then the device's). A read
// from another thread is a fault of its caller: nothing there may touch the run or the preference store.
ClockState* RunningClock() {
    engine::Engine* engine = engine::Engine::TryCurrent();
    if (engine == nullptr) {
        return nullptr;
    }
    if (!engine::Engine::OnMainThread()) {
        throw std::logic_error("NTimeManager: the game clock is read on the main thread only");
    }
    return &engine->GetRunState().Get<ClockState>();
}

enum class KeyState { Absent, Bad, Present };

struct KeyRead {
    KeyState state = KeyState::Absent;
    sys::DateTime date;
};

KeyRead ReadDateKey(std::string_view key) {
    ClockState* clock = RunningClock();
    if (clock == nullptr) {
        return {};
    }
    if (!engine::PlayerPrefs::HasKey(key)) {
        clock->reporter.Forget(key);
        return {};
    }
    const std::string text = engine::PlayerPrefs::GetString(key, "");
    const auto date = TryParseLocalDate(text);
    if (!date) {
        clock->reporter.Report(key, text);
        return {KeyState::Bad, {}};
    }
    clock->reporter.Forget(key);
    return {KeyState::Present, *date};
}

struct Snapshot {
    sys::DateTime gameTime;
    sys::DateTime restoredAt;
};

// The snapshot in force, if any: both keys must read as dates when present.
std::optional<Snapshot> ActiveSnapshot() {
    const KeyRead gameTime = ReadDateKey(NTimeManager::SnapShotDateTimeKey);
    if (gameTime.state != KeyState::Present || gameTime.date == sys::DateTime::MinValue) {
        return std::nullopt;
    }
    const KeyRead restoredAt = ReadDateKey(NTimeManager::SnapShotRealTimeKey);
    switch (restoredAt.state) {
        case KeyState::Bad:
            return std::nullopt;
        case KeyState::Absent:
            return Snapshot{gameTime.date, sys::DateTime::Now()};
        case KeyState::Present:
            break;
    }
    return Snapshot{gameTime.date, restoredAt.date};
}

sys::TimeSpan WholeDaysOf(sys::TimeSpan span) {
    return sys::TimeSpan(static_cast<std::int64_t>(span.Days()) * sys::TimeSpan::TicksPerDay);
}

// Broken authored data fails the load with an exception; the clock then goes on without a configuration.
engine::Ref<TimeConfiguration> LoadConfig(ClockState& clock) {
    try {
        engine::Ref<TimeConfiguration> loaded =
            engine::Resources::Load<TimeConfiguration>(NTimeManager::assetPath);
        clock.configFailure.clear();
        return loaded;
    } catch (const BrokenAuthoredData& broken) {
        if (clock.configFailure != broken.what()) {
            clock.configFailure = broken.what();
            engine::Debug::LogError("NTimeManager: the day configuration \"" +
                                    std::string(NTimeManager::assetPath) + "\" is broken (" + broken.what() +
                                    "); the clock has no configuration.");
        }
        return {};
    }
}

}  // namespace

sys::DateTime NTimeManager::CurrentTime() {
    const sys::TimeSpan offset = OverwrittenTime();
    const sys::DateTime deviceNow = sys::DateTime::Now();
    const auto snapshot = ActiveSnapshot();
    const sys::DateTime now =
        snapshot ? AddClamped(snapshot->gameTime, deviceNow - snapshot->restoredAt) : deviceNow;
    return offset == sys::TimeSpan::Zero ? now : AddClamped(now, offset);
}

sys::DateTime NTimeManager::Today() {
    const sys::TimeSpan offset = OverwrittenTime();
    const sys::DateTime deviceToday = sys::DateTime::Today();
    const auto snapshot = ActiveSnapshot();
    const sys::DateTime today =
        snapshot ? AddClamped(snapshot->gameTime.Date(), deviceToday - snapshot->restoredAt.Date())
                 : deviceToday;
    return offset == sys::TimeSpan::Zero ? today : AddClamped(today, WholeDaysOf(offset));
}

sys::DateTime NTimeManager::SnapShotTime() {
    const KeyRead read = ReadDateKey(SnapShotDateTimeKey);
    return read.state == KeyState::Present ? read.date : sys::DateTime::MinValue;
}

sys::DateTime NTimeManager::SnapShotRealTime() {
    const KeyRead read = ReadDateKey(SnapShotRealTimeKey);
    return read.state == KeyState::Present ? read.date : sys::DateTime::Now();
}

sys::TimeSpan NTimeManager::OverwrittenTime() {
    const ClockState* clock = RunningClock();
    return clock != nullptr ? clock->overwrittenTime : sys::TimeSpan::Zero;
}

void NTimeManager::OverwriteCurrentTime(sys::TimeSpan overwrittenTime) {
    ClockState* clock = RunningClock();
    if (clock == nullptr) {
        throw std::logic_error("NTimeManager: the debug offset needs a running engine");
    }
    clock->overwrittenTime = overwrittenTime;
}

engine::Ref<TimeConfiguration> NTimeManager::Config() {
    ClockState* clock = RunningClock();
    if (clock == nullptr) {
        return {};
    }
    if (!clock->config) {
        clock->config = LoadConfig(*clock);
    }
    return clock->config;
}

int NTimeManager::DayLenght() const {
    const engine::Ref<TimeConfiguration> config = Config();
    return config ? config->dayDuration : 0;
}

}  // namespace Quillmoss::TimeManager
