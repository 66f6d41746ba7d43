#pragma once

#include <memory>

#include "platform/kits/ads/AdMediationKit.h"

namespace kits {

// The ad-mediation kit as game code reaches it: the kit installed for the run (a scripted one in tests, the
// app's local one), else a silent kit that never has an ad and reports nothing.
class AdMediation {
public:
    AdMediation() = delete;

    // Needs a running engine; null goes back to the silent kit.
    static void UseKit(std::shared_ptr<AdMediationKit> kit);
    [[nodiscard]] static std::shared_ptr<AdMediationKit> InstalledKit();
    // Throws std::logic_error when no engine runs.
    [[nodiscard]] static AdMediationKit& Kit();
};

}  // namespace kits
