/*
 * Holds the lines drawn during an engine run in one shared Overlay, each stamped with its frame
 * and expiry time. Add passes a line to the attached sinks and then stores it; Visible drops what
 * has expired and copies out the rest. The overlay's mutex is taken around each use of the lines
 * and sinks.
 */
#include "platform/engine/debug/DebugLines.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>

#include "platform/engine/app/SharedPerRun.h"
#include "platform/engine/debug/detail/DebugLineSink.h"
#include "platform/engine/time/Time.h"

namespace engine {
namespace {

struct StampedLine {
    DebugLine line;
    std::int32_t frame = 0;
    float expiresAt = 0.0f;

    [[nodiscard]] bool ShowsAt(std::int32_t currentFrame, float now) const {
        // The frame test is what shows a line of duration 0, whose expiry equals the time it was
        // added. A line added at 2.0 for 0.5 shows while now is below 2.5.
        return frame == currentFrame || now < expiresAt;
    }
};

struct Overlay {
    std::mutex mutex;
    std::deque<StampedLine> lines;
    std::vector<std::shared_ptr<DebugLineRecorder::Sink>> sinks;

    void DropExpired(std::int32_t currentFrame, float now) {
        // Durations differ, so an expired line can sit anywhere in the list, not just at the
        // front. The order of the rest is kept.
        std::erase_if(lines, [&](const StampedLine& stamped) { return !stamped.ShowsAt(currentFrame, now); });
    }
};

// The running engine's overlay; with no engine running there is nothing to draw on.
Overlay* TheOverlay() {
    return Engine::TryCurrent() != nullptr ? &SharedPerRun<Overlay>() : nullptr;
}

}  // namespace

void DebugLines::DrawLine(const Vector3& start, const Vector3& end, const Color& color, float duration,
                          bool depthTest) {
    Add({start, end, color, duration, depthTest, DebugLineKind::Debug});
}

void DebugLines::DrawRay(const Vector3& start, const Vector3& direction, const Color& color, float duration,
                         bool depthTest) {
    DrawLine(start, start + direction, color, duration, depthTest);
}

void DebugLines::Add(DebugLine line) {
    // Clamped before the sinks are served, so they record 0 for a negative duration too.
    line.duration = std::max(line.duration, 0.0f);
    Overlay* overlay = TheOverlay();
    if (overlay == nullptr) {
        return;
    }
    const std::int32_t frame = Time::FrameCount();
    const float now = Time::UnscaledTime();

    const std::scoped_lock lock(overlay->mutex);
    // Sinks come before the limit below, so lines dropped for space are still recorded.
    for (const auto& sink : overlay->sinks) {
        sink->Record(line);
    }
    // Expired lines go first, and the oldest live ones only if that frees too little. Room for one
    // more is left, so the list never exceeds the limit.
    if (overlay->lines.size() >= kMaximumLines) {
        overlay->DropExpired(frame, now);
        while (overlay->lines.size() >= kMaximumLines) {
            overlay->lines.pop_front();
        }
    }
    overlay->lines.push_back({line, frame, now + line.duration});
}

std::vector<DebugLine> DebugLines::Visible() {
    Overlay* overlay = FindSharedPerRun<Overlay>();
    if (overlay == nullptr) {
        return {};
    }
    const std::int32_t frame = Time::FrameCount();
    const float now = Time::UnscaledTime();

    const std::scoped_lock lock(overlay->mutex);
    overlay->DropExpired(frame, now);
    std::vector<DebugLine> visible;
    visible.reserve(overlay->lines.size());
    for (const StampedLine& stamped : overlay->lines) {
        visible.push_back(stamped.line);
    }
    return visible;
}

void DebugLines::Clear() {
    if (Overlay* overlay = FindSharedPerRun<Overlay>()) {
        const std::scoped_lock lock(overlay->mutex);
        // Only the overlay's lines go; the sinks stay attached and keep what they recorded.
        overlay->lines.clear();
    }
}

namespace detail {

void AttachDebugLineSink(std::shared_ptr<DebugLineRecorder::Sink> sink) {
    Overlay& overlay = SharedPerRun<Overlay>();
    const std::scoped_lock lock(overlay.mutex);
    overlay.sinks.push_back(std::move(sink));
}

void DetachDebugLineSink(const std::shared_ptr<DebugLineRecorder::Sink>& sink) {
    // A recorder may outlive the overlay, in which case there is nothing to detach from.
    if (Overlay* overlay = FindSharedPerRun<Overlay>()) {
        const std::scoped_lock lock(overlay->mutex);
        std::erase(overlay->sinks, sink);
    }
}

}  // namespace detail

}  // namespace engine
