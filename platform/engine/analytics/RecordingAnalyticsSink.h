#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine/analytics/AnalyticsEvent.h"
#include "platform/engine/analytics/AnalyticsResult.h"

namespace engine {

class AnalyticsSink;

// Installs itself as the running engine's analytics sink while it lives and records every event that
// reaches it, so tests can assert on what was sent; the sink installed before it comes back when it goes.
// Made while an engine runs (else it throws std::logic_error). Each event is
// answered with the result chosen through AnswerWith (Ok at first), recorded whatever the answer.
//
//     RecordingAnalyticsSink analytics;
//     shop.Buy(offer);
//     EXPECT_EQ(analytics.Events().at(0).name, "ItemBrought");
class RecordingAnalyticsSink {
public:
    RecordingAnalyticsSink();
    ~RecordingAnalyticsSink();
    RecordingAnalyticsSink(const RecordingAnalyticsSink&) = delete;
    RecordingAnalyticsSink& operator=(const RecordingAnalyticsSink&) = delete;

    [[nodiscard]] std::vector<AnalyticsEvent> Events() const;
    [[nodiscard]] std::size_t Count() const;
    void Clear();
    void AnswerWith(AnalyticsResult result);

private:
    class Recorder;
    std::shared_ptr<Recorder> recorder_;
    std::shared_ptr<AnalyticsSink> previous_;
};

}  // namespace engine
