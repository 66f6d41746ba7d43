#pragma once

#include <memory>

#include "platform/kits/analytics/AttributionEvent.h"
#include "platform/kits/analytics/AttributionKit.h"

namespace kits {

// The attribution kit as game code reaches it: static, like the service's own kit. Events go to the kit
// installed in the running engine at start-up (a recording one in tests); until one is installed, and with
// no engine running, they go nowhere. Thread-safe while the engine lives.
class Attribution {
public:
    Attribution() = delete;

    // Throws std::logic_error when no engine runs.
    static void UseKit(std::shared_ptr<AttributionKit> kit);
    // The kit installed through UseKit, or null while events go nowhere.
    [[nodiscard]] static std::shared_ptr<AttributionKit> InstalledKit();

    static void TrackEvent(const AttributionEvent& event);
    static void ForgetMe();
};

}  // namespace kits
