/*
 * Reads the reward for local videos from content and installs an ad kit that pays it. Missing
 * settings do not stop the run: the error is logged and the defaults are used.
 */
#include "app/game/LocalAdKit.h"

#include <string>
#include <string_view>

#include "platform/engine/json/JsonMapping.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/resources/ScriptableObject.h"
#include "platform/kits/ads/AdMediation.h"
#include "platform/kits/ads/LocalAdMediationKit.h"

namespace app {
namespace {

// What the desktop's rewarded video gives, so the game's video rewards can be played through off a phone.
class LocalAdSettings final : public engine::ScriptableObject {
public:
    static constexpr std::string_view ResourcePath = "Settings/LocalAds";

    // These defaults are the fallback reward. The error text below spells them out as "1 Coins",
    // so the two have to change together.
    std::string rewardName = "Coins";
    int rewardAmount = 1;

    // The fields are listed by name for the JSON mapping, so a new setting has to be added here as
    // well.
    ENGINE_JSON_FIELDS(LocalAdSettings, rewardName, rewardAmount)
};

}  // namespace

void InstallLocalAdKit() {
    LocalAdSettings settings;
    if (const auto authored = engine::Resources::Load<LocalAdSettings>(LocalAdSettings::ResourcePath)) {
        settings.rewardName = authored->rewardName;
        settings.rewardAmount = authored->rewardAmount;
    } else {
        engine::Debug::LogError("railwick: no \"" + std::string(LocalAdSettings::ResourcePath) +
                                "\"; the local videos reward 1 Coins");
    }
    kits::AdMediation::UseKit(kits::MakeLocalAdMediationKit(settings.rewardAmount, settings.rewardName));
}

}  // namespace app
