#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

// The editor's scene aids: lines in the current aid colour, shown for one frame, marked as aids in the
// overlay so the front end can show or hide them apart from debug lines. Main thread, like the editor's
// aid drawing it stands in for. The pen belongs to the run; with no engine running it reads white and
// keeps no colour.
class Gizmos {
public:
    Gizmos() = delete;

    // White at the start of each run until someone sets it; drawing code sets its own and puts the
    // caller's back.
    [[nodiscard]] static Color GetColor();
    static void SetColor(const Color& color);

    static void DrawLine(const Vector3& from, const Vector3& to);
    static void DrawRay(const Vector3& from, const Vector3& direction);
};

}  // namespace engine
