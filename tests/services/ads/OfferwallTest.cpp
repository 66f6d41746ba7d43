/*
 * These tests play offerwall callbacks into the holder and follow them through the facade to the
 * saved coins, the journal and the calls made back to the kit. The facade offers a credit together
 * with a grant callback, and the listener decides which variable receives it. Further tests cover
 * the holder's connection, the wrapper's separate offerwall event, and the survey holder. Played
 * callbacks arrive when the harness steps, so a step comes before the check.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "state/keys/KeysFile.h"
#include "state/save/DeclaredVariables.h"
#include "state/save/SaveManager.h"
#include "state/save/VariableBase.h"
#include "tests/services/ads/AdsScene.h"

namespace {

using Quillmoss::CentrilizedManager::ToolAdsManager;
using Quillmoss::VoveVuzuruzad::SaveManager;
using Quillmoss::VoveVuzuruzad::VariableBase;
namespace DeclaredVariables = Quillmoss::VoveVuzuruzad::DeclaredVariables;
using Wall = kits::ScriptedOfferwallKit;
using Listener = kits::OfferwallListener;

const kits::OfferwallPlacement kUnit{"offerwall_unit"};

// Makes a kit callback that reports this amount as earned; nothing happens until it is played and
// a frame is stepped.
Wall::Callback Earned(int amount) {
    return [amount](Listener& listener) { listener.OnEarnedCurrency("Coins", amount); };
}

int Coins() {
    return SaveManager::GetPersistentVariable<int>(DeclaredVariables::Coins.collection,
                                                   DeclaredVariables::Coins.name, 0);
}

class OfferwallTest : public ::testing::Test {
protected:
    // The frame lets the holder's start run, and clearing the calls afterwards leaves each test
    // with only those it causes itself.
    void SetUp() override {
        scene.Build();
        scene.harness.StepFrames(1);
        scene.offerwallKit->ClearCalls();
    }

    // A listener that books every offered credit onto the coins.
    void GrantOntoCoins() {
        scene.facade->onOfferwallCreditAvaible +=
            [this](const ToolAdsManager::GrantCallback& grant, int amount) {
                // Counted before the lookup, so an offer is seen even if the variable is missing.
                // ASSERT_NE then leaves just this lambda, and the missing variable is never
                // dereferenced.
                ++offers;
                VariableBase* coins = SaveManager::GetPersistentVariableBase(
                    DeclaredVariables::Coins.collection, DeclaredVariables::Coins.name);
                ASSERT_NE(coins, nullptr);
                grant(*coins, amount);
            };
    }

    // One frame delivers a callback with no wait, so its effects can be checked as soon as this
    // returns.
    void Step(Wall::Callback callback) {
        scene.offerwallKit->Play({0, std::move(callback)});
        scene.harness.StepFrames(1);
    }

    AdsScene scene;
    int offers = 0;
};

TEST_F(OfferwallTest, EarnedCurrencyIsBookedOnceWithAttributionFirst) {
    // A known balance makes the sum exact: 100 and one credit of 5 give 105, while a credit booked
    // twice would give 110.
    SaveManager::SetPersistentVariable<int>(DeclaredVariables::Coins.collection,
                                            DeclaredVariables::Coins.name, 100);
    GrantOntoCoins();
    // The locator initialises the facade again: the credit is still offered once.
    scene.facade->Init();

    Step(Earned(5));

    EXPECT_EQ(offers, 1);
    EXPECT_EQ(Coins(), 105);
    EXPECT_EQ(
        scene.journal.Lines(),
        (std::vector<std::string>{"attribution:" + std::string(AdjustKeys::KeysFile::Offerwall_AD_Android) +
                                      "(Placement=\"Offerwall\", RewardAmount=\"5\")",
                                  "analytics:Ad_Offerwall(RewardAmount=5)"}));
}

// The credit of 5 comes before anyone listens and is dropped, not kept: the listener added
// afterwards is never offered it. Amounts of 0 and -3 are not offered even with a listener.
TEST_F(OfferwallTest, NothingIsOfferedForNoCurrencyOrWithoutAListener) {
    const int before = Coins();
    Step(Earned(5));
    GrantOntoCoins();
    Step(Earned(0));
    Step(Earned(-3));
    // Goes past the event straight to the booking, which has to refuse a negative amount by
    // itself: no coins change and nothing is reported.
    scene.facade->Paid(*SaveManager::GetPersistentVariableBase(DeclaredVariables::Coins.collection,
                                                               DeclaredVariables::Coins.name),
                       -3);

    EXPECT_EQ(offers, 0);
    EXPECT_EQ(Coins(), before);
    EXPECT_TRUE(scene.journal.Lines().empty());
}

// The first show creates the placement and requests its content; the second adds just another
// request. The log checks look for both messages but not for their order.
TEST_F(OfferwallTest, ThePlacementIsMadeOnceAndReused) {
    engine::LogCapture log;
    scene.facade->ShowOfferwall();
    scene.facade->ShowOfferwall();

    EXPECT_EQ(scene.offerwallKit->Calls(),
              (std::vector<std::string>{"CreatePlacement(offerwall_unit)", "RequestContent(offerwall_unit)",
                                        "RequestContent(offerwall_unit)"}));
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "OPEN OFFERWALL 2"));
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "OPEN OFFERWALL 1"));
}

TEST_F(OfferwallTest, NoPlacementFromTheKitOnlyLogs) {
    engine::LogCapture log;
    scene.offerwallKit->SetPlacementsAvailable(false);
    scene.facade->ShowOfferwall();

    EXPECT_EQ(scene.offerwallKit->Calls(), (std::vector<std::string>{"CreatePlacement(offerwall_unit)"}));
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "CANT CONNECT TO OFFERWALL"));
    // A failed creation leaves the optional empty, so it never holds a placement the kit did not
    // give.
    EXPECT_FALSE(scene.offerwall->offerwallPlacement.has_value());
}

// Three successes and one show: the first has no content, the second has content but belongs to
// another unit, and only the third meets both conditions.
TEST_F(OfferwallTest, ContentIsShownOnlyForTheOfferwallUnitWithContent) {
    Step([](Listener& listener) { listener.OnPlacementRequestSuccess(kUnit); });
    scene.offerwallKit->SetContentAvailable(true);
    Step([](Listener& listener) { listener.OnPlacementRequestSuccess({"other_unit"}); });
    Step([](Listener& listener) { listener.OnPlacementRequestSuccess(kUnit); });

    EXPECT_EQ(scene.offerwallKit->Calls(), (std::vector<std::string>{"ShowContent(offerwall_unit)"}));
}

// Purchase and reward requests are both completed in the step that delivers them, each by the
// first field of its request.
TEST_F(OfferwallTest, ActionRequestsAreCompletedAtOnce) {
    Step([](Listener& listener) { listener.OnPurchaseRequest(kUnit, {"purchase-1", "t"}, "gems"); });
    Step([](Listener& listener) { listener.OnRewardRequest(kUnit, {"reward-2", "t"}, "coins", 3); });

    EXPECT_EQ(scene.offerwallKit->Calls(), (std::vector<std::string>{"CompleteActionRequest(purchase-1)",
                                                                     "CompleteActionRequest(reward-2)"}));
}

// Follows the number of balance requests. A dismissal alone asks for nothing, one after a
// completed video asks once, and one after a video that merely started leaves the count at 1, so
// the earlier completion is not used again.
TEST_F(OfferwallTest, TheBalanceIsStoredAndAskedForAfterAVideoAndOnEveryFocusRegain) {
    Step([](Listener& listener) { listener.OnGetCurrencyBalanceResponse("Coins", 42); });
    // The default of -1 tells a balance that was never stored from the expected 42.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("currentEarnedCurrencyBalance", -1), 42);

    const auto dismiss = [](Listener& listener) { listener.OnPlacementContentDismiss(kUnit); };
    Step(dismiss);
    EXPECT_TRUE(scene.offerwallKit->Calls().empty());
    Step([](Listener& listener) { listener.OnVideoComplete(kUnit); });
    Step(dismiss);
    EXPECT_EQ(scene.offerwallKit->Calls(), (std::vector<std::string>{"GetCurrencyBalance()"}));
    Step([](Listener& listener) { listener.OnVideoStart(kUnit); });
    Step(dismiss);
    EXPECT_EQ(scene.offerwallKit->Calls().size(), 1u);

    // Losing the focus adds no request and regaining it adds one, from 1 to 2, with no video
    // involved.
    scene.harness.SetFocused(false);
    scene.harness.SetFocused(true);
    EXPECT_EQ(scene.offerwallKit->Calls().size(), 2u);
}

// Stays outside the fixture, whose SetUp() would clear the very calls checked here. The connect
// answer is scripted before Build() so that it is ready when the holder starts.
TEST(OfferwallStartTest, TheHolderConnectsWhenNotConnectedThenAsksForTheBalance) {
    AdsScene scene;
    scene.offerwallKit->Script(Wall::Request::Connect,
                               {{1, [](Listener& listener) { listener.OnConnectSuccess(); }}});
    scene.Build();
    scene.harness.StepFrames(3);

    EXPECT_EQ(scene.offerwallKit->Calls(), (std::vector<std::string>{"Connect()", "GetCurrencyBalance()"}));
}

// The wrapper's own offerwall event, heard by a test listener.
class MediationOfferwallTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.Build();
        // Flattens each event to text, such as "7 true" or "0 false Offline"; the description is
        // added only when an error is present.
        scene.wrapper->onOfferwallCreditAvaible +=
            [this](int amount, bool success, const AdsManager::KitError& error) {
                credits.push_back(std::to_string(amount) + (success ? " true" : " false") +
                                  (error ? " " + error->description : ""));
            };
    }

    AdsScene scene;
    std::vector<std::string> credits;
};

// The amount comes from "credits", so 7 is raised and not the total of 9. With only "totalCredits"
// present the result is "0 false", the same as for a failure but without a description.
TEST_F(MediationOfferwallTest, CreditsFailuresAndTheCloseAreRaised) {
    using Kit = kits::ScriptedAdMediationKit;
    scene.kit->Play({1, Kit::OfferwallCredited({{"credits", 7}, {"totalCredits", 9}})});
    scene.kit->Play({1, Kit::OfferwallCredited({{"totalCredits", 9}})});
    scene.kit->Play({1, Kit::OfferwallCreditsFailed({"Offline", 1})});
    scene.kit->Play({1, Kit::OfferwallShowFailed({"No offers", 2})});
    scene.harness.StepFrames(2);
    EXPECT_EQ(credits,
              (std::vector<std::string>{"7 true", "0 false", "0 false Offline", "0 false No offers"}));

    credits.clear();
    scene.kit->Play({0, Kit::OfferwallClosed()});
    // A marker for the order: it is played after the close yet noted before the close's "0 false".
    // The wrapper therefore raises the close later than the callbacks of that frame, though still
    // within the one step.
    scene.kit->Play({0, [this](kits::AdMediationListener&) { credits.push_back("same frame"); }});
    scene.harness.StepFrames(1);
    EXPECT_EQ(credits, (std::vector<std::string>{"same frame", "0 false"}));
}

// With no offerwall available the failure is raised inside the call, as no frame is stepped before
// the check. Once it is available the request goes to the kit and the count of credits stays at 1.
TEST_F(MediationOfferwallTest, ShowOfferwallShowsOrRaisesAtOnce) {
    scene.wrapper->ShowOfferwall();
    EXPECT_EQ(credits, (std::vector<std::string>{"0 false"}));

    scene.kit->SetOfferwallAvailable(true);
    scene.kit->ClearCalls();
    scene.wrapper->ShowOfferwall();
    scene.facade->CheckOfferwallCredits();
    EXPECT_EQ(scene.kit->Calls(), (std::vector<std::string>{"ShowOfferwall()", "GetOfferwallCredits()"}));
    EXPECT_EQ(credits.size(), 1u);
}

TEST(SurveyWallTest, LoadSurveyCallbacksAreCalledOnceWhenTheHolderReports) {
    AdsScene scene;
    scene.Build();
    std::vector<std::string> calls;
    scene.facade->LoadSurvey([&calls] { calls.emplace_back("loaded"); },
                             [&calls] { calls.emplace_back("closed"); });
    scene.facade->onSurveyRewardReceived +=
        [&calls](int amount) { calls.push_back("reward " + std::to_string(amount)); };

    // The second round separates the two kinds of listener: the callbacks given to LoadSurvey are
    // used up after one call, while the handler added to the reward event hears both rewards.
    for (int round = 0; round < 2; ++round) {
        scene.surveys->onSurveylOpen.Invoke();
        scene.surveys->onSurveyDismiss.Invoke();
        scene.surveys->onSurveyReward.Invoke(4);
    }

    EXPECT_EQ(calls, (std::vector<std::string>{"loaded", "closed", "reward 4", "reward 4"}));
    EXPECT_EQ(TapResearchAdsManager::apiToken().size(), 32u);
    EXPECT_EQ(TapResearchAdsManager::placementIdentifier().size(), 32u);
}

}  // namespace
