#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/kits/analytics/Analytics.h"
#include "platform/kits/analytics/AnalyticsKit.h"
#include "platform/kits/analytics/DependencyStatus.h"
#include "platform/kits/analytics/LoggedAnalyticsEvent.h"
#include "platform/kits/analytics/ScopedKitInstallation.h"

namespace kits {

// Installs itself as the analytics kit while it lives and records every call, so tests can assert on what
// was sent; the kit installed before it comes back when it goes. The dependency check answers Available
// at once unless scripted otherwise.
//
//     RecordingAnalyticsKit analytics;
//     FirebaseManager::SendEvents("OnOpenApp");
//     EXPECT_EQ(analytics.Events().at(0).name, "OnOpenApp");
class RecordingAnalyticsKit {
public:
    // When the dependency check answers: inside the call, after that many frames of the main thread, from a
    // thread of the kit's own, or only when the test calls AnswerHeldChecks.
    enum class Answer { AtOnce, AfterFrames, FromAnotherThread, Held };

    RecordingAnalyticsKit();
    ~RecordingAnalyticsKit();
    RecordingAnalyticsKit(const RecordingAnalyticsKit&) = delete;
    RecordingAnalyticsKit& operator=(const RecordingAnalyticsKit&) = delete;

    void ScriptDependencyCheck(DependencyStatus status, Answer answer = Answer::AtOnce, int frames = 0);
    // Answers every held check with the status now scripted; returns how many there were.
    int AnswerHeldChecks();
    // Waits for the answers sent from the kit's threads.
    void JoinAnswerThreads();

    [[nodiscard]] std::vector<LoggedAnalyticsEvent> Events() const;
    [[nodiscard]] std::size_t Count() const;
    void Clear();
    // Every user property set, in the order of the calls (a name set twice appears twice).
    [[nodiscard]] std::vector<std::pair<std::string, std::string>> UserProperties() const;
    // The user id last set; empty when none was.
    [[nodiscard]] std::string UserId() const;
    // Every call in order, as "Name(arguments)"; events as "LogEvent(name)".
    [[nodiscard]] std::vector<std::string> Calls() const;

private:
    class Recorder;
    std::shared_ptr<Recorder> recorder_;
    ScopedKitInstallation<Analytics, AnalyticsKit> installation_;
};

}  // namespace kits
