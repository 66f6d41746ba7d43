/*
 * Renders whichever alternative the variant holds through the shared sys::ToText.
 */
#include "platform/engine/analytics/AnalyticsValue.h"

#include "platform/sys/VariantText.h"

namespace engine {

std::string AnalyticsValue::ToString() const {
    return sys::ToText(value_);
}

}  // namespace engine
