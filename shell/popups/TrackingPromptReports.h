#pragma once

#include <memory>
#include <string_view>

namespace Quillmoss::CentrilizedManager {

// Where the tracking prompt reports its answer: analytics, a layer above this one, which installs its
// reports into the running engine at start-up. Until it does, and in every new run until it does again,
// the answers are reported nowhere. Main thread only.
class TrackingPromptReports {
public:
    virtual ~TrackingPromptReports() = default;

    // A custom event of the engine's analytics without data.
    virtual void SendEngineAnalitics(std::string_view eventName) = 0;
    // An analytics event without parameters.
    virtual void SendEvents(std::string_view eventName) = 0;

    // For the running engine's run; null goes back to reporting nowhere. Throws std::logic_error when no
    // engine runs.
    static void Install(std::shared_ptr<TrackingPromptReports> reports);
    // Reports an answer to the installed reports, both ways; nowhere when none are installed or no engine
    // runs.
    static void ReportAnswer(std::string_view eventName);

protected:
    TrackingPromptReports() = default;
    TrackingPromptReports(const TrackingPromptReports&) = default;
    TrackingPromptReports& operator=(const TrackingPromptReports&) = default;
};

}  // namespace Quillmoss::CentrilizedManager
