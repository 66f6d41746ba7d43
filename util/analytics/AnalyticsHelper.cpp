/*
 * Hands one event name to the engine's analytics and writes the answer only to the log; nothing is
 * returned, so callers cannot react to it.
 */
#include "util/analytics/AnalyticsHelper.h"

#include "platform/engine/analytics/Analytics.h"
#include "platform/engine/log/Debug.h"
#include "platform/sys/Format.h"

namespace Tessel_Framework {

void AnalyticsHelper::CustomEvent(std::string_view customEventName) {
    if (!engine::Analytics::Enabled()) {
        return;
    }
    const engine::AnalyticsResult result = engine::Analytics::CustomEvent(customEventName);
    engine::Debug::Log(sys::Format("{0} - {1}", customEventName, engine::ToString(result)));
}

}  // namespace Tessel_Framework
