/*
 * Formats whichever of the three kinds the value holds through one shared conversion.
 */
#include "platform/kits/analytics/AnalyticsParameter.h"

#include "platform/sys/VariantText.h"

namespace kits {

std::string AnalyticsParameter::ValueText() const {
    return sys::ToText(value_);
}

}  // namespace kits
