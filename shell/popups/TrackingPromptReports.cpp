#include "shell/popups/TrackingPromptReports.h"

#include "shell/popups/InstalledPerRun.h"

namespace Quillmoss::CentrilizedManager {
namespace {

class UnreportedAnswers final : public TrackingPromptReports {
public:
    void SendEngineAnalitics(std::string_view /*eventName*/) override {}
    void SendEvents(std::string_view /*eventName*/) override {}
};

}  // namespace

void TrackingPromptReports::Install(std::shared_ptr<TrackingPromptReports> reports) {
    InstalledPerRun<TrackingPromptReports>::Install(std::move(reports));
}

TrackingPromptReports& TrackingPromptReports::Current() {
    // Stateless, so one serves every run.
    static UnreportedAnswers unreported;
    TrackingPromptReports* installed = InstalledPerRun<TrackingPromptReports>::Find();
    return installed != nullptr ? *installed : unreported;
}

}  // namespace Quillmoss::CentrilizedManager
