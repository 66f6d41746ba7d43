/*
 * Forwards attribution events to the kit in the engine's slot for AttributionKit and drops them
 * when there is none; holding the pointer in a local keeps the kit alive until its call returns.
 */
#include "platform/kits/analytics/Attribution.h"

#include <utility>

#include "platform/engine/app/ServiceSlot.h"

namespace kits {
namespace {

using KitSlot = engine::ServiceSlot<AttributionKit>;

}  // namespace

void Attribution::UseKit(std::shared_ptr<AttributionKit> kit) {
    KitSlot::Use(std::move(kit));
}

std::shared_ptr<AttributionKit> Attribution::InstalledKit() {
    return KitSlot::Installed();
}

void Attribution::TrackEvent(const AttributionEvent& event) {
    if (const auto kit = KitSlot::Installed()) {
        kit->TrackEvent(event);
    }
}

void Attribution::ForgetMe() {
    if (const auto kit = KitSlot::Installed()) {
        kit->ForgetMe();
    }
}

}  // namespace kits
