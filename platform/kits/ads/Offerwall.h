#pragma once

#include <memory>

#include "platform/kits/ads/OfferwallKit.h"

namespace kits {

// The offerwall kit as game code reaches it: the kit installed for the run (a scripted one in tests), else
// a silent kit that never connects, gives no placement and reports nothing.
class Offerwall {
public:
    Offerwall() = delete;

    // Needs a running engine; null goes back to the silent kit.
    static void UseKit(std::shared_ptr<OfferwallKit> kit);
    [[nodiscard]] static std::shared_ptr<OfferwallKit> InstalledKit();
    // Throws std::logic_error when no engine runs.
    [[nodiscard]] static OfferwallKit& Kit();
};

}  // namespace kits
