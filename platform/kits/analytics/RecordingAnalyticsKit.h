#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/kits/analytics/Analytics.h"
#include "platform/kits/analytics/AnalyticsKit.h"
#include "platform/kits/analytics/LoggedAnalyticsEvent.h"
#include "platform/kits/analytics/ScopedKitInstallation.h"

namespace kits {

// Installs itself as the analytics kit while it lives and records every call, so tests can assert on what
// was sent; the kit installed before it comes back when it goes.
//
//     RecordingAnalyticsKit analytics;
//     FirebaseManager::SendEvents("OnOpenApp");
//     EXPECT_EQ(analytics.Events().at(0).name, "OnOpenApp");
class RecordingAnalyticsKit {
public:
    RecordingAnalyticsKit();

    [[nodiscard]] std::vector<LoggedAnalyticsEvent> Events() const;
    [[nodiscard]] std::size_t Count() const;
    void Clear();
    // Every user property set, in the order of the calls (a name set twice appears twice).
    [[nodiscard]] std::vector<std::pair<std::string, std::string>> UserProperties() const;
    // The user id last set; empty when none was.
    [[nodiscard]] std::string UserId() const;

private:
    class Recorder;
    std::shared_ptr<Recorder> recorder_;
    ScopedKitInstallation<Analytics, AnalyticsKit> installation_;
};

}  // namespace kits
