#include "shell/popups/TrackingPromptReports.h"

#include "platform/engine/app/PerRun.h"

namespace Quillmoss::CentrilizedManager {
namespace {

class UnreportedAnswers final : public TrackingPromptReports {
public:
    void SendEngineAnalitics(std::string_view /*eventName*/) override {}
    void SendEvents(std::string_view /*eventName*/) override {}
};

struct InstalledReports {
    std::shared_ptr<TrackingPromptReports> reports;
};

}  // namespace

void TrackingPromptReports::Install(std::shared_ptr<TrackingPromptReports> reports) {
    engine::PerRun<InstalledReports>().reports = std::move(reports);
}

TrackingPromptReports& TrackingPromptReports::Current() {
    // Stateless, so one serves every run.
    static UnreportedAnswers unreported;
    const InstalledReports* installed = engine::FindPerRun<InstalledReports>();
    return installed != nullptr && installed->reports ? *installed->reports : unreported;
}

}  // namespace Quillmoss::CentrilizedManager
