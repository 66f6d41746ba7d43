#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

// Debug lines show while developing; scene aids are the editor's helper drawings, which the front end may
// show or hide on their own.
enum class DebugLineKind { Debug, SceneAid };

// One straight segment of the development overlay.
struct DebugLine {
    Vector3 start;
    Vector3 end;
    Color color = Color::white;
    // Seconds of frame time the line stays; 0 shows it for the frame it was drawn in.
    float duration = 0.0f;
    // Hidden behind nearer geometry when set; drawn on top otherwise.
    bool depthTest = true;
    DebugLineKind kind = DebugLineKind::Debug;
};

}  // namespace engine
