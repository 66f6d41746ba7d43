#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/kits/analytics/KitTask.h"

namespace kits {

// The analytics service's remote configuration: the values used until the service's own arrive.
class RemoteConfigKit {
public:
    using Value = std::variant<std::string, std::int64_t, double, bool>;
    using Defaults = std::vector<std::pair<std::string, Value>>;

    virtual ~RemoteConfigKit() = default;

    virtual KitTask SetDefaultsAsync(const Defaults& defaults) = 0;

protected:
    RemoteConfigKit() = default;
    RemoteConfigKit(const RemoteConfigKit&) = default;
    RemoteConfigKit& operator=(const RemoteConfigKit&) = default;
};

}  // namespace kits
