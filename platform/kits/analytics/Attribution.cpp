#include "platform/kits/analytics/Attribution.h"

#include <utility>

#include "platform/engine/threading/ServiceSlot.h"

namespace kits {
namespace {

class SilentAttributionKit final : public AttributionKit {
public:
    void TrackEvent(const AttributionEvent& /*event*/) override {}
};

engine::ServiceSlot<AttributionKit, SilentAttributionKit>& Slot() {
    static engine::ServiceSlot<AttributionKit, SilentAttributionKit> slot;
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
