/*
 * Follows a catalogue from a server reply or from the stored preferences through
 * CrossPromotionState to those who subscribed to its success and failure events. Two preference
 * keys hold the catalogue text and the minute it came, and the harness clock decides whether that
 * copy is still fresh enough to serve. ZeniCrossActions starts the loading, either when it is
 * enabled or through GetGames. Results arrive some frames later, so the tests step the harness and
 * then read what the subscribers recorded.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/json/JsonUtility.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/engine/time/Time.h"
#include "platform/sys/TimeSpan.h"
#include "services/crosspromo/ZeniCrossActions.h"
#include "tests/services/crosspromo/CrossPromoFixture.h"

namespace {

using engine::PlayerPrefs;
using Quillmoss::CrossPromotion::CrossPromotionState;
using Quillmoss::CrossPromotion::CrossPromotionSuccessEvent;

// Subscribes to both events in its constructor, before a test starts any loading, so that no
// announcement is missed.
class CrossPromotionStateTest : public CrossPromoTest {
protected:
    CrossPromotionStateTest() {
        CrossPromotionState::SubscribeSuccess(
            CrossPromotionSuccessEvent([this](const std::vector<ZeniGame>* games) {
                // The pointer may be null, which is recorded apart from an empty catalogue: that
                // one would give 0.
                announced_.push_back(games != nullptr ? static_cast<int>(games->size()) : -1);
            }));
        CrossPromotionState::SubscribeFailed(Quillmoss::CrossPromotion::CrossPromotionFailedEvent(
            [this](const std::string& error) { failures_.push_back(error); }));
    }

    // A ZeniCrossActions made as the scene makes it: fields set, then awoken.
    ZeniCrossActions& StartActions(bool downloadOnEnable) {
        auto& object = engine::GameObject::Create("CrossActions");
        object.SetActive(false);
        auto& actions = object.AddComponent<ZeniCrossActions>();
        actions.downloadOnEnable = downloadOnEnable;
        object.SetActive(true);
        return actions;
    }

    // Counts of the games of each catalogue announced; -1 for none.
    std::vector<int> announced_;
    std::vector<std::string> failures_;
};

TEST_F(CrossPromotionStateTest, AReplyIsKeptWithTheMinuteItCame) {
    // The 42 seconds are there to be dropped: 14:07:42 must be stored as 14:07.
    harness_.Clock().Set({2024, 6, 9, 14, 7, 42, sys::DateTimeKind::Local});
    engine::LogCapture log;
    const std::string reply = CatalogueText({{"Other", 2}});
    // The reply goes straight to the success handler, so neither a server nor a component takes
    // part.
    CrossPromotionState::SuccesfullCall(reply);

    EXPECT_EQ(PlayerPrefs::GetString(CrossPromotionState::LAST_UPDATED_KEY), "2024-06-09 14:07");
    EXPECT_EQ(PlayerPrefs::GetString(CrossPromotionState::JSON_STRING_KEY), reply);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "WWW Succes: " + reply));
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Last updated: 2024-06-09 14:07"));
    EXPECT_EQ(announced_, std::vector<int>{1});
    ASSERT_NE(CrossPromotionState::games(), nullptr);
    EXPECT_EQ(CrossPromotionState::games()->at(0).name, "Other");
}

// A stored date and catalogue, and whether games() should return them. Each refused case spoils
// just one of the two, so a failure points to its cause.
struct StoredCase {
    const char* name;
    const char* storedDate;
    std::string storedCatalogue;
    bool served;
};

TEST_F(CrossPromotionStateTest, AStoredCatalogueIsServedForADayByTheDeviceClock) {
    // The harness's now is 2026-12-18 13:05.
    const std::string catalogue = CatalogueText({{"Other", 1}});
    // With now at 13:05 on the 18th, 14:05 on the 17th is 23 hours back and served, while 12:05 is
    // 25 hours back and refused. The date of 15:00 lies 1 hour 55 minutes ahead, so its age is
    // negative and a check for less than a day alone would let it through.
    const StoredCase cases[] = {
        {"23 hours old", "2026-12-17 14:05", catalogue, true},
        {"25 hours old", "2026-12-17 12:05", catalogue, false},
        {"dated ahead of now", "2026-12-18 15:00", catalogue, false},
        {"unreadable date", "18/12/2026 13:00", catalogue, false},
        {"unreadable catalogue", "2026-12-18 13:00", "{not json", false},
        {"catalogue without games", "2026-12-18 13:00", R"({"other":1})", false},
    };
    for (const auto& stored : cases) {
        SCOPED_TRACE(stored.name);
        // Clears the copies held in memory so that games() has to go back to the preferences.
        // Otherwise the catalogue served in the first case could answer for the later ones.
        CrossPromotionState::setLastUpdated(std::nullopt);
        CrossPromotionState::setGames(std::nullopt);
        PlayerPrefs::SetString(CrossPromotionState::LAST_UPDATED_KEY, stored.storedDate);
        PlayerPrefs::SetString(CrossPromotionState::JSON_STRING_KEY, stored.storedCatalogue);
        EXPECT_EQ(CrossPromotionState::games() != nullptr, stored.served);
    }
}

TEST_F(CrossPromotionStateTest, AFreshCacheIsAnnouncedAfterAMomentWithoutARequest) {
    PlayerPrefs::SetString(CrossPromotionState::LAST_UPDATED_KEY, "2026-12-17 14:05");
    PlayerPrefs::SetString(CrossPromotionState::JSON_STRING_KEY, CatalogueText({{"Other", 1}, {"More", 1}}));
    StartActions(true);
    // The announcement falls between 0.1 and 0.25 seconds: nothing is heard after this step, and
    // the next one brings the total to 0.25.
    harness_.StepSeconds(0.1);
    EXPECT_TRUE(announced_.empty());
    harness_.StepSeconds(0.15);
    EXPECT_EQ(announced_, std::vector<int>{2});
    EXPECT_TRUE(server_.Requests().empty());
}

TEST_F(CrossPromotionStateTest, AStaleCacheIsFetchedAgainWithAnEmptyForm) {
    // The stored and the served catalogue hold one game each, so the count cannot tell them apart;
    // the names Old and New can.
    server_.Route("/api/game/", LoopbackServer::Json(CatalogueText({{"New", 2}})));
    PlayerPrefs::SetString(CrossPromotionState::LAST_UPDATED_KEY, "2026-12-17 12:05");
    PlayerPrefs::SetString(CrossPromotionState::JSON_STRING_KEY, CatalogueText({{"Old", 1}}));
    StartActions(true);
    ASSERT_TRUE(StepUntil(harness_, [&] { return !announced_.empty(); }));

    const auto requests = server_.Requests();
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body, "");
    EXPECT_EQ(announced_, std::vector<int>{1});
    EXPECT_EQ(CrossPromotionState::games()->at(0).name, "New");
    // The stored date moves to the harness's now, which makes the fetched catalogue the fresh one.
    EXPECT_EQ(PlayerPrefs::GetString(CrossPromotionState::LAST_UPDATED_KEY), "2026-12-18 13:05");
}

TEST_F(CrossPromotionStateTest, WithoutDownloadTheCacheIsAnnouncedEvenWhenThereIsNone) {
    StartActions(false);
    harness_.StepSeconds(0.25);
    // Success is announced here with a null pointer, so a subscriber has to check it before
    // reading the games.
    EXPECT_EQ(announced_, std::vector<int>{-1});
    EXPECT_TRUE(server_.Requests().empty());
}

struct BadCatalogueCase {
    const char* name;
    LoopbackServer::Reply reply;
};

TEST_F(CrossPromotionStateTest, ABadReplyFailsOnceAndKeepsNothing) {
    // The last three depend on the fixture's limits. A reply after 2.0 seconds outlasts the
    // timeout of 0.5, the dripped reply must fail although its bytes keep coming, and 4096 bytes
    // exceed the cap of 2048.
    const BadCatalogueCase cases[] = {
        {"status 500", LoopbackServer::Status(500, R"({"games":[]})")},
        {"malformed JSON", LoopbackServer::Json(R"({"games":[)")},
        {"no games", LoopbackServer::Json(R"({"detail":"none"})")},
        {"not an object", LoopbackServer::Json("[1,2]")},
        {"late reply", LoopbackServer::Delayed(2.0, "{}")},
        {"slow drip", LoopbackServer::Dripped(CatalogueText({{"Other", 1}}), 0.05)},
        {"over the cap", LoopbackServer::Streamed(4096)},
    };
    // Made without download on enable, so the requests come from the GetGames calls in the loop
    // alone.
    auto& actions = StartActions(false);
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.name);
        failures_.clear();
        // The pointer difference is the index of the case, so the first is served at
        // /bad/0/api/game/. A path of its own keeps a case from being answered by another's reply.
        const std::string path = std::string("/bad/") + std::to_string(&bad - cases);
        server_.Route(path + "/api/game/", bad.reply);
        // The host is changed in place, which relies on Load handing out the same settings object
        // that the request code reads.
        engine::Resources::Load<Quillmoss::Http::WebServicesSettings>(
            Quillmoss::Http::WebServicesSettings::ResourcePath)
            ->makerServiceHost = server_.Url(path);
        actions.GetGames();
        const int frameBefore = engine::Time::FrameCount();
        ASSERT_TRUE(StepUntil(harness_, [&] { return !failures_.empty(); }));
        // Further frames in which a second failure would show up before the count is checked.
        harness_.StepFrames(3);
        EXPECT_GT(engine::Time::FrameCount(), frameBefore + 1);
        EXPECT_EQ(failures_.size(), 1U);
        // The keys must be absent, not merely empty, so a bad reply leaves nothing that a later
        // read could take for a catalogue.
        EXPECT_FALSE(PlayerPrefs::HasKey(CrossPromotionState::JSON_STRING_KEY));
        EXPECT_FALSE(PlayerPrefs::HasKey(CrossPromotionState::LAST_UPDATED_KEY));
    }
}

TEST_F(CrossPromotionStateTest, NoServerFailsOnceWithAConnectionError) {
    ClosingServer closing;
    auto& actions = StartActions(false);
    // The closed port and the ClosingServer share one loop because both must end alike: a single
    // failure and no stored catalogue.
    for (const std::string& host :
         {std::string("http://127.0.0.1:") + std::to_string(ClosedLoopbackPort()), closing.Url("")}) {
        SCOPED_TRACE(host);
        failures_.clear();
        engine::Resources::Load<Quillmoss::Http::WebServicesSettings>(
            Quillmoss::Http::WebServicesSettings::ResourcePath)
            ->makerServiceHost = host;
        actions.GetGames();
        ASSERT_TRUE(StepUntil(harness_, [&] { return !failures_.empty(); }));
        harness_.StepFrames(3);
        EXPECT_EQ(failures_.size(), 1U);
        EXPECT_FALSE(PlayerPrefs::HasKey(CrossPromotionState::JSON_STRING_KEY));
    }
}

TEST_F(CrossPromotionStateTest, GameNameComesFromTheInterstitial) {
    engine::LogCapture log;
    auto& actions = StartActions(false);
    // No interstitial was made in this scene, so the name comes back empty with a warning.
    EXPECT_EQ(actions.GameName(), "");
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "CrossInstertitial was not Assigned."));
    EXPECT_EQ(ZeniCrossActions::instance(), &actions);
}

// A missing list leaves the optional empty, while [] gives a list with no games. The tests above
// depend on the difference, as a reply without the list counts as a failure.
TEST(ZeniGamesTest, GamesAbsentIsNotAnEmptyList) {
    EXPECT_FALSE(engine::JsonUtility::FromJson<ZeniGames>(R"({"other":1})").games.has_value());
    const auto empty = engine::JsonUtility::FromJson<ZeniGames>(R"({"games":[]})");
    ASSERT_TRUE(empty.games.has_value());
    EXPECT_TRUE(empty.games->empty());
    // Colours are read in two notations: FF0000 is full red without green or blue, and blue is
    // matched by its name.
    const auto game = engine::JsonUtility::FromJson<ZeniGame>(R"({"colorBG":"#FF0000","colorFG":"blue"})");
    EXPECT_EQ(game.ColorBG(), engine::Color::red);
    EXPECT_EQ(game.ColorFG(), engine::Color::blue);
}

}  // namespace
