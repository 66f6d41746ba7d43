#pragma once

#include <memory>

#include "platform/kits/purchasing/ConfigurationBuilder.h"
#include "platform/kits/purchasing/PurchasingKit.h"
#include "platform/kits/purchasing/StoreListener.h"

namespace kits {

// The purchasing service as game code reaches it: static, like the service's own kit. Starts go to the kit
// installed in the running engine (a local store on the desktop and in tests).
class Purchasing {
public:
    Purchasing() = delete;

    // Throws std::logic_error when no engine runs.
    static void UseKit(std::shared_ptr<PurchasingKit> kit);
    [[nodiscard]] static std::shared_ptr<PurchasingKit> InstalledKit();

    // With no kit installed the listener hears at once that purchasing is unavailable.
    static void Initialize(std::shared_ptr<StoreListener> listener,
                           const ConfigurationBuilder& configuration);
};

}  // namespace kits
