#include "platform/engine/analytics/AnalyticsValue.h"

namespace engine {

std::string AnalyticsValue::ToString() const {
    return std::visit(
        [](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::same_as<T, std::string>) {
                return value;
            } else {
                return sys::ToString(value);
            }
        },
        value_);
}

}  // namespace engine
