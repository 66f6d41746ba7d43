/*
 * Checks what the settings screen shows and sends for support, and the link behind the website
 * button. A fixed device description replaces the real one, and opened addresses are recorded and
 * compared as text. The support object fills its texts in its first frame, so inputs it reads
 * there are set before MakeHelp and the step that follows.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/ConstructionScope.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/device/FixedSystemInfo.h"
#include "platform/engine/device/RecordingUrlHandler.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/ui/Text.h"
#include "shell/settings/ContactHelp.h"
#include "shell/settings/GoToWebsite.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using engine::GameObject;

// Returns the options by value so that the name can be set while the fixture's members are still
// being initialized.
EngineHarness::Options ProductNamed(std::string name) {
    EngineHarness::Options options;
    options.engine.productName = std::move(name);
    return options;
}

class SettingsLinksTest : public ::testing::Test {
protected:
    // A support corner; its id and version texts are shown after its first frame.
    ContactHelp& MakeHelp() {
        const engine::ConstructionScope scope;
        auto& help = GameObject::Create("Support").AddComponent<ContactHelp>();
        help.userIDText = &GameObject::Create("Id").AddComponent<engine::Text>();
        help.gameVersionText = &GameObject::Create("Version").AddComponent<engine::Text>();
        return help;
    }

    // Declared before device and opened, so it is constructed before them and destroyed after
    // them.
    EngineHarness harness{ProductNamed("My Game")};
    engine::FixedSystemInfo device{{.deviceUniqueIdentifier = "ab-cd",
                                    .deviceModel = "Pixel 7",
                                    .operatingSystem = "Android 14",
                                    .batteryLevel = 0.75f,
                                    .systemMemorySize = 3072,
                                    .locale = {"pt", "BR"}}};
    engine::RecordingUrlHandler opened;
};

TEST_F(SettingsLinksTest, TheSupportIdPicksTheIdentifiersCharactersByAGrowingStrideWithoutDashes) {
    // The expected texts fit this rule: for i = 0, 1, 2 and on, take the character at i modulo the
    // number still left, and drop dashes afterwards. "ab-cd" gives a, then the dash (1 of 4), d (2
    // of 3), c (3 mod 2 = 1) and b, hence "adcb". Dropping the dash first would give "acbd".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ab-cd", "ID: adcb"}, {"1234-5678", "ID: 13684275"}, {"abcdef", "ID: acebdf"}, {"", "ID: "}};
    for (const auto& [identifier, shown] : cases) {
        // Changed before the object is made, because the text is worked out once its first frame
        // runs.
        device.GetValues().deviceUniqueIdentifier = identifier;
        ContactHelp& help = MakeHelp();
        harness.StepFrames(1);
        EXPECT_EQ(help.userIDText->GetText(), shown) << identifier;
    }
}

TEST_F(SettingsLinksTest, TheVersionComesFromTheGameVersionTextAndIsEmptyWithoutIt) {
    ContactHelp& help = MakeHelp();
    harness.StepFrames(1);
    EXPECT_EQ(help.gameVersionText->GetText(), "0.1.0");

    const TemporaryFolder emptyContent;
    // An empty folder as the content root leaves the version text nowhere to be found. The folder
    // object lives until the test ends, so the path stays valid for the step below.
    engine::Resources::SetRoot(emptyContent.Path());
    const engine::LogCapture log;
    ContactHelp& bare = MakeHelp();
    harness.StepFrames(1);
    EXPECT_EQ(bare.versionToShow, "");
    EXPECT_EQ(bare.gameVersionText->GetText(), "");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "GameVersion"));
}

TEST_F(SettingsLinksTest, TheSupportMailCarriesTheDeviceInItsEscapedSubjectAndBody) {
    // This stored choice is the last part of the mail's language line, after the device's own
    // locale.
    engine::PlayerPrefs::SetString("Lexmere.SelectedLanguage", "es");
    ContactHelp& help = MakeHelp();
    harness.StepFrames(1);
    // Set after the first frame, which would otherwise replace it with the version from the
    // content.
    help.versionToShow = "1.2";
    help.SendEmail();

    ASSERT_EQ(opened.Urls().size(), 1u);
    // Unescaped, the language line reads "pt-BR::pt::es": the locale, its language alone and the
    // stored choice. The battery level 0.75 is written as the percentage 75, and %0D%0A is the CR
    // LF pair that ends a mail line.
    EXPECT_EQ(
        opened.Urls()[0],
        "mailto:support@railwick.example?subject=My%20Game%20-%20%3A1.2&body="
        "The%20next%20information%20will%20help%20the%20team%20understand%20your%20concerns%2C%20if%20you%20"
        "don%27t%20feel%20happy%20sharing%20any%20of%20this%20information%20you%20can%20delete%20it."
        "%0D%0A%0D%0A"
        "System%3A%20Pixel%207%20-%20Android%2014%0D%0A"
        "Language%3A%20pt-BR%3A%3Apt%3A%3Aes%0D%0A"
        "Battery%20Level%3A%2075%0D%0A"
        "Memory%3A%203072%0D%0A"
        "ID%3A%20adcb%0D%0A");
}

TEST_F(SettingsLinksTest, MailEscapingWritesBlanksAsPercentTwentyAndKeepsAPlusApart) {
    // A plus becomes %2B, so it cannot be mistaken for a blank. The third text starts with one
    // letter made of two UTF-8 bytes, each escaped by itself; of the ASCII marks after it only the
    // tilde changes.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"My Game", "My%20Game"}, {"a+b c", "a%2Bb%20c"}, {"\xC3\xB1*_.-~", "%C3%B1*_.-%7E"}};
    for (const auto& [text, escaped] : cases) {
        EXPECT_EQ(ContactHelp::MyEscapeURL(text), escaped) << text;
    }
}

TEST_F(SettingsLinksTest, TheWebsiteButtonOpensItsAddress) {
    GameObject::Create("Website").AddComponent<GoToWebsite>().Go_to_website("https://railwick.example");
    EXPECT_EQ(opened.Urls(), std::vector<std::string>{"https://railwick.example"});
}

}  // namespace
