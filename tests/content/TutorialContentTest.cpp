/*
 * Checks the tutorial from its data to its place on the screen. The first test compares the stored
 * blocks with the chain written down here, the second compares the flags the blocks ask for with
 * those the variables catalogue declares, and the third examines the blocker, its canvas and its
 * three hands in the loaded main scene. The blocks and the catalogue are separate content that
 * must agree on GUIDs, so a change to one usually needs a change to the other.
 */
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/prefabs/scenes/Scenes.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Find.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "shell/tutorial/HandPictureAreaController.h"
#include "shell/tutorial/TutorialBlocker.h"
#include "shell/tutorial/TutorialManager.h"
#include "state/operations/VariableRev.h"
#include "state/save/SaveController.h"
#include "state/save/SaveManager.h"
#include "state/save/catalogue/CatalogueLoader.h"
#include "tests/support/EngineHarness.h"

namespace {

using Quillmoss::TutorialBlock;
using Quillmoss::TutorialKeys;
using Quillmoss::TutorialManager;
using Quillmoss::VoveVuzuruzad::SaveManager;
using Quillmoss::VoveVuzuruzad::VariableRev;
namespace CatalogueLoader = Quillmoss::VoveVuzuruzad::CatalogueLoader;

// The steps' chain: each block waits for the one before it.
const std::vector<std::pair<TutorialKeys, TutorialKeys>> kChain{
    {TutorialKeys::TutorialStart, TutorialKeys::None},
    {TutorialKeys::ChooseDriver, TutorialKeys::TutorialStart},
    {TutorialKeys::PassengerInteraction, TutorialKeys::ChooseDriver},
    {TutorialKeys::TrainArrive, TutorialKeys::PassengerInteraction},
    {TutorialKeys::TrainLayoutPurchase, TutorialKeys::TrainArrive},
    {TutorialKeys::NextTravel, TutorialKeys::TrainLayoutPurchase},
    {TutorialKeys::ExtendedStopShop, TutorialKeys::NextTravel},
    {TutorialKeys::ExtendedDecorator, TutorialKeys::ExtendedStopShop},
    {TutorialKeys::ExtendedStopShopEnd, TutorialKeys::ExtendedDecorator},
};

TEST(TutorialContentTest, TheRecordHoldsTheChainOfBlocksInOrder) {
    EngineHarness harness;
    const auto record = engine::Resources::Load<TutorialManager>(TutorialManager::PathInResources);
    ASSERT_TRUE(record);
    // The loop indexes the record and the chain with the same i, so a different length has to stop
    // the test here.
    ASSERT_EQ(record->blocks.size(), kChain.size());
    for (std::size_t i = 0; i < kChain.size(); ++i) {
        const TutorialBlock& block = record->blocks[i];
        const std::string where = "block " + std::to_string(block.Id());
        EXPECT_EQ(block.Key(), kChain[i].first) << where;
        EXPECT_EQ(static_cast<TutorialKeys>(block.Id()), block.Key()) << where;
        // Orders count from 1 while the index counts from 0: the first block has order 1 and the
        // ninth has order 9.
        EXPECT_EQ(block.Order(), static_cast<int>(i) + 1) << where;
        EXPECT_EQ(block.BlockFinishedForTrigger(), kChain[i].second) << where;
        // ValidateKey runs on a copy, so its result can be compared with the stored block. Both
        // states must come out with the type and id they already had, which means the record was
        // saved in its validated form.
        TutorialBlock validated = block;
        validated.ValidateKey();
        EXPECT_EQ(validated.triggeredState.type, block.triggeredState.type) << where;
        EXPECT_EQ(validated.triggeredState.id, block.triggeredState.id) << where;
        EXPECT_EQ(validated.finishedState.type, block.finishedState.type) << where;
        EXPECT_EQ(validated.finishedState.id, block.finishedState.id) << where;
    }
}

TEST(TutorialContentTest, TheCatalogueDeclaresEachBlocksTwoFlagsAsTheBlocksDescribeThem) {
    EngineHarness harness;
    const auto record = engine::Resources::Load<TutorialManager>(TutorialManager::PathInResources);
    ASSERT_TRUE(record);
    auto catalogue = CatalogueLoader::Load(SaveManager::CatalogueResourcePath).controller;
    ASSERT_NE(catalogue, nullptr);
    std::set<sys::Guid> seen;
    for (std::size_t i = 0; i < record->blocks.size(); ++i) {
        // Initialize is called on a copy, so the loaded record stays as it was while the block's
        // variables are gathered in "expected".
        TutorialBlock block = record->blocks[i];
        std::vector<VariableRev> expected;
        block.Initialize(static_cast<int>(i), expected);
        for (const VariableRev& variable : expected) {
            // The set lives across all the blocks, so a GUID shared by two different blocks fails
            // as well as one repeated within a block.
            EXPECT_TRUE(seen.insert(variable.idVariable).second)
                << variable.variableName << " shares its GUID";
            const auto* declared = catalogue->GetVariable(variable.idVariable);
            ASSERT_NE(declared, nullptr) << variable.variableName << " is not declared";
            const VariableRev actual = declared->GetVariableRev();
            EXPECT_EQ(actual, variable) << variable.variableName;
            // The description has its own check, so the test does not depend on the equality
            // operator looking at it.
            EXPECT_EQ(actual.description, variable.description) << variable.variableName;
        }
    }
    // Nine blocks with two flags each give 18. The loop checks only the variables it is given, so
    // a block that yields too few would go unnoticed without this count.
    EXPECT_EQ(seen.size(), 18U);
}

TEST(TutorialContentTest, TheMainSceneHasTheBlockerOnATopOverlayCanvasBlockingNothing) {
    EngineHarness harness;
    content::RegisterScenes(harness.Engine().GetSceneRegistry());
    engine::SceneManager::LoadScene(content::kMainScene);
    harness.StepFrames(1);

    auto* blocker = engine::FindObjectOfType<TutorialBlocker>();
    ASSERT_NE(blocker, nullptr);
    const engine::Canvas* canvas = blocker->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->IsScreenOverlay());
    // Only a screen transition's cover draws over the hands: it covers the whole screen.
    const engine::GameObject* coverObject = engine::GameObject::Find("TransitionCanvas");
    ASSERT_NE(coverObject, nullptr);
    const engine::Canvas* cover = coverObject->GetComponent<engine::Canvas>();
    // The order is strict on both sides: the cover lies above the blocker's canvas, and that
    // canvas lies above every other root canvas. Equal sorting orders fail. Nested canvases are
    // skipped.
    EXPECT_GT(cover->SortingOrder(), canvas->SortingOrder());
    for (const engine::Canvas* other : engine::FindObjectsOfType<engine::Canvas>()) {
        if (other != canvas && other != cover && other->IsRootCanvas()) {
            EXPECT_GT(canvas->SortingOrder(), other->SortingOrder()) << other->Name();
        }
    }
    ASSERT_TRUE(blocker->Blocker());
    EXPECT_FALSE(blocker->Blocker()->ActiveSelf());
    // The image is fully transparent as well as inactive, so switching the object on with this
    // colour would not darken the screen.
    EXPECT_EQ(blocker->Blocker()->GetComponent<engine::Image>()->GetColor().a, 0.0f);
    EXPECT_FALSE(blocker->IsInteractable());

    // Hands, pointers and animators are parallel lists in which index i means the same hand, so
    // all three lengths are settled before the loop.
    ASSERT_EQ(blocker->Hands().size(), 3U);
    ASSERT_EQ(blocker->Pointers().size(), 3U);
    ASSERT_EQ(blocker->animator.size(), 3U);
    for (std::size_t i = 0; i < 3; ++i) {
        const engine::GameObject& hand = *blocker->Hands()[i];
        EXPECT_FALSE(hand.ActiveSelf());
        // Shows that the lists are in step: pointer i has to lie beneath hand i, not beneath
        // another hand.
        EXPECT_TRUE(blocker->Pointers()[i]->GetTransform().IsChildOf(hand.GetTransform()));
        const auto* pictures = hand.GetComponent<HandPictureAreaController>();
        ASSERT_NE(pictures, nullptr);
        ASSERT_EQ(pictures->CrosshairAndBackgroundImgs().size(), 2U);
        for (const auto& picture : pictures->CrosshairAndBackgroundImgs()) {
            EXPECT_EQ(picture->GetColor().a, 0.0f);
        }
        // Each hand has its own capture, opened before the hand is switched on, so errors from
        // activating it and from its gestures are counted against that hand.
        engine::LogCapture log;
        blocker->Hands()[i]->SetActive(true);
        engine::Animator& animator = *blocker->animator[i];
        for (const char* gesture : {"up", "left", "right", "down", "drag"}) {
            animator.SetTrigger(gesture);
            // No frame is stepped between setting the trigger and reading it, so no transition can
            // have used it up. Reading true therefore shows that the animator knows a trigger of
            // this name.
            EXPECT_TRUE(animator.GetBool(gesture)) << gesture;
        }
        EXPECT_EQ(log.Count(engine::LogType::Error), 0) << "hand " << i;
    }
}

}  // namespace
