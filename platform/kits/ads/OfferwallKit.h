#pragma once

#include <optional>
#include <string_view>

#include "platform/kits/ads/OfferwallListener.h"
#include "platform/kits/ads/OfferwallTypes.h"

namespace kits {

// The offerwall service's kit: the player completes offers inside a placement's content and earns the
// game's virtual currency, whose balance the service keeps. It reports to one listener on the main thread.
// Main thread only.
class OfferwallKit {
public:
    virtual ~OfferwallKit() = default;

    // Null: nobody listens, and callbacks go nowhere.
    virtual void SetListener(OfferwallListener* listener) = 0;
    [[nodiscard]] virtual OfferwallListener* Listener() const = 0;

    [[nodiscard]] virtual bool IsConnected() const = 0;
    // Answered by OnConnectSuccess.
    virtual void Connect() = 0;
    // None when the service cannot give one (not connected).
    [[nodiscard]] virtual std::optional<OfferwallPlacement> CreatePlacement(std::string_view name) = 0;
    virtual void RequestContent(const OfferwallPlacement& placement) = 0;
    [[nodiscard]] virtual bool IsContentAvailable(const OfferwallPlacement& placement) const = 0;
    virtual void ShowContent(const OfferwallPlacement& placement) = 0;
    virtual void CompleteActionRequest(const OfferwallActionRequest& request) = 0;
    virtual void GetCurrencyBalance() = 0;

protected:
    OfferwallKit() = default;
    OfferwallKit(const OfferwallKit&) = default;
    OfferwallKit& operator=(const OfferwallKit&) = default;
};

}  // namespace kits
