#pragma once

#include "platform/kits/analytics/AttributionEvent.h"

namespace kits {

// The attribution service's kit. It is started by its own scene component; code only tracks events through
// it. Calls may come from any thread.
class AttributionKit {
public:
    virtual ~AttributionKit() = default;

    virtual void TrackEvent(const AttributionEvent& event) = 0;
    // Asks the service to erase what it holds of this device.
    virtual void ForgetMe() = 0;

protected:
    AttributionKit() = default;
    AttributionKit(const AttributionKit&) = default;
    AttributionKit& operator=(const AttributionKit&) = default;
};

}  // namespace kits
