/*
 * Drives the interstitial, the banners and the game list with catalogues built in memory and
 * handed straight to their handlers, so no catalogue is requested. Pictures come from the
 * fixture's loopback server, while opened links, analytics events and log lines are read back from
 * recorders. The components are built on inactive objects, given their fields and only then
 * activated. Loading takes frames, so a test steps the harness until a condition holds before it
 * looks at the outcome.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/Destroy.h"
#include "platform/engine/device/RecordingUrlHandler.h"
#include "platform/engine/json/JsonUtility.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/engine/random/Random.h"
#include "platform/engine/render/Sprite.h"
#include "platform/sys/Base64.h"
#include "services/crosspromo/ZeniCrossInterstatial.h"
#include "services/crosspromo/ZeniCrossList.h"
#include "services/crosspromo/ZeniCrossPromo.h"
#include "tests/services/crosspromo/CrossPromoFixture.h"

namespace {

using engine::PlayerPrefs;
using Quillmoss::CrossPromotion::CrossPromotionState;

// Goes through JSON text, so the games carry their fields as the parser fills them. The optional
// list is dereferenced unchecked, which holds because CatalogueText writes a games array even when
// there are no games.
std::vector<ZeniGame> Catalogue(const std::vector<std::pair<std::string, int>>& games,
                                const std::string& pictureUrl = "https://pictures.example/p.png") {
    return *engine::JsonUtility::FromJson<ZeniGames>(CatalogueText(games, pictureUrl)).games;
}

// The image starts disabled, so a test that later finds it enabled knows that the component under
// test switched it on.
engine::GameObject& PictureObject(const char* name) {
    auto& object = engine::GameObject::Create(name);
    object.AddComponent<engine::Image>().SetEnabled(false);
    return object;
}

class CrossPromoDisplayTest : public CrossPromoTest {
protected:
    CrossPromoDisplayTest() {
        server_.Route("/picture.png", LoopbackServer::Json(TinyPictureCodec::Picture('\x40')));
    }

    // Activation comes last so that the start-up code sees the fields already set; the dependency
    // check test passes empty names and counts on this. The shown object starts hidden, so its
    // becoming active proves that the promo was displayed.
    ZeniCrossInterstatial& MakeInterstitial(std::string gameName = kOwnName,
                                            std::string tutorialKey = "Tuto") {
        auto& object = engine::GameObject::Create("Interstitial");
        object.SetActive(false);
        auto& interstitial = object.AddComponent<ZeniCrossInterstatial>();
        interstitial.background = &PictureObject("Background");
        interstitial.uiGO = &engine::GameObject::Create("Shown");
        interstitial.uiGO->SetActive(false);
        interstitial.gameName = std::move(gameName);
        interstitial.tutorialFinishedPlayerPrefsKey = std::move(tutorialKey);
        object.SetActive(true);
        return interstitial;
    }

    // Keeps the same order as the interstitial: fields and banner pictures first, activation last.
    // Each slot gets an image object of its own.
    ZeniCrossPromo& MakeBanners() {
        auto& object = engine::GameObject::Create("Banners");
        object.SetActive(false);
        auto& promo = object.AddComponent<ZeniCrossPromo>();
        promo.gameName = kOwnName;
        for (auto& banner : promo.banners) {
            banner = &PictureObject("Banner");
        }
        object.SetActive(true);
        return promo;
    }

    std::string PictureUrl() const { return server_.Url("/picture.png"); }
};

// One catalogue and the names that may be chosen from it. The set is a bound rather than a list of
// names that must all turn up, and an empty set means that no game may be chosen.
struct PickCase {
    const char* name;
    std::vector<std::pair<std::string, int>> games;
    std::set<std::string> picks;
};

TEST_F(CrossPromoDisplayTest, TheInterstitialPicksByPromotionLevel) {
    const PickCase cases[] = {
        {"only itself preferred, nothing else eligible", {{kOwnName, 2}, {"Other", 0}}, {kOwnName}},
        {"none preferred, two eligible", {{kOwnName, 0}, {"X", 1}, {"Y", 1}}, {"X", "Y"}},
        {"itself and one other preferred", {{kOwnName, 2}, {"Z", 2}}, {"Z", kOwnName}},
        {"only itself preferred, others eligible", {{kOwnName, 2}, {"X", 1}, {"Y", 1}}, {"X", "Y", kOwnName}},
        {"nothing eligible", {{kOwnName, 0}, {"Other", 0}}, {}},
    };
    for (const auto& pick : cases) {
        SCOPED_TRACE(pick.name);
        std::set<std::string> seen;
        // The choice is random, so forty fixed seeds give a sample that is the same on every run.
        // Each seed gets a new interstitial, destroyed at the end of the round, so no earlier
        // choice carries over.
        for (int seed = 0; seed < 40; ++seed) {
            engine::Random::InitState(seed);
            auto& interstitial = MakeInterstitial();
            interstitial.usingMemory = true;  // no picture fetched
            const auto games = Catalogue(pick.games);
            interstitial.OnGamesAreReady(&games);
            if (interstitial.game() != nullptr) {
                seen.insert(interstitial.game()->name);
            }
            engine::DestroyImmediate(interstitial.GetGameObject());
        }
        // Rejects a name outside the allowed set. For the case with an empty set this rejects
        // whatever was chosen.
        for (const auto& name : seen) {
            EXPECT_TRUE(pick.picks.contains(name)) << name;
        }
        // The loop above also passes when nothing was ever chosen. With a single allowed name the
        // two sets must be equal, which closes that gap.
        if (pick.picks.size() == 1) {
            EXPECT_EQ(seen, pick.picks);
        }
        // Both names have to turn up within the forty seeds, so a choice that always takes the
        // first eligible game fails. The own name is allowed beside them in one case but not
        // demanded.
        if (pick.picks.contains("X")) {
            EXPECT_TRUE(seen.contains("X") && seen.contains("Y"));
        }
        if (pick.picks.contains("Z")) {
            EXPECT_TRUE(seen.contains("Z"));
        }
    }
}

TEST_F(CrossPromoDisplayTest, TheDependencyCheckLogsBothMissingFields) {
    // The capture has to exist before the interstitial is made, because the messages are logged
    // while it is being created and activated.
    engine::LogCapture log;
    MakeInterstitial("", "");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "ZeniCrossInterstatial:: Add a Game Name!"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "ZeniCrossInterstatial:: There should be a Tutorial PlayerPref!"));
}

TEST_F(CrossPromoDisplayTest, ADownloadedPictureIsShownAndKept) {
    auto& interstitial = MakeInterstitial();
    const auto games = Catalogue({{"Other", 2}}, PictureUrl());
    CrossPromotionState::SubscribeSuccess({});  // no effect: the interstitial subscribed at creation
    interstitial.OnGamesAreReady(&games);
    ASSERT_TRUE(StepUntil(harness_, [&] { return interstitial.hasBeenLoaded; }));

    // This flag tells the two sources apart: false after a download, true when the stored picture
    // was used instead.
    EXPECT_FALSE(interstitial.usingMemory);
    ASSERT_NE(interstitial.image()->GetSprite(), nullptr);
    EXPECT_EQ(interstitial.image()->GetSprite()->NormalizedPivot(), engine::Vector2(0.5f, 0.5f));
    // The codec turns a decoded picture back into the same four bytes, so the stored text can be
    // compared exactly with the picture that was served, even if it was encoded again on the way.
    EXPECT_EQ(PlayerPrefs::GetString("ImgIntersitial"),
              sys::Base64::Encode(TinyPictureCodec::Picture('\x40')));
    EXPECT_EQ(PlayerPrefs::GetString("WebLink"), "https://apps.example/Other");
}

TEST_F(CrossPromoDisplayTest, AFailedPictureFallsBackOnTheKeptOneAndIsNotFetchedAgain) {
    // The error reply carries a picture that would decode, so only its status can rule it out. Its
    // grey is 0x10 and the stored one is 0x20, which lets the pixel check below tell which of them
    // was shown.
    server_.Route("/broken.png", LoopbackServer::Status(500, TinyPictureCodec::Picture('\x10')));
    PlayerPrefs::SetString("ImgIntersitial", sys::Base64::Encode(TinyPictureCodec::Picture('\x20')));
    engine::LogCapture log;
    auto& interstitial = MakeInterstitial();
    const auto games = Catalogue({{"Other", 2}}, server_.Url("/broken.png"));
    interstitial.OnGamesAreReady(&games);
    ASSERT_TRUE(StepUntil(harness_, [&] { return interstitial.hasBeenLoaded; }));

    EXPECT_TRUE(interstitial.usingMemory);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "No internet conection or couldn't download the image"));
    // The kept grey, not the error body's.
    EXPECT_EQ(interstitial.image()->GetSprite()->Texture()->GetPixel32(0, 0).r, 0x20);
    // Setting a game again after the failure must not start another download: ten frames later the
    // server has still seen one request.
    interstitial.setGame(games[0]);
    harness_.StepFrames(10);
    EXPECT_EQ(server_.Requests().size(), 1U);
}

TEST_F(CrossPromoDisplayTest, PicturesAndLinksOutsideTheAllowedSchemesAreIgnored) {
    engine::RecordingUrlHandler opened;
    auto& interstitial = MakeInterstitial();
    // The file address tests the picture and the javascript address below tests the link. Only the
    // iOS link is replaced, as that is the one opened when not on Android.
    auto games = Catalogue({{"Other", 2}}, "file:///etc/passwd");
    games[0].iOSLink = "javascript:alert(1)";
    interstitial.OnGamesAreReady(&games);
    // Gives a wrongly started download some frames in which to reach the server, so that the empty
    // request list means something.
    harness_.StepFrames(5);
    interstitial.ClickPromo();
    EXPECT_FALSE(interstitial.hasBeenLoaded);
    EXPECT_TRUE(opened.Urls().empty());
    EXPECT_TRUE(server_.Requests().empty());
}

TEST_F(CrossPromoDisplayTest, ShowingAndClickingReportTheGame) {
    engine::RecordingUrlHandler opened;
    auto& interstitial = MakeInterstitial();
    const auto games = Catalogue({{"Other", 2}}, PictureUrl());
    interstitial.OnGamesAreReady(&games);
    // Showing is a coroutine with a delay. After two stepped seconds the promo is still hidden,
    // and the wait below covers the rest without fixing its exact length.
    interstitial.StartRoutine(interstitial.TryShowPromo());
    harness_.StepSeconds(2.0);
    EXPECT_FALSE(interstitial.uiGO->ActiveSelf());
    ASSERT_TRUE(StepUntil(harness_, [&] { return interstitial.uiGO->ActiveSelf(); }));
    interstitial.ClickPromo();

    const auto events = analytics_.Events();
    // Asserted rather than expected, because the lines below index both events.
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[0].name, "Cross Promo Show");
    EXPECT_EQ(events[1].name, "Cross Promo Click");
    for (const auto& event : events) {
        EXPECT_EQ(event.data.Find("Game Name")->ToString(), "Other");
    }
    // Not Android: the iOS link.
    EXPECT_EQ(opened.Urls(), std::vector<std::string>{"https://apps.example/Other"});
}

TEST_F(CrossPromoDisplayTest, BannersNeverLoopOrFaultWhateverTheCatalogue) {
    struct BannerCase {
        std::vector<std::pair<std::string, int>> games;
        // Counts different games, not slots. The own game never counts: with A, B, C, D and the
        // own game there are four candidates, yet the number stops at 3.
        std::size_t filled;
    };
    const BannerCase cases[] = {
        {{}, 0},
        {{{kOwnName, 1}}, 0},
        {{{"A", 1}}, 1},
        {{{kOwnName, 1}, {"A", 1}}, 1},
        {{{"A", 1}, {"B", 1}}, 2},
        {{{"A", 1}, {"B", 1}, {"C", 1}, {kOwnName, 1}, {"D", 1}}, 3},
    };
    auto& promo = MakeBanners();
    for (const auto& banner : cases) {
        SCOPED_TRACE(banner.games.size());
        // One component serves all the cases, so names left from the previous catalogue are
        // cleared before they could be counted in this one.
        promo.gameNames = {};
        const auto games = Catalogue(banner.games);
        promo.HandleGames(&games);
        // A set counts a game shown in two banners once, so a repeated game leaves the size short
        // of the expected number.
        std::set<std::string> shown;
        for (const auto& name : promo.gameNames) {
            if (!name.empty()) {
                EXPECT_NE(name, kOwnName);
                shown.insert(name);
            }
        }
        EXPECT_EQ(shown.size(), banner.filled) << "each filled banner shows another game";
    }
}

TEST_F(CrossPromoDisplayTest, ABannerShowsItsPictureAndReportsItsClick) {
    auto& promo = MakeBanners();
    const auto games = Catalogue({{"A", 1}, {"B", 1}, {"C", 1}}, PictureUrl());
    promo.HandleGames(&games);
    auto* image = promo.banners[0]->GetComponent<engine::Image>();
    // The image was created disabled, so its being enabled marks the arrival of the picture.
    ASSERT_TRUE(StepUntil(harness_, [&] { return image->Enabled(); }));
    EXPECT_NE(image->GetSprite(), nullptr);
    promo.ClickBannerPromo(0);
    // An index without a banner has to be ignored: two clicks are made, but the one event expected
    // is that of banner 0, which holds the first game.
    promo.ClickBannerPromo(7);
    const auto events = analytics_.Events();
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].name, "Banner Promo Click");
    EXPECT_EQ(events[0].data.Find("Game Name")->ToString(), "A");
}

TEST_F(CrossPromoDisplayTest, TheListFillsItsItemsAndHidesTheRest) {
    engine::RecordingUrlHandler opened;
    auto& listObject = engine::GameObject::Create("List");
    listObject.SetActive(false);
    auto& list = listObject.AddComponent<ZeniCrossList>();
    // Each item is wired by hand as a scene would have it. The text and the button are added
    // before the components that expose them, so they are already there when those are added.
    for (int i = 0; i < 3; ++i) {
        auto& item = engine::GameObject::Create("Item");
        auto& entry = item.AddComponent<ZeniCrossGameObject>();
        auto& name = item.CreateChild("Name");
        name.AddComponent<engine::Text>();
        entry.gameName = &name.AddComponent<ZeniCrossGameName>();
        auto& install = item.CreateChild("Install");
        install.AddComponent<engine::Button>();
        entry.installButton = &install.AddComponent<ZeniCrossInstallButton>();
        list.items.emplace_back(&entry);
    }
    listObject.SetActive(true);
    const auto games = Catalogue({{"A", 1}, {"B", 1}});
    // The shared state and the argument carry the same games, so the outcome does not depend on
    // which of them is read.
    CrossPromotionState::setGames(games);
    list.HandleGames(&games);

    EXPECT_EQ(list.items[0]->gameName->text()->GetText(), "A");
    EXPECT_EQ(list.items[1]->gameName->text()->GetText(), "B");
    // Three items and two games: the spare item is deactivated as a whole, not just left without a
    // name.
    EXPECT_FALSE(list.items[2]->GetGameObject().ActiveSelf());
    // Invokes the button's own click event, so the link from the button to the opened address is
    // tested as well.
    list.items[1]->installButton->button()->OnClick().Invoke();
    // The Android link on every platform.
    EXPECT_EQ(opened.Urls(), std::vector<std::string>{"market://details?id=B"});
}

}  // namespace
