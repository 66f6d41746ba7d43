#pragma once

#include <string_view>

namespace engine {

// The engine analytics' answer to one send.
enum class AnalyticsResult {
    Ok,
    NotInitialized,
    AnalyticsDisabled,
    TooManyItems,
    SizeLimitReached,
    TooManyRequests,
    InvalidData,
    UnsupportedPlatform,
};

// The member's name ("Ok", "TooManyRequests"), as game code logs it.
[[nodiscard]] std::string_view ToString(AnalyticsResult result) noexcept;

}  // namespace engine
