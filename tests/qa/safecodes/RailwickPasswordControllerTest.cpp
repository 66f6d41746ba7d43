// The safe-codes field: local codes stay on the device, other codes go to both services, and a claimed
// reward's reply shows once per code.

#include <string>

#include "platform/engine/analytics/RecordingAnalyticsSink.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/engine/ui/controls/Button.h"
#include "qa/safecodes/RailwickPasswordController.h"
#include "tests/services/codes/CodeServicesFixture.h"

namespace {

using Railwick::RailwickPasswordController;

// Claims go to the maker's server and redemptions to the game's server, so each test can look at
// the two sides separately.
constexpr const char* kClaimPath = "/api/claimV2/";
constexpr const char* kRedeemPath = "/api/survey/public/Redeem";

class RailwickPasswordControllerTest : public CodeServicesTest {
protected:
    RailwickPasswordControllerTest() {
        // The game service refuses by default, so what the field shows in these tests comes from
        // the maker's reply.
        game_.Route(kRedeemPath, LoopbackServer::Json(R"({"success":0})"));
        auto& object = engine::GameObject::Create("SafeCodes");
        accept_ = &object.CreateChild("Accept").AddComponent<engine::Button>();
        // The object stays inactive while the controller's field, button and local codes are set,
        // and is activated last, so the controller starts with all of them in place.
        object.SetActive(false);
        controller_ = &object.AddComponent<RailwickPasswordController>();
        controller_->_inputField = &AddField(object);
        controller_->_acceptButton = accept_;
        // The code begins with a letter outside ASCII, written as its two UTF-8 bytes, so matching
        // is also tried on multi-byte text.
        controller_->cheats = {"\xC3\xB1local"};
        object.SetActive(true);
    }

    // Types the text and taps accept; true once a claim reached the maker's service and was answered.
    bool Accept(LoopbackServer& maker, const std::string& text) {
        PointAt(maker, game_);
        // The server may already have answered earlier codes, so the wait compares with the count
        // taken before the tap.
        const auto before = maker.Requests().size();
        // Clearing first means that later checks of the log concern this code alone.
        log_.Clear();
        controller_->_inputField->SetText(text);
        accept_->Press();
        // Two replies are awaited because the code goes to both services; stopping after one could
        // leave the other to arrive during the next code.
        return StepUntil([&] { return maker.Requests().size() > before && RepliesHandled() >= 2; });
    }

    [[nodiscard]] std::string Shown() const { return controller_->_inputField->GetText(); }

    engine::Button* accept_ = nullptr;
    RailwickPasswordController* controller_ = nullptr;
    engine::RecordingAnalyticsSink analytics_;
};

TEST_F(RailwickPasswordControllerTest, ALocalCodeIsReportedAndNotSent) {
    maker_.Route(kClaimPath, LoopbackServer::Json("{}"));
    controller_->_inputField->SetText("\xC3\xB1local");
    accept_->Press();
    controller_->_inputField->SetText("");
    // Accepting an empty field must neither report nor send, so the event count below stays at
    // one.
    accept_->Press();
    // Gives a request sent by mistake time to arrive before both servers are checked for having
    // none.
    harness_.StepFrames(20);
    ASSERT_EQ(analytics_.Events().size(), 1U);
    EXPECT_EQ(analytics_.Events()[0].name, "Cheater");
    EXPECT_EQ(analytics_.Events()[0].data, (engine::AnalyticsData{{"Code", "\xC3\xB1local"}}));
    EXPECT_TRUE(maker_.Requests().empty());
    EXPECT_TRUE(game_.Requests().empty());

    // The letters after the first differ in case, so this is no longer the local code and goes out
    // to the services like any other.
    ASSERT_TRUE(Accept(maker_, "\xC3\xB1LOCAL"));
    EXPECT_EQ(game_.Requests().size(), 1U);
}

TEST_F(RailwickPasswordControllerTest, ARewardReplyShowsOncePerCode) {
    LoopbackServer refusing;
    maker_.Route(kClaimPath, LoopbackServer::Json(
                                 R"({"reply":"Enjoy","bundles":[{"reward_type":"COINS","quantity":50}]})"));
    refusing.Route(kClaimPath, LoopbackServer::Json(R"({"reply":"No"})"));

    ASSERT_TRUE(Accept(maker_, "Gift"));
    EXPECT_EQ(Shown(), "Enjoy");
    // Used codes are kept as one string with a comma after each, so a single code already ends in
    // a comma.
    EXPECT_EQ(engine::PlayerPrefs::GetString("CodesUsed"), "Gift,");
    EXPECT_TRUE(log_.Contains(engine::LogType::Log, "COINS 50"));

    // The server grants the reward again, but the stored list already has the code: the field
    // shows another text and the list does not grow.
    ASSERT_TRUE(Accept(maker_, "Gift"));
    EXPECT_EQ(Shown(), "u.u");
    EXPECT_EQ(engine::PlayerPrefs::GetString("CodesUsed"), "Gift,");

    ASSERT_TRUE(Accept(refusing, "Other"));
    // The refusal carries no bundles, and the field shows a fixed text instead of the service's
    // own "No".
    EXPECT_EQ(Shown(), "WRONG CODE!");
}

}  // namespace
