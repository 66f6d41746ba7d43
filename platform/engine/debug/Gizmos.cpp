/*
 * Turns each aid into a debug line that takes the pen's colour at the moment it is added, so a ray
 * and a line share one path.
 */
#include "platform/engine/debug/Gizmos.h"

#include "platform/engine/app/PerRun.h"
#include "platform/engine/debug/DebugLines.h"

namespace engine {
namespace {

struct AidPen {
    Color color = Color::white;
};

}  // namespace

Color Gizmos::GetColor() {
    const AidPen* pen = FindPerRun<AidPen>();
    return pen != nullptr ? pen->color : Color::white;
}

void Gizmos::SetColor(const Color& color) {
    // PerRun needs a running engine to hold the pen, so without one the colour is dropped.
    if (Engine::TryCurrent() != nullptr) {
        PerRun<AidPen>().color = color;
    }
}

void Gizmos::DrawLine(const Vector3& from, const Vector3& to) {
    DebugLines::Add({from, to, GetColor(), 0.0f, true, DebugLineKind::SceneAid});
}

void Gizmos::DrawRay(const Vector3& from, const Vector3& direction) {
    DrawLine(from, from + direction);
}

}  // namespace engine
