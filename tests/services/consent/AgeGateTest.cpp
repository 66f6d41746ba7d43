/*
 * Checks how a time offset sorts a player as "EU" or "WW", how the age gate turns a slider
 * position into a shown, stored and reported age, and how a stored age limits analytics tracking.
 * The "PlayerAge" preference links the last two: the gate writes it, and the minor check and the
 * startup step act on it. The gate's tests read the outcome from recording kits, which are cleared
 * or compared with an earlier count before each step.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/analytics/Analytics.h"
#include "platform/engine/analytics/RecordingAnalyticsSink.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/controls/Slider.h"
#include "platform/kits/analytics/RecordingAttributionKit.h"
#include "services/consent/AgeGate.h"
#include "services/consent/CCPA.h"
#include "services/consent/DisableAnalyticsOnStartup.h"
#include "services/consent/UserType.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::PlayerPrefs;

TEST(UserTypeTest, EuropeanByTheWholeHoursOfTheOffsetInForce) {
    struct Case {
        int hours, minutes;
        const char* type;
    };
    // The range runs from -2 to 3, both included, and minutes are cut toward zero: 3:30 counts as
    // 3 and -2:30 as -2, both "EU".
    for (const Case& c : {Case{-3, 0, "WW"}, Case{-2, 0, "EU"}, Case{3, 0, "EU"}, Case{4, 0, "WW"},
                          Case{3, 30, "EU"}, Case{-2, -30, "EU"}, Case{5, 45, "WW"}, Case{0, 0, "EU"}}) {
        EXPECT_EQ(UserType::FromUtcOffset(sys::TimeSpan(c.hours, c.minutes, 0)), c.type)
            << c.hours << ":" << c.minutes;
    }
}

class AgeGateTest : public ::testing::Test {
protected:
    AgeGateTest() {
        auto& object = engine::GameObject::Create("AgeGate");
        gate = &object.AddComponent<AgeGate>();
        gate->ageTxt = &object.CreateChild("AgeText").AddComponent<engine::Text>();
        slider = &object.CreateChild("AgeSlider").AddComponent<engine::Slider>();
        // The end of the slider stands for "65 or older", shown as "65+".
        slider->SetMaxValue(65.0f);
        gate->ageSlider = slider;
        gate->okButton = &object.CreateChild("OkButton");
        // Runs the gate's first frame; whatever it reported is then dropped.
        harness.StepFrames(1);
        engineAnalytics.Clear();
    }

    EngineHarness harness;
    engine::RecordingAnalyticsSink engineAnalytics;
    kits::RecordingAttributionKit attribution;
    AgeGate* gate = nullptr;
    engine::Slider* slider = nullptr;
};

TEST_F(AgeGateTest, TheSliderShowsTheAgeAndConfirmingStoresReportsAndForgetsChildren) {
    struct Case {
        float value;
        const char* shown;
        bool confirmable;
        int reported;
        bool forgotten;
    };
    // Fractions are cut, so 10.7 shows as 10. The report is held between 12 and 65, so 0 and 10
    // are both sent as 12, while the stored age stays exact. Ages 15 and 16 sit on either side of
    // the limit for children.
    for (const Case& c : {Case{65.0f, "65+", true, 65, false}, Case{0.0f, "- -", false, 12, true},
                          Case{10.7f, "10", true, 12, true}, Case{15.0f, "15", true, 15, true},
                          Case{16.0f, "16", true, 16, false}}) {
        SCOPED_TRACE(c.shown);
        engineAnalytics.Clear();
        // The kit's count keeps growing over the loop, so the difference is what one confirmation
        // added.
        const int forgetsBefore = attribution.ForgetMeRequests();
        // Set without notifying, so the explicit SetAgeText call is what updates the label and the
        // button.
        slider->SetValueWithoutNotify(c.value);
        gate->SetAgeText();
        EXPECT_EQ(gate->ageTxt->GetText(), c.shown);
        EXPECT_EQ(gate->okButton->ActiveSelf(), c.confirmable);

        gate->SetAge();
        EXPECT_EQ(PlayerPrefs::GetInt("PlayerAge"), static_cast<int>(c.value));
        ASSERT_EQ(engineAnalytics.Count(), 1u);
        EXPECT_EQ(engineAnalytics.Events()[0].name, "AgeGate_Set");
        EXPECT_EQ(engineAnalytics.Events()[0].data, (engine::AnalyticsData{{"age", c.reported}}));
        EXPECT_EQ(attribution.ForgetMeRequests() - forgetsBefore, c.forgotten ? 1 : 0);
        EXPECT_EQ(CCPA::isMinor(), static_cast<int>(c.value) < 16);
    }
    // Beyond the slider's end, the report still stops at 65.
    gate->ageInt = 70;
    engineAnalytics.Clear();
    gate->SetAge();
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerAge"), 70);
    EXPECT_EQ(engineAnalytics.Events()[0].data, (engine::AnalyticsData{{"age", 65}}));
}

TEST(DisableAnalyticsOnStartupTest, LimitsTrackingForARefusalOrAMinorAndNeverLiftsIt) {
    EngineHarness harness;
    DisableAnalyticsOnStartup::OnRuntimeMethodLoad();
    EXPECT_FALSE(engine::Analytics::LimitUserTracking());
    PlayerPrefs::SetInt("PlayerAge", 12);
    DisableAnalyticsOnStartup::OnRuntimeMethodLoad();
    EXPECT_TRUE(engine::Analytics::LimitUserTracking());
    // An adult age stored later does not clear the limit, because the startup step can set it but
    // does not lift it.
    PlayerPrefs::SetInt("PlayerAge", 30);
    DisableAnalyticsOnStartup::OnRuntimeMethodLoad();
    EXPECT_TRUE(engine::Analytics::LimitUserTracking());
}

}  // namespace
