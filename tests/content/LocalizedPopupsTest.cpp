/*
 * Creates ready-made popups by prefab name and compares the texts of their labels with the
 * language selected in the localization singleton. The fixture registers the popup prefabs, and
 * both tests read the labels through one helper that returns them as a list, so the order of the
 * captions matters as well as their wording. The first test pins exact texts in two languages; the
 * second runs four dialogs through four languages.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/prefabs/popups/PopupPrefabs.h"
#include "platform/engine/app/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Instantiate.h"
#include "platform/engine/ui/Text.h"
#include "platform/textanim/TextAnimator.h"
#include "shell/localization/Localization.h"
#include "tests/support/EngineHarness.h"

namespace {

// The texts a ready-made dialog shows: title, message, accept and cancel captions.
std::vector<std::string> Texts(const engine::GameObject& popup) {
    std::vector<std::string> texts;
    for (const engine::Text* label : popup.GetComponentsInChildren<engine::Text>(true)) {
        texts.push_back(label->GetText());
    }
    return texts;
}

class LocalizedPopupsTest : public ::testing::Test {
protected:
    // The harness member is built before this body runs, so its prefab registry is there to be
    // filled. The tests create popups by name and need this registration first.
    LocalizedPopupsTest() { content::RegisterPopupPrefabs(harness.Engine().GetPrefabs()); }

    EngineHarness harness;
};

TEST_F(LocalizedPopupsTest, TheExitQuestionIsAskedInTheSelectedLanguageAndFollowsAChange) {
    engine::GameObject* popup = engine::Instantiate("Popups/AppExitPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Texts(*popup), (std::vector<std::string>{"<wave>Leaving?</wave>",
                                                       "Do you want to quit the game?", "Yes", "No"}));
    EXPECT_NE(popup->GetComponentInChildren<textanim::TextAnimator>(), nullptr) << "the title waves";

    // The popup is already open and is not created again, so the new texts can only appear if its
    // labels react to the change.
    Lexmere::Localization::Instance()->SelectLanguage("es");
    EXPECT_EQ(Texts(*popup),
              (std::vector<std::string>{"<wave>¿Te vas?</wave>", "¿Quieres salir del juego?", "Sí", "No"}));
}

TEST_F(LocalizedPopupsTest, EveryReadyMadeDialogFindsItsKeysInEveryLanguage) {
    for (const char* language : {"en", "es", "fr", "ru"}) {
        Lexmere::Localization::Instance()->SelectLanguage(language);
        for (const char* name : {"AppExitPopup", "GDPR_OptOut", "CCPA_OptOut", "IOS14PopUp"}) {
            engine::GameObject* popup = engine::Instantiate(std::string("Popups/") + name);
            ASSERT_NE(popup, nullptr) << name;
            for (const std::string& text : Texts(*popup)) {
                EXPECT_FALSE(text.empty()) << name << " in " << language;
                // A '[' anywhere in a text counts as a key that was not found, so no caption of
                // these dialogs may contain one.
                EXPECT_EQ(text.find('['), std::string::npos) << name << " in " << language << ": " << text;
            }
        }
    }
}

}  // namespace
