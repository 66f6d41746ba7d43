// The safe-codes field's two requests: the forms each service is sent, the redeemed cheat applied once
// and counted, the claim reply handed to the subscribers, and every failed reply shown as "u.u" with
// nothing applied.

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/core/Destroy.h"
#include "platform/engine/json/Json.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "services/codes/HttpPasswordRequest.h"
#include "state/save/SaveManager.h"
#include "tests/services/codes/CodeServicesFixture.h"

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;
using Quillmoss::Http::RewardResponse;
using Quillmoss::VoveVuzuruzad::SaveManager;

constexpr const char* kClaimPath = "/api/claimV2/";
constexpr const char* kRedeemPath = "/api/survey/public/Redeem";
// "Level", an Int of the game's catalogue.
constexpr const char* kLevel = "f9de92b5-22e0-4e83-8b9a-983ddef1c935";
// In upper case here; the gift test also sends the same GUID in lower case.
constexpr const char* kTestClass = "F95DD097-01B6-49FE-9173-C8303DAE263C";
constexpr const char* kWithParametersA = "224A15E3-1B11-46D4-A023-470ACC06A238";

// The game service's reply granting a cheat, whose JSON travels as a text inside the reply.
std::string Redeemed(const engine::Json& cheat) {
    // The cheat is dumped to text first and then placed as a string, so the outer dump escapes it
    // and a reader has to parse twice: once for the reply, once for the text under "json".
    return engine::Json{{"success", 1}, {"message", {{{"json", cheat.dump()}}}}}.dump();
}

// The amount travels as text, and operation 2 adds it to the stored value: with Level at 5, an
// amount of 100 leaves 105.
engine::Json AddToLevel(int amount) {
    return {{"idVariable", kLevel}, {"value", std::to_string(amount)}, {"operation", 2}};
}

// The default is an explicit empty array, so a call without arguments still carries a "parameters"
// list and not a null. Each parameter is an object with a type name and its value as text.
engine::Json Call(const char* classGuid, const char* methodGuid,
                  engine::Json parameters = engine::Json::array()) {
    return {{"classGUID", classGuid}, {"methodGUID", methodGuid}, {"parameters", std::move(parameters)}};
}

// Takes the reply by value and returns the edited copy, so a reply with a delay or a drip can be
// written inline in a list of cases.
template <class Change>
LoopbackServer::Reply Changed(LoopbackServer::Reply reply, Change change) {
    change(reply);
    return reply;
}

class HttpPasswordRequestTest : public CodeServicesTest {
protected:
    // The base constructor has already put the HTTP layer and the cheats manager in place. The
    // subscribers copy each reply into one of two lists, so a test can tell a granted claim from a
    // refused one by which list grew.
    HttpPasswordRequestTest() {
        auto& object = engine::GameObject::Create("SafeCodes");
        field_ = &AddField(object);
        codes_ = &object.AddComponent<HttpPasswordRequest>();
        codes_->_inputField = field_;
        codes_->OnSuccessCheat.Subscribe(
            [this](const RewardResponse& reward) { rewarded_.push_back(reward); });
        codes_->OnFailCheat.Subscribe([this](const RewardResponse& reward) { refused_.push_back(reward); });
    }

    // Clearing the log first makes RepliesHandled count this send alone, and later log checks see
    // nothing older. The wait ends once both the claim and the redemption have logged an outcome,
    // in either order, so both services need a reply or a failure. A timed-out wait marks the test
    // as failed but returns only from this helper.
    void Send(const std::string& text) {
        log_.Clear();
        field_->SetText(text);
        codes_->OnButtonClick();
        ASSERT_TRUE(StepUntil([&] { return RepliesHandled() >= 2; })) << text;
    }

    // The fallback of -1 keeps a missing variable apart from a stored 0 and from the 5 the tests
    // seed.
    static int Level() { return SaveManager::GetPersistentVariable<int>(std::string_view(kLevel), -1); }

    engine::InputField* field_ = nullptr;
    HttpPasswordRequest* codes_ = nullptr;
    std::vector<RewardResponse> rewarded_;
    std::vector<RewardResponse> refused_;
};

TEST_F(HttpPasswordRequestTest, SendsTheCodeInLowerCaseToBothServicesInTheirForms) {
    maker_.Route(kClaimPath, LoopbackServer::Json("{}"));
    game_.Route(kRedeemPath, LoopbackServer::Json(R"({"success":0})"));

    Send("AbC D");
    auto claims = maker_.Requests();
    ASSERT_EQ(claims.size(), 1U);
    // The claim form replaces the blank with a plus sign before encoding, so "AbC D" becomes
    // "abc+d" and the plus itself travels as %2B in the raw body.
    EXPECT_EQ(claims[0].fields, (Fields{{"uuid", "device-1"}, {"reward", "abc+d"}, {"gameName", "Lumo"}}));
    EXPECT_EQ(claims[0].body, "uuid=device-1&reward=abc%2Bd&gameName=Lumo");
    auto redemptions = game_.Requests();
    ASSERT_EQ(redemptions.size(), 1U);
    // The redemption keeps the blank. The game id is the fixture's 7, and the counter is 0 because
    // the code has not been used yet.
    EXPECT_EQ(redemptions[0].fields,
              (Fields{{"key", "abc d"}, {"idGame", "7"}, {"localRedeemCounter", "0"}}));

    // With this preference set, the redemption form gains the device identifier as its first
    // field, growing from three fields to four.
    engine::PlayerPrefs::SetInt("dUIToServer", 1);
    Send("AbC D");
    redemptions = game_.Requests();
    ASSERT_EQ(redemptions.size(), 2U);
    EXPECT_EQ(redemptions[1].fields.at(0),
              (std::pair<std::string, std::string>{"deviceUniqueIdentifier", "device-1"}));
    EXPECT_EQ(redemptions[1].fields.size(), 4U);
}

TEST_F(HttpPasswordRequestTest, NothingIsSentWithoutATextOrWithoutTheHttpLayer) {
    maker_.Route(kClaimPath, LoopbackServer::Json("{}"));
    // The first click finds an empty field. The second has a text, but the HTTP layer is gone by
    // then, so each condition is tried by itself.
    codes_->OnButtonClick();
    engine::DestroyImmediate(Quillmoss::Http::HttpRequestCore::Instance()->GetGameObject());
    field_->SetText("code");
    codes_->OnButtonClick();
    // A request sent by mistake would need time to arrive, so frames are run before the servers
    // are checked.
    harness_.StepFrames(20);
    EXPECT_TRUE(maker_.Requests().empty());
    EXPECT_TRUE(game_.Requests().empty());
}

TEST_F(HttpPasswordRequestTest, ARedeemedCodeAppliesItsCheatOnceAndCountsTheUse) {
    maker_.Route(kClaimPath, LoopbackServer::Json("{}"));
    // One variable change and three calls. The first call has no parameters, the second is well
    // formed, and the third gives "many" where an integer is due.
    game_.Route(kRedeemPath, LoopbackServer::Json(
                                 Redeemed({{"Variables", {AddToLevel(100)}},
                                           {"Methods",
                                            {Call("f95dd097-01b6-49fe-9173-c8303dae263c", kWithParametersA),
                                             Call(kTestClass, kWithParametersA,
                                                  {{{"type", "System.Int32"}, {"value", "130"}},
                                                   {{"type", "System.String"}, {"value", "x"}}}),
                                             Call(kTestClass, kWithParametersA,
                                                  {{{"type", "System.Int32"}, {"value", "many"}},
                                                   {{"type", "System.String"}, {"value", "y"}}})}}})));
    SaveManager::SetPersistentVariable<int>(std::string_view(kLevel), 5);

    Send("Gift");
    // 5 + 100. The use is counted under the lower-case code, although "Gift" was typed.
    EXPECT_EQ(Level(), 105);
    EXPECT_EQ(VoveVuzuruzad::Cheats::CheatsManager::GetCheatUses("gift"), 1);
    EXPECT_TRUE(log_.Contains(engine::LogType::Error, "AAA with parameters int: 130, string: x"));
    // Matches the two calls that could not be carried out; the well-formed one shows as the logged
    // "AAA" text.
    EXPECT_EQ(log_.Count(engine::LogType::Warning), 2);

    // More frames show that a handled reply is not applied a second time.
    harness_.StepFrames(30);
    EXPECT_EQ(Level(), 105);
    EXPECT_EQ(VoveVuzuruzad::Cheats::CheatsManager::GetCheatUses("gift"), 1);

    // Another spelling is the same code: the form reports the one earlier use, and a new grant
    // adds again, 105 + 100 = 205.
    Send("GIFT");
    EXPECT_EQ(game_.Requests().at(1).fields.at(2),
              (std::pair<std::string, std::string>{"localRedeemCounter", "1"}));
    EXPECT_EQ(Level(), 205);
}

TEST_F(HttpPasswordRequestTest, AnEmptyCheatCountsAUseAndARefusedCodeNothing) {
    maker_.Route(kClaimPath, LoopbackServer::Json("{}"));
    LoopbackServer refusing;
    refusing.Route(kRedeemPath, LoopbackServer::Json(R"({"success":0,"message":[{"json":"{}"}]})"));
    // Granted, but with nothing to apply; the grant alone is enough to count a use.
    game_.Route(kRedeemPath, LoopbackServer::Json(Redeemed({{"Variables", engine::Json::array()},
                                                            {"Methods", engine::Json::array()}})));

    Send("empty");
    EXPECT_TRUE(log_.Contains(engine::LogType::Log, "Success"));
    EXPECT_EQ(VoveVuzuruzad::Cheats::CheatsManager::GetCheatUses("empty"), 1);

    // The same code now meets a refusal, so the count stays at 1. A refusal that can be read
    // leaves the typed text in the field and does not show "u.u".
    PointAt(maker_, refusing);
    Send("empty");
    EXPECT_TRUE(log_.Contains(engine::LogType::Log, "Error"));
    EXPECT_EQ(VoveVuzuruzad::Cheats::CheatsManager::GetCheatUses("empty"), 1);
    EXPECT_EQ(field_->GetText(), "empty");
}

TEST_F(HttpPasswordRequestTest, TheClaimReplyGoesToTheSubscribersByItsBundles) {
    LoopbackServer without;
    // The presence of "bundles" decides which subscribers are called. The other server's reply has
    // "success":1 but no bundles, and it goes to the refused list.
    maker_.Route(kClaimPath,
                 LoopbackServer::Json(R"({"reply":"Yay","game":"Quorvale","bundles":[{"quantity":5}]})"));
    without.Route(kClaimPath, LoopbackServer::Json(R"({"reply":"No","success":1})"));
    // A plain refusal, there because Send waits for both services to answer.
    game_.Route(kRedeemPath, LoopbackServer::Json(R"({"success":0})"));

    Send("code");
    ASSERT_EQ(rewarded_.size(), 1U);
    EXPECT_EQ(rewarded_[0].reply, "Yay");
    EXPECT_EQ(rewarded_[0].bundles.at(0).quantity, 5);
    EXPECT_TRUE(refused_.empty());

    PointAt(without, game_);
    Send("code");
    ASSERT_EQ(refused_.size(), 1U);
    EXPECT_EQ(refused_[0].reply, "No");
    EXPECT_EQ(rewarded_.size(), 1U);
}

TEST_F(HttpPasswordRequestTest, AFailedReplyShowsUuAndAppliesCountsAndRaisesNothing) {
    // Would add 100, so a cheat applied by mistake shows as Level 105 where 5 is expected.
    const std::string granting = Redeemed({{"Variables", {AddToLevel(100)}}});
    // Read as a claim, the same text would carry bundles.
    const std::string both = granting.substr(0, granting.size() - 1) + R"(,"bundles":[{"quantity":1}]})";
    // Both services get the same reply. With refused set, the hosts point at closed ports and the
    // reply is not served. claimIsAnObject marks a reply that the claim side can still read as an
    // object without bundles, which raises OnFailCheat once although the redemption side fails.
    struct Case {
        const char* what;
        LoopbackServer::Reply reply;
        bool refused = false;
        bool claimIsAnObject = false;
    };
    // The sizes follow from the fixture's limits: the delay is 2.5 s against a 1 s time-out, the
    // streamed body 8192 bytes against a cap of 4096. The drip leaves 0.1 s between writes, so
    // data keeps coming and the limit has to hold for the whole request, not for a pause.
    const std::vector<Case> cases{
        {"connection refused", LoopbackServer::Json(both), true},
        {"timeout", Changed(LoopbackServer::Json(both),
                            [](auto& reply) { reply.delaySeconds = 2.5 * kRequestTimeout; })},
        {"500", LoopbackServer::Status(500, both)},
        {"malformed JSON", LoopbackServer::Json(R"({"success":1,)")},
        {"over-cap body",
         Changed(LoopbackServer::Json(""), [](auto& reply) { reply.streamedBytes = 2 * kMaxReply; })},
        {"slow drip", Changed(LoopbackServer::Json(both),
                              [](auto& reply) { reply.dripIntervalSeconds = kRequestTimeout / 10; })},
        {"no message", LoopbackServer::Json(R"({"success":1})"), false, true},
        {"a message that is no object", LoopbackServer::Json(R"({"success":1,"message":[{"json":"[1]"}]})"),
         false, true},
    };
    SaveManager::SetPersistentVariable<int>(std::string_view(kLevel), 5);
    // Kept to the end, so that the replies held back past the time-out are still written.
    std::vector<std::unique_ptr<LoopbackServer>> servers;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // A new pair for each case, so a reply still held back by an earlier one cannot answer
        // this one.
        auto& maker = *servers.emplace_back(std::make_unique<LoopbackServer>());
        auto& game = *servers.emplace_back(std::make_unique<LoopbackServer>());
        maker.Route(kClaimPath, test.reply);
        game.Route(kRedeemPath, test.reply);
        if (test.refused) {
            Settings()->makerServiceHost = Host(ClosedLoopbackPort());
            Settings()->gameServiceHost = Host(ClosedLoopbackPort());
        } else {
            PointAt(maker, game);
        }
        rewarded_.clear();
        refused_.clear();
        // Returns only when both outcomes were logged, so a failure must be logged as well as
        // shown.
        Send("code");
        EXPECT_EQ(field_->GetText(), "u.u");
        EXPECT_EQ(Level(), 5);
        EXPECT_EQ(VoveVuzuruzad::Cheats::CheatsManager::GetCheatUses("code"), 0);
        EXPECT_TRUE(rewarded_.empty());
        EXPECT_EQ(refused_.size(), test.claimIsAnObject ? 1U : 0U);
    }
    // Waits out the longest delay, counted from after the last case, so the timed-out case's reply
    // has come due by then. Frames keep running meanwhile, which gives a late reply the chance to
    // be applied if it were still listened to.
    const auto heldBack =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(2.5 * kRequestTimeout);
    EXPECT_TRUE(StepUntil([&] { return std::chrono::steady_clock::now() > heldBack; }));
    EXPECT_EQ(Level(), 5);
    EXPECT_EQ(VoveVuzuruzad::Cheats::CheatsManager::GetCheatUses("code"), 0);
}

}  // namespace
