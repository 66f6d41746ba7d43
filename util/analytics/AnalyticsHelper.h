#pragma once

#include <string_view>

namespace Tessel_Framework {

// A one-call custom event of the engine's own analytics, for scripts and buttons that only name it.
class AnalyticsHelper {
public:
    AnalyticsHelper() = delete;

    // While the engine analytics is enabled: sends the event without data and logs its name with the
    // engine's answer ("Shop_Open - Ok"). While it is disabled nothing is sent or logged.
    static void CustomEvent(std::string_view customEventName);
};

}  // namespace Tessel_Framework
