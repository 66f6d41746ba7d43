#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/analytics/AnalyticsData.h"
#include "state/stores/PurchaseReports.h"

// Installs itself as the stores' purchase reports while it lives and records every report in order; the
// reports installed before come back when it goes.
class RecordingPurchaseReports {
public:
    enum class Channel { Analytics, EngineAnalytics, Attribution };

    struct Report {
        Channel channel = Channel::Analytics;
        std::string name;  // the event's name, or the attribution token
        Quillmoss::Inventory::PurchaseReports::TextParameters texts;
        engine::AnalyticsData data;

        friend bool operator==(const Report&, const Report&) = default;
    };

    RecordingPurchaseReports();
    ~RecordingPurchaseReports();
    RecordingPurchaseReports(const RecordingPurchaseReports&) = delete;
    RecordingPurchaseReports& operator=(const RecordingPurchaseReports&) = delete;

    [[nodiscard]] const std::vector<Report>& Reports() const;
    void Clear();

private:
    class Recorder;
    std::shared_ptr<Recorder> recorder_;
    std::shared_ptr<Quillmoss::Inventory::PurchaseReports> previous_;
};

// Readable failures: "Analytics ItemBrought {ItemBrought=Red, Price=10}".
void PrintTo(const RecordingPurchaseReports::Report& report, std::ostream* out);
