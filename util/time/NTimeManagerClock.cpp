// The clock half of NTimeManager: the game's now, its today, the snapshot keys, the offset and the
// configuration.

#include <atomic>
#include <mutex>
#include <optional>
#include <string>

#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/engine/resources/Resources.h"
#include "util/time/LocalDateText.h"
#include "util/time/NTimeManager.h"

namespace Quillmoss::TimeManager {
namespace {

std::atomic<std::int64_t>& OffsetTicks() {
    static std::atomic<std::int64_t> ticks{0};
    return ticks;
}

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
        std::lock_guard lock(mutex_);
        std::string& last = LastReported(key);
        if (last == text) {
            return;
        }
        last = text;
        anyReported_ = true;
        engine::Debug::LogWarning("NTimeManager: the preference \"" + std::string(key) + "\" holds \"" +
                                  text + "\", which is no date; no snapshot is in force.");
    }

    // The key reads well again (or is gone): a bad text written later is reported anew.
    void Forget(std::string_view key) {
        if (!anyReported_.load(std::memory_order_relaxed)) {
            return;
        }
        std::lock_guard lock(mutex_);
        LastReported(key).clear();
        anyReported_ = !lastDateTime_.empty() || !lastRealTime_.empty();
    }

private:
    std::string& LastReported(std::string_view key) {
        return key == NTimeManager::SnapShotDateTimeKey ? lastDateTime_ : lastRealTime_;
    }

    std::mutex mutex_;
    std::atomic<bool> anyReported_{false};
    std::string lastDateTime_;
    std::string lastRealTime_;
};

BadKeyReporter& Reporter() {
    static BadKeyReporter reporter;
    return reporter;
}

enum class KeyState { Absent, Bad, Present };

struct KeyRead {
    KeyState state = KeyState::Absent;
    sys::DateTime date;
};

KeyRead ReadDateKey(std::string_view key) {
    if (!engine::PlayerPrefs::HasKey(key)) {
        Reporter().Forget(key);
        return {};
    }
    const std::string text = engine::PlayerPrefs::GetString(key, "");
    const auto date = TryParseLocalDate(text);
    if (!date) {
        Reporter().Report(key, text);
        return {KeyState::Bad, {}};
    }
    Reporter().Forget(key);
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

engine::Ref<TimeConfiguration>& CachedConfig() {
    static engine::Ref<TimeConfiguration> config;
    return config;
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
    return sys::TimeSpan(OffsetTicks().load(std::memory_order_relaxed));
}

void NTimeManager::OverwriteCurrentTime(sys::TimeSpan overwrittenTime) {
    OffsetTicks().store(overwrittenTime.Ticks(), std::memory_order_relaxed);
}

engine::Ref<TimeConfiguration> NTimeManager::Config() {
    engine::Ref<TimeConfiguration>& config = CachedConfig();
    if (!config) {
        config = engine::Resources::Load<TimeConfiguration>(assetPath);
    }
    return config;
}

int NTimeManager::DayLenght() const {
    const engine::Ref<TimeConfiguration> config = Config();
    return config ? config->dayDuration : 0;
}

}  // namespace Quillmoss::TimeManager
