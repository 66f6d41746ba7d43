#pragma once

#include <memory>

#include "platform/kits/purchasing/ConfigurationBuilder.h"
#include "platform/kits/purchasing/StoreListener.h"

namespace kits {

// The platform's purchasing service. Starting it answers through the listener, which it keeps.
class PurchasingKit {
public:
    virtual ~PurchasingKit() = default;

    virtual void Initialize(std::shared_ptr<StoreListener> listener,
                            const ConfigurationBuilder& configuration) = 0;

protected:
    PurchasingKit() = default;
    PurchasingKit(const PurchasingKit&) = default;
    PurchasingKit& operator=(const PurchasingKit&) = default;
};

}  // namespace kits
