/*
 * Loads the survey settings once per run, checks both values and hands out references to them and
 * to the run's flags. The accessors share one SurveyRunState held by engine::PerRun, whose
 * constructor does the loading and checking.
 */
#include "services/ads/TapResearchAdsManager.h"

#include <algorithm>
#include <string_view>

#include "platform/engine/app/PerRun.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/resources/Resources.h"
#include "services/ads/SurveyWallSettings.h"

namespace {

constexpr std::size_t kIdentifierDigits = 32;

// The length is tested first, which also rejects an empty string; all_of alone would accept it.
// Upper-case hex digits and dashes fail.
bool IsLowerHexIdentifier(std::string_view text) {
    return text.size() == kIdentifierDigits && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// Only the setting's name is logged: its value is a secret.
std::string Checked(const std::string& value, std::string_view settingName) {
    if (IsLowerHexIdentifier(value)) {
        return value;
    }
    engine::Debug::LogError("TapResearchAdsManager: the survey setting \"" + std::string(settingName) +
                            "\" is not 32 lower-case hex digits; the survey wall has none");
    return {};
}

struct SurveyRunState {
    // Without settings both strings stay empty and the flags keep their defaults, so the accessors
    // still have something to refer to.
    SurveyRunState() {
        const auto settings = engine::Resources::Load<SurveyWallSettings>(SurveyWallSettings::ResourcePath);
        if (!settings) {
            engine::Debug::LogError("TapResearchAdsManager: no survey settings at \"" +
                                    std::string(SurveyWallSettings::ResourcePath) + "\"");
            return;
        }
        // The values are checked separately, so a malformed one is emptied without losing the
        // other.
        apiToken = Checked(settings->apiToken, "apiToken");
        placementIdentifier = Checked(settings->placementIdentifier, "placementIdentifier");
    }

    std::string apiToken;
    std::string placementIdentifier;
    TapResearchAdsManager::Flags flags;
};

}  // namespace

const std::string& TapResearchAdsManager::apiToken() {
    return engine::PerRun<SurveyRunState>().apiToken;
}

const std::string& TapResearchAdsManager::placementIdentifier() {
    return engine::PerRun<SurveyRunState>().placementIdentifier;
}

// The reference is mutable and shared: a change made through it is seen by every later caller in
// the run.
TapResearchAdsManager::Flags& TapResearchAdsManager::RunFlags() {
    return engine::PerRun<SurveyRunState>().flags;
}
