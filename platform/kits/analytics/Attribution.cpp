#include "platform/kits/analytics/Attribution.h"

#include <utility>

#include "platform/kits/analytics/KitSlot.h"

namespace kits {
namespace {

class SilentAttributionKit final : public AttributionKit {
public:
    void TrackEvent(const AttributionEvent& /*event*/) override {}
};

KitSlot<AttributionKit, SilentAttributionKit>& Slot() {
    static KitSlot<AttributionKit, SilentAttributionKit> slot;
    return slot;
}

}  // namespace

void Attribution::UseKit(std::shared_ptr<AttributionKit> kit) {
    Slot().Use(std::move(kit));
}

std::shared_ptr<AttributionKit> Attribution::InstalledKit() {
    return Slot().Installed();
}

void Attribution::TrackEvent(const AttributionEvent& event) {
    Slot().Current()->TrackEvent(event);
}

}  // namespace kits
