#include "platform/kits/analytics/AnalyticsParameter.h"

namespace kits {

std::string AnalyticsParameter::ValueText() const {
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

}  // namespace kits
