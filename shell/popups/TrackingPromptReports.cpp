#include "shell/popups/TrackingPromptReports.h"

#include "shell/popups/InstalledPerRun.h"

namespace Quillmoss::CentrilizedManager {

void TrackingPromptReports::Install(std::shared_ptr<TrackingPromptReports> reports) {
    InstalledPerRun<TrackingPromptReports>::Install(std::move(reports));
}

void TrackingPromptReports::ReportAnswer(std::string_view eventName) {
    if (TrackingPromptReports* reports = InstalledPerRun<TrackingPromptReports>::Find()) {
        reports->SendEngineAnalitics(eventName);
        reports->SendEvents(eventName);
    }
}

}  // namespace Quillmoss::CentrilizedManager
