/*
 * Exercises the buy-button component against a local store: the price text it shows, and which
 * button's callback receives a purchase. The fixture installs the store under the identifier a.b
 * before it builds the purchase scene, and Button makes a pack item on demand. The store starts
 * and answers while frames are stepped, so a test steps frames before it reads labels, granted ids
 * or transaction states.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/Destroy.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/controls/Button.h"
#include "services/purchases/IAP_EditorHelper.h"
#include "tests/services/purchases/PurchaseScene.h"
#include "tests/support/EngineHarness.h"

namespace {

EngineHarness::Options Identified() {
    EngineHarness::Options options;
    options.engine.identifier = "a.b";
    return options;
}

// Button leaves its callback out when no list is passed, so the label tests run without a buyer.
class IAP_EditorHelperTest : public ::testing::Test {
protected:
    // A pack button with its price label; built inactive so that fields are set before its creation steps.
    template <class Helper = IAP_EditorHelper>
    Helper& Button(IAP_Product product, std::vector<std::string>* granted = nullptr) {
        auto& object = engine::GameObject::Create("Pack");
        object.SetActive(false);
        object.AddComponent<engine::Button>();
        auto& helper = object.AddComponent<Helper>();
        helper.product = product;
        helper.costIAP = &object.CreateChild("Cost").AddComponent<engine::Text>();
        // Subscribed while the object is still inactive, so the callback is in place before
        // activation can hand over a purchase kept from earlier. The lambda holds the raw pointer,
        // so the list must outlive the button.
        if (granted != nullptr) {
            helper.AddOnSuccess([granted](const kits::Product* p) { granted->push_back(p->id); });
        }
        object.SetActive(true);
        return helper;
    }

    static std::string Label(const IAP_EditorHelper& helper) { return helper.costIAP->GetText(); }

    // Members are built in this order: the harness supplies the data path and identifier, the
    // store takes both, and the scene comes last, so its start finds the store installed.
    EngineHarness harness{Identified()};
    std::shared_ptr<kits::LocalStore> store = PurchaseScene::InstallStore(harness.DataPath());
    PurchaseScene scene;
};

TEST_F(IAP_EditorHelperTest, TheLabelShowsThePriceFromTheNextEnableAfterTheStart) {
    auto& button = Button(IAP_Product::pack2);
    EXPECT_EQ(Label(button), "") << "no price before the store has started";
    // The store is up after these frames, yet the label stays empty: a start does not refresh a
    // button that is already enabled.
    harness.StepFrames(2);
    EXPECT_EQ(Label(button), "");
    button.SetEnabled(false);
    button.SetEnabled(true);
    EXPECT_EQ(Label(button), "1.99 USD");
}

// Built by hand because Button has no parameter for the localization key, which must be set before
// activation. With the store already started, a single activation is enough to fill the label.
TEST_F(IAP_EditorHelperTest, ACustomTagShowsItsLocalizedTextWithThePrice) {
    harness.StepFrames(2);
    auto& object = engine::GameObject::Create("Tagged");
    object.SetActive(false);
    auto& helper = object.AddComponent<IAPCustomTag_EditorHelper>();
    helper.product = IAP_Product::pack2;
    helper.localizationKey = "IAP_BuyPrice";
    helper.costIAP = &object.CreateChild("Cost").AddComponent<engine::Text>();
    object.SetActive(true);
    EXPECT_EQ(Label(helper), "Buy 1.99 USD");
}

TEST_F(IAP_EditorHelperTest, TwoPurchasesInFlightEachGrantTheirOwnPackOnce) {
    harness.StepFrames(2);
    std::vector<std::string> grantedA;
    std::vector<std::string> grantedB;
    auto& buttonA = Button(IAP_Product::pack1, &grantedA);
    auto& buttonB = Button(IAP_Product::pack3, &grantedB);
    // Both presses come before a frame is stepped, so the two purchases wait together. Crossed
    // callbacks would put a.b.pack3 into grantedA, and a repeated grant would make a list longer
    // than one.
    buttonA.GetComponent<engine::Button>()->Press();
    buttonB.GetComponent<engine::Button>()->Press();
    harness.StepFrames(3);
    EXPECT_EQ(grantedA, std::vector<std::string>{"a.b.pack1"});
    EXPECT_EQ(grantedB, std::vector<std::string>{"a.b.pack3"});
}

TEST_F(IAP_EditorHelperTest, APurchaseDeliveredAfterItsButtonWentIsGrantedWhenOneIsNextEnabled) {
    harness.StepFrames(2);
    store->QueueOutcome(kits::LocalStore::Outcome::Defer);
    std::vector<std::string> gone;
    auto& first = Button(IAP_Product::pack2, &gone);
    first.OnTapButton();
    harness.StepFrames(1);
    // The buyer goes away between the deferral and the approval, so the approved purchase has no
    // button to grant it.
    engine::DestroyImmediate(first.GetGameObject());
    store->ApproveDeferred();
    harness.StepFrames(2);
    EXPECT_EQ(store->Transactions().at(0).state, kits::LocalStoreLedger::State::Unconfirmed);

    std::vector<std::string> granted;
    auto& next = Button(IAP_Product::pack2, &granted);
    harness.StepFrames(1);
    EXPECT_EQ(granted, std::vector<std::string>{"a.b.pack2"});
    // Enabling again must find nothing left to hand over, so the list stays at one entry.
    next.SetEnabled(false);
    next.SetEnabled(true);
    harness.StepFrames(1);
    EXPECT_EQ(granted.size(), 1U);
    EXPECT_TRUE(gone.empty());
    EXPECT_EQ(store->Transactions().at(0).state, kits::LocalStoreLedger::State::Confirmed);
}

}  // namespace
