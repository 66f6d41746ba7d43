#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/analytics/AnalyticsData.h"

namespace Quillmoss::Inventory {

// Where the stores report their purchases: analytics events, the engine's own analytics and the
// attribution service. Those belong to the services layer above this one, which installs its reports into
// the running engine at start-up; until it does, and in every new run until it does again, purchases are
// reported nowhere. Main thread only, as the stores are.
class PurchaseReports {
public:
    // Named texts, in the order they are sent.
    using TextParameters = std::vector<std::pair<std::string, std::string>>;

    virtual ~PurchaseReports() = default;

    // An analytics event whose own parameters are texts.
    virtual void SendEvents(std::string_view eventName, const TextParameters& parameters) = 0;
    // A custom event of the engine's analytics, without data or with named values.
    virtual void SendEngineAnalitics(std::string_view eventName) = 0;
    virtual void SendEngineAnalitics(std::string_view eventName, const engine::AnalyticsData& data) = 0;
    // An attribution event by its token, with partner parameters.
    virtual void TrackAttribution(std::string_view token, const TextParameters& partnerParameters) = 0;

    // For the running engine's run; null goes back to reporting nowhere. Throws std::logic_error when no
    // engine runs.
    static void Install(std::shared_ptr<PurchaseReports> reports);
    // The reports installed in this run, or null while purchases are reported nowhere (no engine included).
    [[nodiscard]] static std::shared_ptr<PurchaseReports> Installed();
    // What the stores report to: the installed reports, or ones that drop everything. Throws
    // std::logic_error when no engine runs.
    [[nodiscard]] static PurchaseReports& Current();

protected:
    PurchaseReports() = default;
    PurchaseReports(const PurchaseReports&) = default;
    PurchaseReports& operator=(const PurchaseReports&) = default;
};

}  // namespace Quillmoss::Inventory
