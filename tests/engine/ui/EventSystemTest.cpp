/*
 * Checks how a pointer position becomes a list of hit objects, and how presses, moves and releases
 * become events on them. The raycast tests query the current event system directly, while the
 * pointer tests send input through the scene's harness and let stepped frames dispatch it.
 * Handlers write to a log shared within each test, so the expected lists fix both who received an
 * event and in what order. The last tests call the dispatch helpers themselves, first on a bare
 * hierarchy and then from trigger callbacks that hand a tap to an object behind the one that was
 * hit. Coordinates are screen pixels with the origin at the lower left.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/physics2d/Collider2D.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Masks.h"
#include "platform/engine/ui/events/EventTrigger.h"
#include "platform/engine/ui/events/ExecuteEvents.h"
#include "platform/engine/ui/events/Physics2DRaycaster.h"
#include "tests/engine/ui/UiEventScene.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Returns the names of the objects hit at a screen point, in the order the event system ranks
// them. The event is a fresh one with just its position set, so no earlier press influences the
// result. An event system must be current when this is called.
std::vector<std::string> HitNames(const Vector2& at) {
    engine::PointerEventData data;
    data.position = at;
    std::vector<engine::RaycastResult> results;
    engine::EventSystem::Current()->RaycastAll(data, results);
    std::vector<std::string> names;
    for (const auto& result : results) {
        names.push_back(result.Object()->Name());
    }
    return names;
}

TEST(UiRaycast, FindsTargetsFrontToBackInsideMasksAndGroups) {
    UiEventScene scene;
    const Vector2 centre{540.0f, 960.0f};
    // Covers x 40 to 1040 and y 60 to 1860, so it lies under each tested point but the last and
    // ends their hit lists.
    scene.Picture("Back", centre, {1000.0f, 1800.0f});
    // A clipped list: its item reaches past the viewport's right edge.
    engine::Image& viewport = scene.Picture("Viewport", centre, {200.0f, 200.0f});
    viewport.GetGameObject().AddComponent<engine::RectMask2D>();
    // The item spans x 540 to 740, while the viewport ends at 640. At 700 the item's rectangle
    // contains the point, but the mask removes the hit.
    UiEventScene::Box(viewport.GetGameObject(), "Item", {640.0f, 960.0f}, {200.0f, 100.0f})
        .GetGameObject()
        .AddComponent<engine::Image>();
    // A faded panel that lets touches through, and a label that is no target.
    engine::Image& veil = scene.Picture("Veil", {540.0f, 400.0f}, {300.0f, 300.0f});
    // The group alone takes the veil out of raycasts; its picture remains a raycast target. The
    // label below is the opposite case, with no group and its own target flag off.
    veil.GetGameObject().AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);
    scene.Picture("Label", {540.0f, 400.0f}, {300.0f, 300.0f}).SetRaycastTarget(false);
    // A second canvas drawn on top.
    auto& top = GameObject::Create("Top").AddComponent<engine::Canvas>();
    // The sorting order puts this canvas above the first one, whatever the order in which their
    // pictures are created.
    top.SetSortingOrder(5);
    UiEventScene::Box(top.GetGameObject(), "Badge", {100.0f, 100.0f}, {100.0f, 100.0f})
        .GetGameObject()
        .AddComponent<engine::Image>();
    // Created after the badge but on the lower canvas, so it must rank behind the badge and still
    // ahead of the older picture on its own canvas.
    scene.Picture("Under Badge", {100.0f, 100.0f}, {100.0f, 100.0f});

    const struct {
        Vector2 at;
        std::vector<std::string> hits;
    } cases[] = {
        {{600.0f, 960.0f}, {"Item", "Viewport", "Back"}},  // inside the mask: the item is drawn last
        {{700.0f, 960.0f}, {"Back"}},                      // the item there is clipped away
        {{540.0f, 400.0f}, {"Back"}},                      // the veil lets it through, the label takes none
        {{100.0f, 100.0f}, {"Badge", "Under Badge", "Back"}},  // the higher canvas first
        {{1070.0f, 1900.0f}, {}},
    };
    for (const auto& testCase : cases) {
        // The message gives the point, since one assertion serves all the cases and a failure does
        // not stop the loop.
        EXPECT_EQ(HitNames(testCase.at), testCase.hits) << testCase.at.x << "," << testCase.at.y;
    }
}

TEST(UiRaycast, MergesUiBeforeTheSceneCollidersACameraSees) {
    UiEventScene scene;
    GameObject& eye = GameObject::Create("Camera");
    auto& camera = eye.AddComponent<engine::Camera>();
    // With an orthographic view, pixel offsets turn into world units by one fixed factor, which
    // the points below rely on.
    camera.SetOrthographic(true);
    eye.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    eye.AddComponent<engine::Physics2DRaycaster>();
    // The view is 10 units high: the screen's centre is the world's origin, 192 pixels a unit.
    GameObject& crate = GameObject::Create("Crate");
    // Two units wide around the origin, so it reaches 192 pixels to each side of the screen's
    // centre.
    crate.AddComponent<engine::BoxCollider2D>().SetSize({2.0f, 2.0f});
    GameObject& ball = GameObject::Create("Ball");
    ball.GetTransform().SetPosition({2.0f, 0.0f, 0.0f});
    ball.AddComponent<engine::CircleCollider2D>().SetRadius(0.5f);
    GameObject& hidden = GameObject::Create("Hidden");
    hidden.AddComponent<engine::BoxCollider2D>().SetEnabled(false);
    // The picture fills the screen and leads each list, yet it does not keep the colliders behind
    // it from being reported.
    scene.Picture("Surface", {540.0f, 960.0f}, {1080.0f, 1920.0f});

    // 150 pixels are about 0.78 units, within the crate's half width of 1.
    EXPECT_THAT(HitNames({540.0f + 150.0f, 960.0f}), ElementsAre("Surface", "Crate"));
    // The ball's centre is 2 units to the right and its radius of 0.5 is 96 pixels. 80 pixels
    // above the centre is inside. The next point is 70 away on both axes, about 99 in a straight
    // line, so it misses the circle although a box of the same size would contain it.
    EXPECT_THAT(HitNames({540.0f + 2.0f * 192.0f, 960.0f + 80.0f}), ElementsAre("Surface", "Ball"));
    // Just outside the ball's rim, on its diagonal.
    EXPECT_THAT(HitNames({540.0f + 2.0f * 192.0f + 70.0f, 960.0f + 70.0f}), ElementsAre("Surface"));
}

TEST(PointerEvents, ATapClicksAndADragPastTheThresholdDoesNot) {
    UiEventScene scene;
    std::vector<std::string> log;
    // PointerLog writes the object's name and the event, and it takes drags as well as taps, so
    // the card is its own drag target.
    scene.Picture("Card", {540.0f, 960.0f}, {400.0f, 400.0f}).GetGameObject().AddComponent<PointerLog>(log);

    scene.Tap({540.0f, 960.0f});
    EXPECT_THAT(log, ElementsAre("Card:down", "Card:up", "Card:click"));

    log.clear();
    scene.Drag({540.0f, 960.0f}, {549.0f, 960.0f});  // 9 pixels: still a tap
    EXPECT_THAT(log, ElementsAre("Card:down", "Card:up", "Card:click"));

    log.clear();
    // Three pixels further than the previous case is enough to start a drag. The begin event comes
    // before the first drag event, and on release the up event comes before the end event, with no
    // click.
    scene.Drag({540.0f, 960.0f}, {552.0f, 960.0f});
    EXPECT_THAT(log, ElementsAre("Card:down", "Card:begin", "Card:drag", "Card:up", "Card:end"));

    log.clear();
    // The card ends at x 740 and y 1160, so this release is far outside it. The pressed and
    // dragged object still gets its up and end events.
    scene.Drag({540.0f, 960.0f}, {900.0f, 1700.0f});  // released outside: no tap either way
    EXPECT_THAT(log, ElementsAre("Card:down", "Card:begin", "Card:drag", "Card:up", "Card:end"));
}

TEST(PointerEvents, APressedObjectThatDoesNotDragIsReleasedWhenItsParentsDragBegins) {
    UiEventScene scene;
    std::vector<std::string> log;
    engine::Image& list = scene.Picture("List", {540.0f, 960.0f}, {600.0f, 600.0f});
    list.GetGameObject().AddComponent<PointerLog>(log);
    // Takes presses and taps only, so the list above takes its drags.
    struct Tappable final : engine::Behaviour,
                            engine::IPointerDownHandler,
                            engine::IPointerUpHandler,
                            engine::IPointerClickHandler {
        // Keeps a reference to the test's log, so row and list entries interleave in the order
        // they happen.
        explicit Tappable(std::vector<std::string>& into) : log(into) {}
        void OnPointerDown(engine::PointerEventData&) override { log.emplace_back("Row:down"); }
        void OnPointerUp(engine::PointerEventData&) override { log.emplace_back("Row:up"); }
        void OnPointerClick(engine::PointerEventData&) override { log.emplace_back("Row:click"); }
        std::vector<std::string>& log;
    };
    // The row needs an image of its own to be hit. Without one the raycast would find the list's
    // picture and the press would go there.
    UiEventScene::Box(list.GetGameObject(), "Row", {540.0f, 960.0f}, {600.0f, 100.0f})
        .GetGameObject()
        .AddComponent<Tappable>(log)
        .GetGameObject()
        .AddComponent<engine::Image>();

    scene.Drag({540.0f, 960.0f}, {540.0f, 1100.0f});
    // The press goes to the row, the nearest object that handles it, so the list sees no down
    // event. The drag has to look further up and finds the list. Since these are different
    // objects, the row gets its up event as soon as the drag begins, and neither a click nor a
    // second up follows on release.
    EXPECT_THAT(log, ElementsAre("Row:down", "List:begin", "Row:up", "List:drag", "List:end"));
    // This is the event system's own pointer data, read after the gesture has ended.
    const auto& data = engine::EventSystem::Current()->PointerData();
    EXPECT_EQ(data.PointerPress(), nullptr);
    EXPECT_FALSE(data.dragging);
}

TEST(PointerEvents, TheTapGoesToWhatWasUnderThePointerWhateverTheReleaseHandlersPointTheEventAt) {
    UiEventScene scene;
    std::vector<std::string> log;
    engine::Image& card = scene.Picture("Card", {540.0f, 960.0f}, {400.0f, 400.0f});
    card.GetGameObject().AddComponent<PointerLog>(log);
    engine::Image& elsewhere = scene.Picture("Elsewhere", {100.0f, 100.0f}, {100.0f, 100.0f});
    // This object logs too, so a tap sent to the wrong place would appear as an "Elsewhere" entry.
    elsewhere.GetGameObject().AddComponent<PointerLog>(log);
    // Points the event at another object as it is released, as a handler that passes taps on does.
    struct Repointer final : engine::Behaviour, engine::IPointerUpHandler {
        explicit Repointer(GameObject& to) : target(&to) {}
        void OnPointerUp(engine::PointerEventData& eventData) override {
            // Only the object in the current raycast is replaced. The press data is left as it
            // was.
            eventData.pointerCurrentRaycast.gameObject = target;
        }
        engine::Ref<GameObject> target;
    };
    card.GetGameObject().AddComponent<Repointer>(elsewhere.GetGameObject());

    scene.Tap({540.0f, 960.0f});
    // The click still reaches the card, so its target cannot be read from the event after the up
    // handlers have run.
    EXPECT_THAT(log, ElementsAre("Card:down", "Card:up", "Card:click"));
}

TEST(PointerEvents, PressDataNamesTheHandlerAndTheRawTarget) {
    UiEventScene scene;
    std::vector<std::string> log;
    engine::Image& button = scene.Picture("Button", {540.0f, 960.0f}, {400.0f, 200.0f});
    button.GetGameObject().AddComponent<PointerLog>(log);
    engine::RectTransform& icon =
        UiEventScene::Box(button.GetGameObject(), "Icon", {540.0f, 960.0f}, {50.0f, 50.0f});
    // The icon is the topmost hit but handles nothing, which separates the object that was hit
    // from the one that receives the press.
    icon.GetGameObject().AddComponent<engine::Image>();

    scene.harness.PointerDown({540.0f, 960.0f});
    scene.harness.StepFrames(1);
    // A reference to live data, so the checks after the move see updated values without fetching
    // it again.
    const auto& data = engine::EventSystem::Current()->PointerData();
    EXPECT_EQ(data.PointerPress(), &button.GetGameObject());
    EXPECT_EQ(data.RawPointerPress(), &icon.GetGameObject());
    EXPECT_EQ(data.pointerPressRaycast.Object(), &icon.GetGameObject());
    // The drag target is already chosen at the press, before any movement.
    EXPECT_EQ(data.PointerDrag(), &button.GetGameObject());
    EXPECT_TRUE(data.eligibleForClick);

    // A move of 20 and 10 pixels is about 22 in length, past the drag threshold. Starting the drag
    // also withdraws the click.
    scene.harness.PointerMove({560.0f, 970.0f});
    scene.harness.StepFrames(1);
    EXPECT_EQ(data.delta, (Vector2{20.0f, 10.0f}));
    EXPECT_TRUE(data.dragging);
    EXPECT_FALSE(data.eligibleForClick);
}

TEST(PointerEvents, OnlyTheCurrentActiveEventSystemReactsAndBeforeUpdates) {
    UiEventScene scene;
    std::vector<std::string> log;
    scene.Picture("Card", {540.0f, 960.0f}, {400.0f, 400.0f}).GetGameObject().AddComponent<PointerLog>(log);
    // An Update that records what the pointer events of its frame did.
    struct Watcher final : engine::Behaviour {
        explicit Watcher(std::vector<std::string>& into) : log(into) {}
        void Update() override {
            // One entry is written for each frame that logged pointer events. Idle frames add
            // nothing, so an empty log stays empty.
            if (!log.empty() && log.back() != "update") {
                log.emplace_back("update");
            }
        }
        std::vector<std::string>& log;
    };
    GameObject::Create("Watcher").AddComponent<Watcher>(log);
    engine::EventSystem* first = engine::EventSystem::Current();
    // A second event system does not take over while the first is active. It becomes current when
    // the first is switched off.
    auto& second = GameObject::Create("Loaded EventSystem").AddComponent<engine::EventSystem>();
    EXPECT_EQ(engine::EventSystem::Current(), first);

    scene.Tap({540.0f, 960.0f});
    // The tap takes two frames, and in both the pointer events come before the update. Up and
    // click belong to the same frame.
    EXPECT_THAT(log, ElementsAre("Card:down", "update", "Card:up", "Card:click", "update"));

    log.clear();
    // The current event system changes as soon as an object is deactivated, with no frame stepped
    // in between.
    first->GetGameObject().SetActive(false);
    EXPECT_EQ(engine::EventSystem::Current(), &second);
    second.GetGameObject().SetActive(false);
    EXPECT_EQ(engine::EventSystem::Current(), nullptr);
    scene.Tap({540.0f, 960.0f});
    EXPECT_THAT(log, IsEmpty());

    // A press held while the event system was off is not taken up half way.
    scene.harness.PointerDown({540.0f, 960.0f});
    scene.harness.StepFrames(1);
    // The first system comes back while the pointer is still down. It did not see the press begin,
    // so the release gives neither an up nor a click.
    first->GetGameObject().SetActive(true);
    scene.harness.PointerUp({540.0f, 960.0f});
    scene.harness.StepFrames(1);
    EXPECT_THAT(log, IsEmpty());
}

TEST(ExecuteEvents, RunsEveryEnabledHandlerOfTheFirstObjectUpTheHierarchy) {
    UiEventScene scene;
    std::vector<std::string> log;
    engine::RectTransform& panel = scene.Box("Panel", {540.0f, 960.0f}, {100.0f, 100.0f});
    panel.GetGameObject().AddComponent<PointerLog>(log);
    panel.GetGameObject().AddComponent<PointerLog>(log);
    // A disabled handler on the same object is skipped, so the log gets two clicks from three
    // components.
    panel.GetGameObject().AddComponent<PointerLog>(log).SetEnabled(false);
    // CreateChild returns the new child, so this is the grandchild of the panel, two levels below
    // the handlers.
    GameObject& leaf = panel.GetGameObject().CreateChild("Leaf").CreateChild("Deeper");

    EXPECT_EQ(engine::ExecuteEvents::GetEventHandler<engine::IPointerClickHandler>(&leaf),
              &panel.GetGameObject());
    // PointerLog does not handle scrolling and no other component here does, so the climb ends
    // without a handler.
    EXPECT_EQ(engine::ExecuteEvents::GetEventHandler<engine::IScrollHandler>(&leaf), nullptr);
    engine::PointerEventData data;
    EXPECT_EQ(
        engine::ExecuteEvents::ExecuteHierarchy(&leaf, data, &engine::IPointerClickHandler::OnPointerClick),
        &panel.GetGameObject());
    EXPECT_THAT(log, ElementsAre("Panel:click", "Panel:click"));
    // Execute looks at the given object alone and does not climb, unlike ExecuteHierarchy above.
    EXPECT_FALSE(engine::ExecuteEvents::Execute(&leaf, data, &engine::IPointerClickHandler::OnPointerClick));
}

// A drag surface in front of the scene that hands taps to what lies behind it, as a camera drag does.
TEST(EventTrigger, ReplacedEntriesRunAndCanPassATapToTheTargetBehind) {
    UiEventScene scene;
    std::vector<std::string> log;
    GameObject& eye = GameObject::Create("Camera");
    eye.AddComponent<engine::Camera>().SetOrthographic(true);
    eye.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    eye.AddComponent<engine::Physics2DRaycaster>();
    GameObject& passenger = GameObject::Create("Passenger");
    // The passenger stays at the world's origin, which the camera shows at the centre of the
    // screen, where the tap lands.
    passenger.AddComponent<engine::BoxCollider2D>();
    passenger.AddComponent<PointerLog>(log);

    engine::Image& surface = scene.Picture("Surface", {540.0f, 960.0f}, {1080.0f, 1920.0f});
    auto& trigger = surface.GetGameObject().AddComponent<engine::EventTrigger>();
    // SetTriggers below replaces the whole list, so this entry must not run. Its "stale" text
    // would show up in the log if it did.
    trigger.Add(engine::EventTriggerType::PointerClick,
                [&log](engine::PointerEventData&) { log.emplace_back("stale"); });
    engine::RaycastResult behind;
    // Set on the press and used on the click. The callbacks capture it by reference, so it has to
    // outlive the gestures below.
    GameObject* receiver = nullptr;
    std::vector<engine::EventTrigger::Entry> entries(3);
    entries[0].eventID = engine::EventTriggerType::PointerDown;
    entries[0].callback.AddListener([&](engine::PointerEventData& data) {
        std::vector<engine::RaycastResult> hits;
        engine::EventSystem::Current()->RaycastAll(data, hits);
        // The raycast is repeated because the event carries just the front hit. Index 0 is the
        // surface itself and index 1 is what lies behind it. With a single hit, an empty result is
        // used instead of reading past the end.
        behind = hits.size() > 1 ? hits[1] : engine::RaycastResult{};
        receiver = engine::ExecuteEvents::ExecuteHierarchy(behind.Object(), data,
                                                           &engine::IPointerDownHandler::OnPointerDown);
    });
    entries[1].eventID = engine::EventTriggerType::PointerClick;
    entries[1].callback.AddListener([&](engine::PointerEventData& data) {
        engine::ExecuteEvents::Execute(receiver, data, &engine::IPointerClickHandler::OnPointerClick);
    });
    entries[2].eventID = engine::EventTriggerType::BeginDrag;
    // Forgetting the receiver keeps a drag from ending as a tap on the passenger.
    entries[2].callback.AddListener([&](engine::PointerEventData&) { receiver = nullptr; });
    trigger.SetTriggers(std::move(entries));

    scene.Tap({540.0f, 960.0f});
    // No "Passenger:up" appears, because no entry forwards the release.
    EXPECT_THAT(log, ElementsAre("Passenger:down", "Passenger:click"));
    log.clear();
    scene.Drag({540.0f, 960.0f}, {700.0f, 960.0f});
    EXPECT_THAT(log, ElementsAre("Passenger:down"));
}

}  // namespace
