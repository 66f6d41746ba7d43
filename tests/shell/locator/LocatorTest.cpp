// The locator and the manager host: the order in which the managers come up, what an unset manager
// reports, the save at pause, focus loss and quit, and the host's lookup by type.

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/Destroy.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/sys/Guid.h"
#include "shell/locator/ToolDailyRewardsManager.h"
#include "shell/locator/Zeni.h"
#include "shell/locator/ZeniManager.h"
#include "shell/popups/PopupNavigationController.h"
#include "state/save/SaveController.h"
#include "state/save/SaveManager.h"
#include "tests/support/EngineHarness.h"

namespace {

namespace managers = Quillmoss::CentrilizedManager;
using Quillmoss::VoveVuzuruzad::SaveController;
using Quillmoss::VoveVuzuruzad::SaveManager;

// A stand-in for the managers of the higher layers: logs "Init " and its object's name.
class RecordingManager : public managers::ZeniToolManager {
public:
    // With the object's name in the message, the log shows which manager started and in what
    // order.
    void Init() override { engine::Debug::Log("Init " + GetGameObject().Name()); }
    [[nodiscard]] std::string_view FullTypeName() const noexcept override { return "Tests.RecordingManager"; }
};

// Adds nothing but a distinct type, which lets the host test ask for the base type and find a
// derived manager. It inherits FullTypeName, so it is listed under the base's name.
class OtherRecordingManager final : public RecordingManager {};

class RecordingPopups final : public managers::PopupNavigationController {
public:
    // Logs first and then runs the real start, so the message marks this manager's place in the
    // sequence.
    void Init() override {
        engine::Debug::Log("Init popups");
        PopupNavigationController::Init();
    }
};

// Each manager gets an object of its own, whose name then identifies it in the log.
template <class T>
T& AddManager(const std::string& name) {
    return engine::GameObject::Create(name).AddComponent<T>();
}

// Keeps the order of the entries but drops their types; where a type matters, the tests ask the
// capture itself.
std::vector<std::string> Messages(const engine::LogCapture& log) {
    std::vector<std::string> messages;
    for (const auto& entry : log.Entries()) {
        messages.push_back(entry.message);
    }
    return messages;
}

class LocatorTest : public ::testing::Test {
protected:
    // Leaves popUpManager and audioManager unset. A test that needs popups must set them before
    // the first frame, because that is when the managers are started.
    Zeni& AddLocator() {
        auto& zeni = AddManager<Zeni>("Zeni");
        zeni.cheatsManager = &AddManager<RecordingManager>("cheats");
        zeni.adsManager = &AddManager<RecordingManager>("ads");
        zeni.iapManager = &AddManager<RecordingManager>("iap");
        return zeni;
    }

    // Members are built in this order and destroyed in reverse, so the harness exists for as long
    // as the log capture does.
    EngineHarness harness;
    engine::LogCapture log;
};

TEST_F(LocatorTest, StartsTheManagersInOrderAndSkipsAnUnsetOneWithAnErrorNamingIt) {
    Zeni& zeni = AddLocator();
    zeni.popUpManager = &AddManager<RecordingPopups>("popups");
    harness.StepFrames(1);

    // The whole log is compared, so an extra or misplaced message fails too. The error stands
    // where the audio manager would have started, and the managers after it still get their turn.
    const std::vector<std::string> expected{
        "Init popups",
        "Zeni: the field audioManager is not set on the Zeni prefab; its manager is not initialised.",
        "Init cheats", "Init ads", "Init iap"};
    EXPECT_EQ(Messages(log), expected);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "audioManager"));
}

TEST_F(LocatorTest, AnUnsetPopupManagerIsReportedInTheFrameworksWordsAndTheOthersStillStart) {
    AddLocator();
    harness.StepFrames(1);

    // A missing popup manager has its own message, unlike the one that names the field for a
    // missing audio manager.
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "Set PopupNavigationController instance in the varible popUpManager on the Zeni "
                             "prefab."));
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Init iap"));
}

TEST_F(LocatorTest, GettersFollowTheFoundLocatorAndFindAnotherOnceItIsDestroyed) {
    // Without a locator the getters give null; they do not create one.
    EXPECT_EQ(Zeni::Instance(), nullptr);
    EXPECT_EQ(Zeni::PopUp(), nullptr);

    Zeni& first = AddLocator();
    auto& popups = AddManager<RecordingPopups>("popups");
    first.popUpManager = &popups;
    EXPECT_EQ(Zeni::Instance(), &first);
    EXPECT_EQ(Zeni::PopUp(), &popups);
    // The locator exists but this field was never set, so the getter passes the null on.
    EXPECT_EQ(Zeni::AudioManager(), nullptr);

    engine::Destroy(first.GetGameObject());
    harness.StepFrames(1);
    // The popup manager itself is still alive; it is out of reach because the getter goes through
    // the locator.
    EXPECT_EQ(Zeni::PopUp(), nullptr);
    Zeni& second = AddLocator();
    // The destroyed locator must not be remembered, or the second one would never be found.
    EXPECT_EQ(Zeni::Instance(), &second);
}

// The save is written when the application steps away, and only then.
TEST_F(LocatorTest, SavesADirtyStoreOnceWhenTheApplicationStepsAway) {
    AddLocator();
    harness.StepFrames(1);
    const sys::Guid variable = sys::Guid::Parse("60cf281f-d3db-4696-b172-cd2da0f8dd90");
    constexpr std::string_view kUntouched = "untouched";

    // A way of leaving the application and the matching way back. The lambdas below capture
    // nothing, so they convert to plain function pointers.
    struct Case {
        const char* name;
        void (*stepAway)(EngineHarness&);
        void (*comeBack)(EngineHarness&);
    };
    const Case cases[] = {
        {"pause", [](EngineHarness& h) { h.SetPaused(true); }, [](EngineHarness& h) { h.SetPaused(false); }},
        {"focus", [](EngineHarness& h) { h.SetFocused(false); },
         [](EngineHarness& h) { h.SetFocused(true); }},
    };
    for (const Case& step : cases) {
        SCOPED_TRACE(step.name);
        // Changing a variable is what makes the store dirty.
        SaveManager::SaveScritableFile().SetVariableValue(variable, "7");
        step.stepAway(harness);
        EXPECT_FALSE(SaveController::dirty());
        EXPECT_NE(engine::PlayerPrefs::GetString(SaveManager::CollectionPlayerPrefKey).find("\"7\""),
                  std::string::npos);

        // Clean: stepping away again writes nothing.
        engine::PlayerPrefs::SetString(SaveManager::CollectionPlayerPrefKey, std::string(kUntouched));
        // The application has to come back first, or the next step away would be no change of
        // state.
        step.comeBack(harness);
        step.stepAway(harness);
        EXPECT_EQ(engine::PlayerPrefs::GetString(SaveManager::CollectionPlayerPrefKey), kUntouched);

        // Coming back writes nothing, even while dirty.
        SaveManager::SaveScritableFile().SetVariableValue(variable, "8");
        step.comeBack(harness);
        EXPECT_TRUE(SaveController::dirty());
        EXPECT_EQ(engine::PlayerPrefs::GetString(SaveManager::CollectionPlayerPrefKey), kUntouched);
        // Writes the pending change so that the next case starts with a clean store.
        SaveManager::Serialize();
    }

    // A value not used before, so finding it in the preferences proves that quitting wrote it.
    SaveManager::SaveScritableFile().SetVariableValue(variable, "9");
    harness.Quit();
    EXPECT_FALSE(SaveController::dirty());
    EXPECT_NE(engine::PlayerPrefs::GetString(SaveManager::CollectionPlayerPrefKey).find("\"9\""),
              std::string::npos);
}

TEST_F(LocatorTest, TheHostStartsAndLogsEveryManagerAndHandsOutTheFirstOfAType) {
    // No host exists yet, and the lookup answers null.
    EXPECT_EQ(managers::ZeniManager::GetManager<RecordingManager>(), nullptr);

    auto& first = AddManager<OtherRecordingManager>("first");
    AddManager<RecordingManager>("second");
    AddManager<managers::ToolDailyRewardsManager>("daily");
    // The host comes last and no frame is stepped afterwards: it collects, lists and starts the
    // managers while it is being added, so they must already exist.
    AddManager<managers::ZeniManager>("Host");

    // The lookup also accepts derived types, so the earlier OtherRecordingManager wins over the
    // exact match created after it.
    EXPECT_EQ(managers::ZeniManager::GetManager<RecordingManager>(), &first);
    EXPECT_EQ(managers::ZeniManager::GetManager<managers::PopupNavigationController>(), nullptr);
    ASSERT_EQ(managers::ZeniManager::instance()->Managers().size(), 3U);
    // All managers are listed before the first one is started, and both passes keep the order in
    // which they were created.
    const std::vector<std::string> expected{"first (Tests.RecordingManager)",
                                            "second (Tests.RecordingManager)",
                                            "daily (Quillmoss.CentrilizedManager.ToolDailyRewardsManager)",
                                            "Init first",
                                            "Init second",
                                            "Init From Daily Reward Manager"};
    EXPECT_EQ(Messages(log), expected);
}

}  // namespace
