#include "platform/engine/debug/Gizmos.h"

#include <mutex>

#include "platform/engine/debug/DebugLines.h"

namespace engine {
namespace {

struct AidPen {
    std::mutex mutex;
    Color color = Color::white;
};

AidPen& ThePen() {
    static AidPen pen;
    return pen;
}

}  // namespace

Color Gizmos::GetColor() {
    AidPen& pen = ThePen();
    const std::scoped_lock lock(pen.mutex);
    return pen.color;
}

void Gizmos::SetColor(const Color& color) {
    AidPen& pen = ThePen();
    const std::scoped_lock lock(pen.mutex);
    pen.color = color;
}

void Gizmos::DrawLine(const Vector3& from, const Vector3& to) {
    DebugLines::Add({from, to, GetColor(), 0.0f, true, DebugLineKind::SceneAid});
}

void Gizmos::DrawRay(const Vector3& from, const Vector3& direction) {
    DrawLine(from, from + direction);
}

}  // namespace engine
