#pragma once

#include <vector>

#include "platform/engine/debug/DebugLine.h"

namespace engine {

// The development overlay's list of lines, one per run. Game code draws into it from anywhere; the front
// end shows Visible() each frame. A line stays for its duration in unscaled frame time (so a frozen time
// scale does not pin it on screen), and always through the frame it was drawn in, which is all a duration
// of 0 gets. With no engine running there is no overlay: lines go nowhere and none are visible.
// Thread-safe while the engine lives.
class DebugLines {
public:
    DebugLines() = delete;

    static void DrawLine(const Vector3& start, const Vector3& end, const Color& color = Color::white,
                         float duration = 0.0f, bool depthTest = true);
    // A line from `start` to `start + direction`.
    static void DrawRay(const Vector3& start, const Vector3& direction, const Color& color = Color::white,
                        float duration = 0.0f, bool depthTest = true);
    // Any kind of line, stamped with the current frame; a negative duration counts as 0.
    static void Add(DebugLine line);

    // The lines to show now, oldest first; lines whose time is over are dropped on the way.
    [[nodiscard]] static std::vector<DebugLine> Visible();
    static void Clear();

    // While no frame runs nothing expires: past this many lines the oldest give way, and a forgotten
    // overlay cannot grow without end.
    static constexpr std::size_t kMaximumLines = 65536;
};

}  // namespace engine
