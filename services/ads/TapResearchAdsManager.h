#pragma once

#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/events/Event.h"

// The scene's holder of the paid-survey kit's settings and of its five events. The kit itself is not
// called, so nothing raises the events.
class TapResearchAdsManager final : public engine::Behaviour {
public:
    // The run's survey state, which no operation changes.
    struct Flags {
        bool canShowSurveyWall = false;
        bool isHotSurvey = false;
        bool used = false;
    };

    // The survey kit's API token and placement id (32 lower-case hex digits each), read from the settings
    // in content once per run; empty, with a logged error that shows neither value, when missing or not of
    // that form.
    [[nodiscard]] static const std::string& apiToken();
    [[nodiscard]] static const std::string& placementIdentifier();
    [[nodiscard]] static Flags& RunFlags();

    engine::Event<bool> onSurveyAvailable;
    engine::Event<bool> onHotSurveyAvailable;
    engine::Event<> onSurveylOpen;
    engine::Event<> onSurveyDismiss;
    engine::Event<int> onSurveyReward;

    void ShowSurveyWall() {}
};
