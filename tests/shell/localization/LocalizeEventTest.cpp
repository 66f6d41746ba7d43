/*
 * Checks when components subscribed through AddOnLocalizeEvent are refreshed: on subscribing, and
 * again on each language change. Label stores the text it looks up at every refresh, so its
 * history shows both how often it was called and in which language. LabelBehaviour only counts its
 * calls, and lives on a game object so that it can be disabled and destroyed.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Destroy.h"
#include "platform/engine/core/GameObject.h"
#include "tests/shell/localization/LocalizationFixture.h"

namespace l10n_test {
namespace {

using engine::LogType;
using Lexmere::Localization;

struct Label : Lexmere::ILocalizedComponent {
    std::vector<std::string> shown;
    bool fails = false;
    void OnLocalize() override {
        if (fails) {
            throw std::runtime_error("broken label");
        }
        shown.push_back(Localization::Get("HELLO"));
    }
};

class LabelBehaviour : public engine::Behaviour, public Lexmere::ILocalizedComponent {
public:
    int refreshed = 0;
    void OnLocalize() override { ++refreshed; }
};

TEST_F(LocalizationTest, ComponentsAreRefreshedAtOnceAndOnEveryLanguageChange) {
    Start();
    Label label;
    Settings().AddOnLocalizeEvent(label);
    Settings().AddOnLocalizeEvent(label);  // replaces the first subscription
    Settings().SelectLanguage("es");
    // Each of the two subscriptions refreshed the label once, giving two "Hello"; the language
    // change added a single "Hola", so only one subscription was left.
    EXPECT_EQ(label.shown, (std::vector<std::string>{"Hello", "Hello", "Hola"}));

    Settings().RemoveOnLocalizeEvent(label);
    Settings().SelectLanguage("ja");
    EXPECT_EQ(label.shown.size(), 3U);
}

TEST_F(LocalizationTest, AFailingComponentIsLoggedAndTheOthersStillRefresh) {
    Start();
    Label broken;
    Label fine;
    Settings().AddOnLocalizeEvent(fine);
    broken.fails = true;
    Settings().AddOnLocalizeEvent(broken);
    Label last;
    Settings().AddOnLocalizeEvent(last);
    // Drops anything logged while subscribing, so the error found below must come from the
    // language change.
    Log().Clear();

    Settings().SelectLanguage("ja");
    EXPECT_EQ(fine.shown.back(), "Konnichiwa");
    EXPECT_EQ(last.shown.back(), "Konnichiwa");
    EXPECT_TRUE(Log().Contains(LogType::Error, "broken label"));
    for (Label* label : {&fine, &broken, &last}) {
        // The labels are locals, so they are unsubscribed before they go out of scope.
        Settings().RemoveOnLocalizeEvent(*label);
    }
}

TEST_F(LocalizationTest, ADestroyedComponentIsNeverCalled) {
    Start();
    auto& object = engine::GameObject::Create("Label");
    auto& label = object.AddComponent<LabelBehaviour>();
    Settings().AddOnLocalizeEvent(label);
    EXPECT_EQ(label.refreshed, 1);
    object.SetActive(false);
    Settings().SelectLanguage("es");
    EXPECT_EQ(label.refreshed, 2);  // a disabled component is still refreshed

    engine::DestroyImmediate(object);
    Settings().SelectLanguage("ja");
    // The label can no longer be read, so the test looks at the subscriber count instead: its
    // entry must be gone.
    EXPECT_EQ(Settings().Localize.Count(), 0U);
}

}  // namespace
}  // namespace l10n_test
