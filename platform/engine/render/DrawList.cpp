/*
 * Stores the items in one vector whose order is the drawing order, so a later item covers an
 * earlier one. The references and pointers handed out point into that vector: adding another item
 * may move them, and Clear ends them.
 */
#include "platform/engine/render/DrawList.h"

#include <algorithm>

namespace engine {

void DrawList::Clear(int screenWidth, int screenHeight) {
    width_ = screenWidth;
    height_ = screenHeight;
    items_.clear();
}

DrawItem& DrawList::Add(DrawItem item) {
    return items_.emplace_back(std::move(item));
}

DrawItem& DrawList::AddRect(const Rect& rect, const Color32& color, std::string source) {
    DrawItem item;
    item.source = std::move(source);
    // Corners run lower left, upper left, upper right, lower right; the two triangles share the
    // diagonal from corner 0 to corner 2.
    item.vertices = {{{rect.XMin(), rect.YMin()}, {0, 0}, color},
                     {{rect.XMin(), rect.YMax()}, {0, 1}, color},
                     {{rect.XMax(), rect.YMax()}, {1, 1}, color},
                     {{rect.XMax(), rect.YMin()}, {1, 0}, color}};
    item.indices = {0, 1, 2, 2, 3, 0};
    return Add(std::move(item));
}

const DrawItem* DrawList::Find(std::string_view source) const {
    const auto found = std::find_if(items_.begin(), items_.end(),
                                    [&](const DrawItem& item) { return item.source == source; });
    return found != items_.end() ? &*found : nullptr;
}

std::vector<const DrawItem*> DrawList::FindAll(std::string_view source) const {
    std::vector<const DrawItem*> found;
    for (const DrawItem& item : items_) {
        if (item.source == source) {
            found.push_back(&item);
        }
    }
    return found;
}

std::ptrdiff_t DrawList::IndexOf(std::string_view source) const {
    const DrawItem* item = Find(source);
    // The items lie side by side in memory, so subtracting the first one's address gives the
    // index.
    return item != nullptr ? item - items_.data() : -1;
}

}  // namespace engine
