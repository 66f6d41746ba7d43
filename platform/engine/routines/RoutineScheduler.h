#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/routines/Routine.h"
#include "platform/engine/routines/RoutineHandle.h"
#include "platform/engine/routines/RoutineState.h"
#include "platform/engine/routines/WaitQueue.h"

namespace engine {

class Component;
class FrameClock;

// Runs the routines of every behaviour: starts them, resumes them when their waits are over and
// frees their frames when they end or are stopped. Owned by the engine; main thread only.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const FrameClock& clock);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait. An owner whose object is inactive cannot start
    // routines: that is logged and the routine is dropped (the handle is empty).
    RoutineHandle Start(Component& owner, Routine routine);
    // Only the owner that started a routine stops it. A routine that stops itself ends at its next wait.
    void Stop(const Component& owner, RoutineHandle handle);
    void StopAll(const Component& owner);
    [[nodiscard]] bool IsRunning(RoutineHandle handle) const;
    [[nodiscard]] std::size_t RunningCount() const noexcept { return states_.size() - freeSlots_.size(); }

    // The frame's resume points.
    void ResumeAfterFixedStep();
    void ResumeAfterUpdate();
    void ResumeAtEndOfFrame();

    // Called by the waits of a running routine.
    void WaitForScaledTime(RoutineState& routine, double seconds);
    void WaitForRealTime(RoutineState& routine, double seconds);
    void WaitForNextFrame(RoutineState& routine);
    void WaitForCondition(RoutineState& routine, const std::function<bool()>& condition);
    void WaitForFixedStep(RoutineState& routine);
    void WaitForEndOfFrame(RoutineState& routine);
    // False (and no wait) when the awaited routine is not running.
    [[nodiscard]] bool WaitForRoutine(RoutineState& routine, RoutineHandle awaited);

private:
    enum class FrameWaitKind : std::uint8_t { NextFrame, ScaledTime, RealTime, Condition };
    struct FrameWait {
        RoutineTicket routine;
        FrameWaitKind kind = FrameWaitKind::NextFrame;
        std::int32_t beganInFrame = 0;
        double due = 0.0;
        const std::function<bool()>* condition = nullptr;
    };
    enum class Verdict { KeepWaiting, Resume, Fail };

    RoutineState& AcquireSlot();
    RoutineState* Find(RoutineHandle handle) const;
    RoutineState* Find(RoutineTicket ticket) const;
    RoutineTicket NewTicket(RoutineState& routine);
    void AddFrameWait(RoutineState& routine, FrameWaitKind kind, double due,
                      const std::function<bool()>* condition);
    [[nodiscard]] bool ClearlyNotDue(const FrameWait& wait) const noexcept;
    Verdict Judge(const FrameWait& wait, const RoutineState& routine) const;
    bool ServeStepWait(const RoutineTicket& wait);
    void Resume(RoutineState& routine);
    void Stop(RoutineState& routine);
    void Finish(RoutineState& routine);
    void ResumeReady();

    const FrameClock& clock_;
    std::vector<std::unique_ptr<RoutineState>> states_;
    std::vector<std::uint32_t> freeSlots_;
    std::uint64_t lastId_ = 0;
    std::uint64_t lastTicket_ = 0;
    WaitQueue<FrameWait> frameWaits_;
    WaitQueue<RoutineTicket> fixedStepWaits_;
    WaitQueue<RoutineTicket> endOfFrameWaits_;
    // Set when a routine ends: its wait may be left in a queue, so the next service looks at every wait.
    bool waitsMayBeStale_ = false;
    // Routines whose awaited routine ended; resumed at the next resume point.
    std::vector<RoutineTicket> ready_;
    std::vector<RoutineTicket> readyBatch_;
};

}  // namespace engine
