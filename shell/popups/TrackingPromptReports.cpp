/*
 * Keeps the run's reports object in the engine's run service and passes answers on to it.
 */
#include "shell/popups/TrackingPromptReports.h"

#include "platform/engine/app/RunService.h"

namespace Quillmoss::CentrilizedManager {

void TrackingPromptReports::Install(std::shared_ptr<TrackingPromptReports> reports) {
    engine::RunService<TrackingPromptReports>::Install(std::move(reports));
}

void TrackingPromptReports::ReportAnswer(std::string_view eventName) {
    // The shared pointer lives for the whole block, so both calls reach the same object.
    if (const std::shared_ptr<TrackingPromptReports> reports =
            engine::RunService<TrackingPromptReports>::Installed()) {
        reports->SendEngineAnalitics(eventName);
        reports->SendEvents(eventName);
    }
}

}  // namespace Quillmoss::CentrilizedManager
