/*
 * Loads the main scene with a local ad kit and requests one video through the ads service the
 * locator holds. The kit's reward of 50 Coins must come back under the placement that was asked
 * for.
 */
#include <optional>

#include <gtest/gtest.h>

#include "content/prefabs/scenes/Scenes.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/kits/ads/AdMediation.h"
#include "platform/kits/ads/LocalAdMediationKit.h"
#include "services/ads/ToolAdsManager.h"
#include "shell/locator/Zeni.h"
#include "tests/support/EngineHarness.h"

namespace {

TEST(AdsServiceTest, TheMainScenesLocatorHoldsTheAdsThatAnswerAVideoRequest) {
    EngineHarness harness;
    kits::AdMediation::UseKit(kits::MakeLocalAdMediationKit(50, "Coins"));
    content::RegisterScenes(harness.Engine().GetSceneRegistry());
    engine::SceneManager::LoadScene(content::kMainScene);
    harness.StepFrames(2);

    Quillmoss::CentrilizedManager::ToolAdsManager* ads = Zeni::Ads();
    ASSERT_NE(ads, nullptr);
    EXPECT_NE(ads->AdsManager(), nullptr);
    EXPECT_NE(ads->_offerwallManager.Get(), nullptr);
    EXPECT_NE(ads->_surveyManager.Get(), nullptr);
    ASSERT_TRUE(ads->IsAdAvaible());

    // Stays empty until the callback runs, which tells a request never answered from a wrong
    // reward. The callback writes to it by reference, so it must outlive the stepped time below.
    std::optional<PlacementReward> answer;
    ads->ShowVideoAd(
        [&answer](const PlacementReward& reward, bool completed) {
            EXPECT_TRUE(completed);
            answer = reward;
        },
        "IAPWindowAd");
    harness.StepSeconds(3.5);

    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, PlacementReward("IAPWindowAd", "Coins", 50));
}

}  // namespace
