// The maker's promo-code field: local secrets and flagged codes never leave the device, any other code
// is claimed on the claim-reward port, and the reply shows in every live field.

#include <string>
#include <vector>

#include "platform/engine/analytics/RecordingAnalyticsSink.h"
#include "platform/engine/core/Destroy.h"
#include "services/codes/NetState.h"
#include "services/codes/ZeniNetActions.h"
#include "services/codes/ZeniNetInputField.h"
#include "services/crosspromo/ZeniCrossActions.h"
#include "tests/services/codes/CodeServicesFixture.h"

namespace {

using Quillmoss::NetPromo::NetState;

constexpr const char* kClaimRewardPath = "/api/claim-reward";

class PromoFieldTest : public CodeServicesTest {
protected:
    PromoFieldTest() {
        auto& cross = engine::GameObject::Create("Cross");
        // Held inactive while the game name and the interstitial reference are set, so activation
        // finds both in place.
        cross.SetActive(false);
        interstitial_ = &cross.AddComponent<ZeniCrossInterstatial>();
        interstitial_->gameName = "Quorvale";
        cross_ = &cross.AddComponent<ZeniCrossActions>();
        cross_->_hInsertitial = interstitial_;
        cross.SetActive(true);
        engine::GameObject::Create("Net").AddComponent<ZeniNetActions>();
        auto& object = engine::GameObject::Create("Promo");
        // The input field goes on first, so it is there when the promo field is added to the same
        // object.
        AddField(object);
        promo_ = &object.AddComponent<ZeniNetInputField>();
        // Stored as "Open" and typed as "oPEN" in the first test, which shows that the match
        // ignores case.
        promo_->secretKeys.emplace_back().secret = "Open";
    }

    // Types the code and taps send with the claim-reward port at `server`; true once the claim has reached it
    // and, for a readable reply, the reply has been handled.
    bool Claim(LoopbackServer& server, const std::string& text, bool readable = true) {
        // The cleared log ties the "WWW " line to this claim, and comparing with the earlier
        // request count lets one server take several claims. With readable false the wait ends
        // when the request arrives.
        log_.Clear();
        Settings()->claimRewardPort = server.Port();
        const auto before = server.Requests().size();
        promo_->inputField()->SetText(text);
        promo_->CallPromoCode();
        const bool sent = StepUntil([&] {
            return server.Requests().size() > before &&
                   (!readable || log_.Contains(engine::LogType::Log, "WWW "));
        });
        // Lets the reply reach the fields, and gives a failed one time to come in, before the
        // caller looks at the text.
        harness_.StepFrames(5);
        return sent;
    }

    [[nodiscard]] std::string Shown() const { return promo_->inputField()->GetText(); }

    ZeniCrossInterstatial* interstitial_ = nullptr;
    ZeniCrossActions* cross_ = nullptr;
    ZeniNetInputField* promo_ = nullptr;
    engine::RecordingAnalyticsSink analytics_;
};

TEST_F(PromoFieldTest, TheFieldStartsEmptyAndLocalCodesAreReportedAndNeverSent) {
    struct Case {
        const char* typed;
        const char* event;
        const char* shown;
    };
    // Switching the object off and on again empties the field, so text from an earlier visit does
    // not stay.
    promo_->inputField()->SetText("left over");
    promo_->GetGameObject().SetActive(false);
    promo_->GetGameObject().SetActive(true);
    EXPECT_EQ(Shown(), "");

    // The flagged code replaces the text with a message. The secret leaves the text alone, and its
    // event name carries the spelling as typed, not as stored.
    for (const Case& test :
         {Case{"PlumTRAYsOk", "Cheater", "Cheater cheater!"}, Case{"oPEN", "Secret:_oPEN", "oPEN"}}) {
        analytics_.Clear();
        promo_->inputField()->SetText(test.typed);
        promo_->CallPromoCode();
        const auto events = analytics_.Events();
        ASSERT_EQ(events.size(), 1U) << test.typed;
        EXPECT_EQ(events[0].name, test.event);
        EXPECT_EQ(Shown(), test.shown);
    }
    EXPECT_EQ(analytics_.Events().size(), 1U);
    // Leaves time for a mistaken request to arrive before the server is checked.
    harness_.StepFrames(20);
    EXPECT_TRUE(claimReward_.Requests().empty());
}

TEST_F(PromoFieldTest, TheFlaggedCodeCarriesItsCodeAndOtherCasesAreClaimed) {
    claimReward_.Route(kClaimRewardPath, LoopbackServer::Json(R"({"game":"Quorvale","reply":"Yay"})"));
    promo_->inputField()->SetText("PlumTRAYsOk");
    promo_->CallPromoCode();
    const auto events = analytics_.Events();
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].data, (engine::AnalyticsData{{"Code", "PlumTRAYsOk"}}));

    // The flagged code is matched with its exact case, unlike a secret, so the lower-case spelling
    // goes out as an ordinary claim.
    ASSERT_TRUE(Claim(claimReward_, "plumtraysok"));
    // The game name comes from the interstitial set up in the fixture.
    EXPECT_EQ(claimReward_.Requests().at(0).fields,
              (std::vector<std::pair<std::string, std::string>>{
                  {"uuid", "device-1"}, {"reward", "plumtraysok"}, {"gameName", "Quorvale"}}));
    EXPECT_EQ(Shown(), "Yay");
}

TEST_F(PromoFieldTest, TheReplyShowsByItsGameAndAFailureKeepsTheText) {
    LoopbackServer other;
    LoopbackServer failing;
    LoopbackServer broken;
    claimReward_.Route(kClaimRewardPath,
                       LoopbackServer::Json(R"({"game":"Quorvale","reply":"Yay","token":"t0k"})"));
    other.Route(kClaimRewardPath, LoopbackServer::Json(R"({"game":"Other","reply":"Yay"})"));
    failing.Route(kClaimRewardPath, LoopbackServer::Status(500, R"({"game":"Quorvale","reply":"Yay"})"));
    broken.Route(kClaimRewardPath, LoopbackServer::Status(200, "<html>"));

    // The reply's token is masked in the log while the reply text still reaches the field.
    ASSERT_TRUE(Claim(claimReward_, "abc"));
    EXPECT_EQ(Shown(), "Yay");
    EXPECT_TRUE(log_.Contains(engine::LogType::Log, R"("token":"***")"));
    EXPECT_FALSE(log_.Contains(engine::LogType::Log, "t0k"));

    // The reply's game is checked against the field's own, so "Yay" from "Other" is not shown.
    ASSERT_TRUE(Claim(other, "abc"));
    EXPECT_EQ(Shown(), "Wrong game!");
    // The body would read as a good reply, so it is the 500 status that keeps it off the field.
    // Passing false skips the wait for a "WWW " line.
    ASSERT_TRUE(Claim(failing, "mine", false));
    EXPECT_EQ(Shown(), "mine");
    // Status 200 with a body that is no JSON counts as handled: the logged "WWW Error: " also
    // contains the "WWW " that Claim waits for.
    ASSERT_TRUE(Claim(broken, "abc"));
    EXPECT_EQ(Shown(), "u.u");
    EXPECT_TRUE(log_.Contains(engine::LogType::Log, "WWW Error: "));
}

TEST_F(PromoFieldTest, ADestroyedFieldIsNotCalledAndTheOthersStillAre) {
    claimReward_.Route(kClaimRewardPath, LoopbackServer::Json(R"({"game":"Quorvale","reply":"Yay"})"));
    auto& second = engine::GameObject::Create("Promo 2");
    AddField(second);
    auto& survivor = second.AddComponent<ZeniNetInputField>();
    // Sent from the first field, yet the reply shows in the second as well, since it goes to every
    // live field.
    ASSERT_TRUE(Claim(claimReward_, "abc"));
    EXPECT_EQ(survivor.inputField()->GetText(), "Yay");

    survivor.inputField()->SetText("");
    engine::DestroyImmediate(second);
    // The typed "def" overwrites the earlier "Yay", so seeing "Yay" again proves that a new reply
    // arrived after the other field was destroyed.
    ASSERT_TRUE(Claim(claimReward_, "def"));
    EXPECT_EQ(Shown(), "Yay");
}

TEST_F(PromoFieldTest, WithoutAGameNameOrTheActionsNothingIsSent) {
    claimReward_.Route(kClaimRewardPath, LoopbackServer::Json(R"({"game":"Quorvale","reply":"Yay"})"));
    // The pieces a claim depends on are taken away one after another: the game name, then the
    // object that holds it, then the actions object the promo field sends through.
    interstitial_->gameName.clear();
    ZeniNetActions::instance()->CallPromoCode("abc");
    engine::DestroyImmediate(cross_->GetGameObject());
    ZeniNetActions::instance()->CallPromoCode("abc");
    engine::DestroyImmediate(ZeniNetActions::instance()->GetGameObject());
    promo_->inputField()->SetText("abc");
    promo_->CallPromoCode();
    harness_.StepFrames(20);
    EXPECT_TRUE(claimReward_.Requests().empty());
}

TEST(NetStateTest, SlugKeyLowersAndDropsBlanks) {
    EXPECT_EQ(NetState::SlugKey("My Game"), "mygame");
    EXPECT_EQ(NetState::SlugKey(" A\tB  C "), "abc");
    // The bytes of a non-ASCII capital pass through unchanged; lowering applies to ASCII letters.
    EXPECT_EQ(NetState::SlugKey("\xC3\x91o"), "\xC3\x91o");
}

}  // namespace
