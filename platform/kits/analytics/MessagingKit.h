#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/kits/analytics/KitTask.h"

namespace kits {

// A push message as the messaging service hands it over.
struct PushMessage {
    struct Notification {
        std::string title;
        std::string body;
        std::optional<std::string> androidChannelId;
    };
    std::optional<Notification> notification;
    std::string from;
    std::vector<std::pair<std::string, std::string>> data;
};

// The analytics service's push messaging. Handlers are called on a thread of the kit's choosing.
class MessagingKit {
public:
    using MessageHandler = std::function<void(const PushMessage&)>;
    using TokenHandler = std::function<void(const std::string&)>;

    virtual ~MessagingKit() = default;

    // An empty handler removes the one set.
    virtual void SetMessageReceived(MessageHandler handler) = 0;
    virtual void SetTokenReceived(TokenHandler handler) = 0;
    virtual KitTask SubscribeAsync(std::string_view topic) = 0;
    virtual KitTask UnsubscribeAsync(std::string_view topic) = 0;
    virtual KitTask RequestPermissionAsync() = 0;
    // Whether the push token is registered when the kit starts.
    [[nodiscard]] virtual bool TokenRegistrationOnInitEnabled() const = 0;
    virtual void SetTokenRegistrationOnInitEnabled(bool enabled) = 0;

protected:
    MessagingKit() = default;
    MessagingKit(const MessagingKit&) = default;
    MessagingKit& operator=(const MessagingKit&) = default;
};

}  // namespace kits
