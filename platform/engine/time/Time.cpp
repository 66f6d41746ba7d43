/*
 * Forwards static time queries and settings to the current engine's FrameClock. Reads go through
 * ReadClock, which supplies a fallback when there is no engine; writes go through WritableClock
 * and are dropped in that case. The clock keeps its sums in double, so narrowing to float rounds
 * only the returned value and the error does not build up.
 */
#include "platform/engine/time/Time.h"

#include "platform/engine/app/Engine.h"

namespace engine {
namespace {

// The fallback's type is taken from what the reader returns, so both branches agree and the
// caller's literal converts to it.
template <class Read>
auto ReadClock(Read read, decltype(read(std::declval<const FrameClock&>())) fallback) {
    const Engine* engine = Engine::TryCurrent();
    return engine ? read(engine->GetClock()) : fallback;
}

FrameClock* WritableClock() {
    Engine* engine = Engine::TryCurrent();
    return engine ? &engine->GetClock() : nullptr;
}

}  // namespace

float Time::DeltaTime() {
    return ReadClock([](const FrameClock& c) { return static_cast<float>(c.DeltaTime()); }, 0.0f);
}
float Time::UnscaledDeltaTime() {
    return ReadClock([](const FrameClock& c) { return static_cast<float>(c.UnscaledDeltaTime()); }, 0.0f);
}
float Time::ScaledTime() {
    return ReadClock([](const FrameClock& c) { return static_cast<float>(c.ScaledTime()); }, 0.0f);
}
float Time::UnscaledTime() {
    return ReadClock([](const FrameClock& c) { return static_cast<float>(c.UnscaledTime()); }, 0.0f);
}
// A sum of frame deltas, so it stands still within a frame.
float Time::RealtimeSinceStartup() {
    return UnscaledTime();
}
float Time::FixedTime() {
    return ReadClock([](const FrameClock& c) { return static_cast<float>(c.FixedTime()); }, 0.0f);
}
float Time::TimeScale() {
    return ReadClock([](const FrameClock& c) { return static_cast<float>(c.TimeScale()); }, 1.0f);
}
// DeltaTime keeps the current frame's value; the new scale counts from the next BeginFrame. A
// scale the clock refuses leaves the old one.
void Time::SetTimeScale(float scale) {
    if (FrameClock* clock = WritableClock()) {
        clock->SetTimeScale(scale);
    }
}
float Time::FixedDeltaTime() {
    return ReadClock([](const FrameClock& c) { return static_cast<float>(c.FixedDeltaTime()); }, 0.0f);
}
// Widening keeps the float's rounding: 0.02f becomes a step of about 0.01999999955 s.
void Time::SetFixedDeltaTime(float seconds) {
    if (FrameClock* clock = WritableClock()) {
        clock->SetFixedDeltaTime(seconds);
    }
}
float Time::MaximumDeltaTime() {
    return ReadClock([](const FrameClock& c) { return static_cast<float>(c.MaximumDeltaTime()); }, 0.0f);
}
void Time::SetMaximumDeltaTime(float seconds) {
    if (FrameClock* clock = WritableClock()) {
        clock->SetMaximumDeltaTime(seconds);
    }
}
std::int32_t Time::FrameCount() {
    return ReadClock([](const FrameClock& c) { return c.FrameCount(); }, 0);
}
bool Time::InFixedTimeStep() {
    return ReadClock([](const FrameClock& c) { return c.InFixedStep(); }, false);
}

}  // namespace engine
