#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/events/Delegate.h"
#include "platform/sys/DateTime.h"
#include "platform/sys/TimeSpan.h"
#include "util/time/ITimeHandler.h"
#include "util/time/TimeConfiguration.h"
#include "util/time/TimeTask.h"

namespace Quillmoss::TimeManager {

// The game clock and the one way from other threads to the main thread.
//
// The clock (static) is "now" for every timed feature: the device's local time, or, while a QA snapshot is in
// force, the snapshot's moment running on at the device's pace; plus a debug offset. The snapshot is read
// from the preference store on every call, so the QA console's writes take effect at once.
//
// The clock is read on the main thread only (it reads the preference store and the run's state): a read
// from another thread while an engine runs throws std::logic_error. With no engine running it is the
// device's local time, with no snapshot and no offset.
//
// The scene component drains the main-thread queue once per frame and schedules timed tasks, whose timers
// elapse on worker threads and come back through the queue. The tasks belong to the run, not to the
// component: they live until they fire or are revoked, and the run's end stops them.
class NTimeManager final : public engine::Component, public ITimeHandler {
public:
    static constexpr std::string_view SnapShotDateTimeKey = "SnapShotDateTime";
    static constexpr std::string_view SnapShotRealTimeKey = "SnapShotRealTime";
    static constexpr std::string_view assetPath = "TimeConfig/TimeConfig";

    // The game's now (local).
    [[nodiscard]] static sys::DateTime CurrentTime();
    // The game's today at midnight; only whole days of the offset count, so it is not always CurrentTime's
    // date.
    [[nodiscard]] static sys::DateTime Today();
    // The restored snapshot's game time, or the smallest date when none is in force (also, with a warning,
    // when the key holds no date).
    [[nodiscard]] static sys::DateTime SnapShotTime();
    // The device time at which the snapshot was restored, or the device's now when it is not stored (also,
    // with a warning, when the key holds no date).
    [[nodiscard]] static sys::DateTime SnapShotRealTime();

    // The debug offset of this run; zero with no engine running.
    [[nodiscard]] static sys::TimeSpan OverwrittenTime();
    // Zero switches the debug offset off. It lasts for the run and is never stored; throws
    // std::logic_error with no engine running.
    static void OverwriteCurrentTime(sys::TimeSpan overwrittenTime);

    // The authored day configuration, loaded on first use and again whenever it is missing; none with no
    // engine running, or (with a logged error) when the asset is broken.
    [[nodiscard]] static engine::Ref<TimeConfiguration> Config();

    // Queues an action for the main thread, from any thread; an empty action is ignored. The batch of a frame
    // runs after the lock is released, so an action may queue more, which then run in the next frame.
    static void ExecuteInUpdate(engine::Action<> action);

    // Blocks in the game day, 0 while the configuration is missing.
    [[nodiscard]] int DayLenght() const;

    void OnTimeUp(engine::Action<> callback) override;

    // Runs the action at that game time: at once when less than a second is left, otherwise on the main
    // thread in the first frame after the wait. Main thread only.
    void ScheduleNewTask(engine::Action<> action, sys::DateTime dateOfExecution);
    // Revokes the earliest task of an equal action that still waits, if any; later tasks of it still run.
    void RemoveActiveTask(const engine::Action<>& action);

    // Where the timers of the run's later tasks come from; tests shorten the real waits with it.
    void SetTimerFactory(TimeTask::TimerFactory makeTimer);

protected:
    void Update() override;

private:
    void DrainQueue();

    std::vector<engine::Action<>> actionCopiedQueueUpdateFunc_;
};

}  // namespace Quillmoss::TimeManager
