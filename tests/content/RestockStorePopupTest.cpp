/*
 * Opens the restock shop with the main scene's button, buys offers with the coins in the save, and
 * checks the price text, the picture and the balance. The fixture loads the scene, OpenShop
 * returns the item views of the opened popup, and CloseShop takes the popup away again, so a test
 * can open the shop twice and see what was kept. The balance is read from the save each time, not
 * from the screen.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/prefabs/popups/PopupPrefabs.h"
#include "content/prefabs/scenes/Scenes.h"
#include "platform/engine/app/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/ui/controls/Button.h"
#include "platform/media/SdlFontLoader.h"
#include "shell/localization/Localization.h"
#include "shell/locator/Zeni.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/stores/NItemStoreController.h"
#include "state/save/DeclaredVariables.h"
#include "state/save/SaveManager.h"
#include "tests/support/EngineHarness.h"

namespace {

using Quillmoss::Inventory::NItemStoreController;
using Quillmoss::VoveVuzuruzad::SaveManager;
namespace DeclaredVariables = Quillmoss::VoveVuzuruzad::DeclaredVariables;

// The fixture's read and the test's write both address the coin balance by this GUID.
const sys::Guid kCoins = sys::Guid::Parse(DeclaredVariables::Coins.id);

// The game's main scene with its popups, the store's offers at 30 coins each.
class RestockStorePopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        media::InstallMedia();
        content::RegisterScenes(harness.Engine().GetSceneRegistry());
        content::RegisterPopupPrefabs(harness.Engine().GetPrefabs());
        engine::SceneManager::LoadScene(content::kMainScene);
        harness.StepFrames(2);
    }

    // Taps the placeholder screen's shop button; the views of the popup that opens.
    std::vector<NItemStoreController*> OpenShop() {
        engine::GameObject* button = engine::GameObject::Find("RestockStoreButton");
        // ASSERT macros return without a value, so they cannot be used in a function that returns
        // a vector. A missing button is reported here and the caller gets an empty list.
        EXPECT_NE(button, nullptr);
        if (button == nullptr) {
            return {};
        }
        button->GetComponent<engine::Button>()->Press();
        harness.StepSeconds(0.5);
        EXPECT_TRUE(Zeni::PopUp()->IsPopupEnabled("RestockStorePopup(Clone)"));
        return engine::GameObject::Find("RestockStorePopup(Clone)")
            ->GetComponentsInChildren<NItemStoreController>();
    }

    void CloseShop() {
        Zeni::PopUp()->PopNavigationItem();
        harness.StepSeconds(0.5);
    }

    // The fallback of -1 differs from the balances the tests expect by number (100, 70 and 29), so
    // getting it back fails those checks.
    static int Coins() { return SaveManager::GetPersistentVariable<int>(kCoins, -1); }

    EngineHarness harness;
};

TEST_F(RestockStorePopupTest, TheShopButtonOpensTheStoreWhoseOffersAreBoughtWithTheStartingCoins) {
    const auto views = OpenShop();
    ASSERT_EQ(views.size(), 3U);
    for (const NItemStoreController* view : views) {
        EXPECT_EQ(view->price->GetText(), "30");
        EXPECT_TRUE(view->itemImage->Enabled());
        EXPECT_NE(view->itemImage->GetSprite(), nullptr);
    }
    EXPECT_EQ(Coins(), 100) << "the authored start";

    // One purchase at 30 takes the balance from 100 to 70. Only the bought view may turn to the
    // sold text; its neighbour still shows 30.
    views[1]->buyButton->Press();
    EXPECT_EQ(Coins(), 70);
    EXPECT_EQ(views[1]->price->GetText(), Lexmere::Localization::Get("Store_Sold"));
    EXPECT_EQ(views[0]->price->GetText(), "30");
}

TEST_F(RestockStorePopupTest, ATapWithTooLittleCurrencyLeavesTheOfferOnSale) {
    // One coin short of the price of 30, set before the shop opens.
    SaveManager::SetPersistentVariable<int>(kCoins, 29);
    const auto views = OpenShop();
    ASSERT_EQ(views.size(), 3U);
    // The stored text is copied before the tap and compared afterwards, so a refused purchase has
    // to leave the preferences alone as well as the screen.
    const std::string record = engine::PlayerPrefs::GetString("8_Item_0");

    views[0]->buyButton->Press();

    EXPECT_EQ(views[0]->price->GetText(), "30");
    EXPECT_EQ(Coins(), 29);
    EXPECT_EQ(engine::PlayerPrefs::GetString("8_Item_0"), record);
}

TEST_F(RestockStorePopupTest, ABoughtOfferOpenedAgainShowsTheSoldTextInTheLanguagesFontWithoutItsPicture) {
    // The offer is bought in one opening and inspected in the next, so the sold look has to
    // survive the closing of the popup.
    OpenShop()[2]->buyButton->Press();
    CloseShop();

    const auto views = OpenShop();
    ASSERT_EQ(views.size(), 3U);
    const NItemStoreController& sold = *views[2];
    EXPECT_FALSE(sold.itemImage->Enabled());
    EXPECT_EQ(sold.price->GetText(), Lexmere::Localization::Get("Store_Sold"));
    const Lexmere::Localization* localization = Lexmere::Localization::Instance();
    ASSERT_NE(localization, nullptr);
    ASSERT_TRUE(localization->CurrentTMPFont && localization->CurrentFontMaterial);
    EXPECT_EQ(sold.price->Font(), localization->CurrentTMPFont->Name());
    EXPECT_EQ(sold.price->GetMaterial(), localization->CurrentFontMaterial->GetMaterial(0));

    // With 100 coins at the start and a price of 30 this is 70, enough for another purchase. An
    // unchanged balance therefore means the tap was refused because the offer is sold, not for
    // lack of coins.
    const int coins = Coins();
    views[2]->buyButton->Press();
    EXPECT_EQ(Coins(), coins) << "it is not bought again";
}

}  // namespace
