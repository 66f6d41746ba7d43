#pragma once

namespace engine {

class RectTransform;

// Lays out the UI's layout groups and content size fitters: below each topmost one, the fitters size
// their rectangles from the innermost out, then the groups place their children from the outermost in.
// The engine does it every frame before it draws.
class LayoutRebuilder {
public:
    LayoutRebuilder() = delete;

    static void RebuildAll();
    // The layout below `root` at once, for code that reads positions in the same frame.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace engine
