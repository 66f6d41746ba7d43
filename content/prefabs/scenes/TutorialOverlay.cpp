#include "content/prefabs/scenes/TutorialOverlay.h"

#include <string>

#include "content/prefabs/scenes/SceneParts.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "shell/tutorial/HandPictureAreaController.h"
#include "shell/tutorial/TutorialBlocker.h"

namespace content {
namespace {

// Over the main canvas and its popups; the screen transitions draw over it.
constexpr int kTutorialSortingOrder = 50;
constexpr int kHandCount = 3;
// Where the fingertip is in the hand's picture (from its lower left, as fractions).
constexpr engine::Vector2 kFingertip{0.25f, 1.0f};
constexpr engine::Color kHidden{1.0f, 1.0f, 1.0f, 0.0f};

engine::Image& Picture(engine::GameObject& parent, std::string name, std::string sprite,
                       engine::Vector2 size) {
    auto& object = parent.CreateChild(std::move(name));
    object.AddComponent<engine::RectTransform>().SetSizeDelta(size);
    auto& picture = object.AddComponent<engine::Image>();
    picture.SetSpriteName(std::move(sprite));
    // The hand shows where to tap; it never takes the tap itself.
    picture.SetRaycastTarget(false);
    return picture;
}

void AddHand(TutorialBlocker& blocker, engine::GameObject& canvas, int index) {
    auto& hand = canvas.CreateChild("Hand" + std::to_string(index));
    hand.SetActive(false);
    hand.AddComponent<engine::RectTransform>();
    auto& pictures = hand.AddComponent<HandPictureAreaController>();
    for (engine::Image* halo : {&Picture(hand, "Background", "Tutorial/HandBackground", {96.0f, 96.0f}),
                                &Picture(hand, "Crosshair", "Tutorial/Crosshair", {64.0f, 64.0f})}) {
        halo->SetColor(kHidden);
        pictures.crosshairAndBackgroundImgs.emplace_back(halo);
    }
    // The picture's pivot is the fingertip, so the gestures turn and press the hand about it.
    engine::Image& finger = Picture(hand, "Picture", "Tutorial/Hand", {64.0f, 96.0f});
    finger.GetRectTransform()->SetPivot(kFingertip);
    auto& pointer = finger.GetGameObject().CreateChild("Pointer");
    pointer.AddComponent<engine::RectTransform>().SetSizeDelta({8.0f, 8.0f});

    blocker.animator.emplace_back(&hand.AddComponent<engine::Animator>("Animators/TutorialHand"));
    blocker.hands.emplace_back(&hand);
    blocker.pointers.emplace_back(&pointer);
}

}  // namespace

TutorialBlocker& BuildTutorialOverlay() {
    auto& canvas = MainCanvas("TutorialCanvas", kTutorialSortingOrder);
    auto& blocker = canvas.AddComponent<TutorialBlocker>();
    engine::Image& cover = FullScreenPicture(canvas, "Blocker", {0.0f, 0.0f, 0.0f, 0.0f});
    cover.GetGameObject().SetActive(false);
    blocker.blocker = &cover.GetGameObject();
    for (int index = 0; index < kHandCount; ++index) {
        AddHand(blocker, canvas, index);
    }
    return blocker;
}

}  // namespace content
