// The QA cheats manager's start-up and use counts: the menu button of a marked device, the counts kept
// under "CEMS", the snapshot files kept only with the access code, and the device registration's reply.

#include <string>

#include <gtest/gtest.h>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/PrefabRegistry.h"
#include "platform/engine/device/FixedSystemInfo.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/engine/ui/controls/Button.h"
#include "platform/sys/Files.h"
#include "qa/cheats/CheatsManager.h"
#include "qa/cheats/CheatsSettings.h"
#include "qa/cheats/snapshots/SnapshotFolders.h"
#include "services/http/HttpRequestCore.h"
#include "shell/locator/Zeni.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/StepUntil.h"

namespace {

using engine::PlayerPrefs;
using VoveVuzuruzad::Cheats::CheatsManager;
using VoveVuzuruzad::Cheats::CheatsSettings;
using VoveVuzuruzad::Cheats::SnapshotFolders;

class CheatsManagerTest : public ::testing::Test {
protected:
    // Makes a new object and manager at each call but does not call Init, so a test can set fields
    // and preferences first. A second manager stands in for the next start of the app.
    CheatsManager& AddManager() {
        return engine::GameObject::Create("CheatsManager").AddComponent<CheatsManager>();
    }

    EngineHarness harness;
    // Fixes the device identifier to "device-1", the value that the menu preference is compared
    // with. The lambda is called at once, just to fill the values before the object is built.
    engine::FixedSystemInfo device{[] {
        engine::FixedSystemValues values;
        values.deviceUniqueIdentifier = "device-1";
        return values;
    }()};
};

TEST_F(CheatsManagerTest, CountsUsesUnderCemsAndReadsThemBackAtTheNextStart) {
    auto& manager = AddManager();
    manager.Init();
    EXPECT_EQ(CheatsManager::GetCheatUses("abc"), 0);

    manager.AddCheatUses("abc");
    manager.AddCheatUses("abc");
    manager.AddCheatUses("xyz");
    EXPECT_EQ(CheatsManager::GetCheatUses("abc"), 2);
    // Each use is written to the preferences as it is counted, so nothing further has to be called
    // before the next start.
    EXPECT_EQ(PlayerPrefs::GetString("CEMS"), R"({"abc":2,"xyz":1})");

    // Replaces the stored text behind the first manager's back. Two entries are unusable: "x" is
    // no number and 9999999999 exceeds a 32-bit integer.
    PlayerPrefs::SetString("CEMS", R"({"old":4,"bad":"x","big":9999999999})");
    engine::LogCapture log;
    AddManager().Init();
    EXPECT_EQ(CheatsManager::GetCheatUses("old"), 4);
    // Init replaces the counts in memory rather than adding to them, so "abc" from the first
    // manager is gone.
    EXPECT_EQ(CheatsManager::GetCheatUses("abc"), 0);
    EXPECT_EQ(CheatsManager::GetCheatUses("bad"), 0);
    // One error for each unusable entry; neither stops "old" from being read.
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
}

TEST_F(CheatsManagerTest, UnreadableCountsLeaveEveryCodeUnused) {
    // The text is cut off and is an array, not an object, so no count can be taken from it, not
    // even for a code spelled "1".
    PlayerPrefs::SetString("CEMS", "[1,2");
    engine::LogCapture log;
    AddManager().Init();
    EXPECT_EQ(CheatsManager::GetCheatUses("1"), 0);
    EXPECT_GE(log.Count(engine::LogType::Error), 1);
}

TEST_F(CheatsManagerTest, ShowsTheMenuButtonOnceOnTheMarkedDeviceOnly) {
    engine::Prefabs::Register("Tests/QaMenu", [](engine::GameObject& root) {
        root.CreateChild("Tap").AddComponent<engine::Button>();
    });
    auto& parent = engine::GameObject::Create("Menu");
    auto& manager = AddManager();
    // Parent and template must be set before Init, which creates the button from them.
    manager.MenuToShow = &parent.GetTransform();
    manager.menuButtonTemplate = engine::Prefabs::Find("Tests/QaMenu");

    // The preference must hold this device's own identifier; any other value leaves the menu out.
    PlayerPrefs::SetString("QA_MENU", "another-device");
    manager.Init();
    EXPECT_EQ(manager.Menu(), nullptr);

    PlayerPrefs::SetString("QA_MENU", "device-1");
    manager.Init();
    // The repeated Init must find the button already made, so the parent still has one child.
    manager.Init();
    ASSERT_NE(manager.Menu(), nullptr);
    EXPECT_EQ(parent.GetTransform().ChildCount(), 1U);

    engine::LogCapture log;
    // Child 0 is the "Tap" object that the registered prefab creates; its Button is what the
    // manager must have connected.
    manager.Menu()->GetTransform().GetChild(0).GetGameObject().GetComponent<engine::Button>()->Press();
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "QA console"));
}

TEST_F(CheatsManagerTest, KeepsTheSnapshotFilesOnlyWhereTheCountsHoldTheAccessCode) {
    const std::string accessCode = CheatsSettings::SnapshotAccessCode();
    // With an empty code the later steps would prove nothing about the access code.
    ASSERT_FALSE(accessCode.empty());
    // Folders and files are put in place first, so that Init has something to remove while the
    // counts lack the code.
    ASSERT_TRUE(sys::Files::CreateDirectory(SnapshotFolders::Bodies()));
    ASSERT_TRUE(sys::Files::CreateDirectory(SnapshotFolders::Imports()));
    ASSERT_TRUE(sys::Files::WriteAllText(SnapshotFolders::Bodies() / "a.txt", "[]"));
    ASSERT_TRUE(sys::Files::WriteAllText(SnapshotFolders::Index(), "{}"));

    auto& manager = AddManager();
    manager.Init();
    EXPECT_FALSE(sys::Files::DirectoryExists(SnapshotFolders::Bodies()));
    EXPECT_FALSE(sys::Files::DirectoryExists(SnapshotFolders::Imports()));
    EXPECT_FALSE(sys::Files::Exists(SnapshotFolders::Index()));
    EXPECT_FALSE(CheatsManager::SnapshotsOn());

    // Counting the access code turns snapshots on at once and creates both folders again, without
    // another Init.
    manager.AddCheatUses(accessCode);
    EXPECT_TRUE(CheatsManager::SnapshotsOn());
    EXPECT_TRUE(sys::Files::DirectoryExists(SnapshotFolders::Bodies()));
    EXPECT_TRUE(sys::Files::DirectoryExists(SnapshotFolders::Imports()));

    ASSERT_TRUE(sys::Files::WriteAllText(SnapshotFolders::Bodies() / "kept.txt", "[]"));
    // With the code among the counts, Init leaves the files alone, in contrast to the first call.
    manager.Init();
    EXPECT_TRUE(sys::Files::Exists(SnapshotFolders::Bodies() / "kept.txt"));
}

// Success is either success 1 or a refusal whose message says the entry is a duplicate, as the
// device is then already known. Other refusals, a body that is not JSON and a status of 500 leave
// the device unregistered, even when the failing reply's body claims success.
TEST_F(CheatsManagerTest, ARegistrationAcceptedOrAlreadyKnownMarksTheDeviceRegistered) {
    struct Case {
        LoopbackServer::Reply reply;
        bool registered;
    };
    auto& http = engine::GameObject::Create("Http").AddComponent<Quillmoss::Http::HttpRequestCore>();
    for (const Case& test :
         {Case{LoopbackServer::Json(R"({"success":1})"), true},
          Case{LoopbackServer::Json(R"({"success":0,"message":"Duplicate entry 'device-1'"})"), true},
          Case{LoopbackServer::Json(R"({"success":0,"message":"No"})"), false},
          Case{LoopbackServer::Json("<html>"), false},
          Case{LoopbackServer::Status(500, R"({"success":1})"), false}}) {
        SCOPED_TRACE(test.reply.body);
        LoopbackServer server;
        server.Route("/api/survey/cheats/AddDevice", test.reply);
        // An earlier case may have set the flag, so it is cleared to keep the cases independent of
        // one another.
        PlayerPrefs::DeleteKey("dUIToServer");
        engine::LogCapture log;
        http.HTTPPOST(server.Url("/api/survey/cheats/AddDevice"), engine::WWWForm{},
                      Quillmoss::Http::HttpRequestCore::Callback(&CheatsManager::OnSusbcribedSuccess));
        // All five outcomes log a line holding this text; its first letter is left out so that
        // either case matches. Waiting for it means the callback has run before the flag is read.
        ASSERT_TRUE(StepUntil(harness, [&] { return log.Contains(engine::LogType::Log, "ubscribed"); }));
        EXPECT_EQ(PlayerPrefs::GetInt("dUIToServer"), test.registered ? 1 : 0);
    }
}

TEST_F(CheatsManagerTest, TheLocatorGivesItsCheatsManager) {
    // Without a locator object the static accessor returns null instead of failing, so callers can
    // test for it.
    EXPECT_EQ(Zeni::CheatsManager(), nullptr);
    auto& zeni = engine::GameObject::Create("Zeni").AddComponent<Zeni>();
    auto& manager = AddManager();
    // The locator hands out this same pointer, as the address comparison below requires.
    zeni.cheatsManager = &manager;
    EXPECT_EQ(Zeni::CheatsManager(), &manager);
}

}  // namespace
