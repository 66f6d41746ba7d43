/*
 * Turns the screen's safe rectangle from pixels into anchor fractions and sets them on the
 * object's own layout rectangle.
 */
#include "shell/widgets/SafeArea.h"

#include <fmt/format.h>

#include "platform/engine/log/Debug.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Screen.h"

void SafeArea::Start() {
    ApplySafeArea();
}

void SafeArea::ApplySafeArea() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (rect == nullptr) {
        engine::Debug::LogError(fmt::format("SafeArea on '{}' has no layout rectangle to fit", Name()));
        return;
    }
    const engine::Rect area = engine::Screen::SafeArea();
    const engine::Vector2 screen(static_cast<float>(engine::Screen::Width()),
                                 static_cast<float>(engine::Screen::Height()));
    const engine::Vector2 low = area.Min();
    const engine::Vector2 high = area.Max();
    // Anchors are fractions of the parent, so the parent should span the screen. On a screen 2000
    // high, a safe area from y 100 to 1900 gives 0.05 and 0.95.
    rect->SetAnchorMin({low.x / screen.x, low.y / screen.y});
    rect->SetAnchorMax({high.x / screen.x, high.y / screen.y});
}
