#pragma once

#include <string>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/events/EventHandlers.h"
#include "platform/engine/ui/events/EventSystem.h"
#include "platform/engine/ui/events/PointerEventData.h"
#include "tests/support/EngineHarness.h"

// A screen of 1080 by 1920 with an event system and an overlay canvas at scale 1, so that UI positions
// are screen pixels; boxes are placed by their centre on screen.
class UiEventScene {
public:
    UiEventScene() {
        engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
        canvas = &engine::GameObject::Create("Canvas").AddComponent<engine::Canvas>();
    }

    // A rectangle under `parent` (the canvas when none) centred on the screen point.
    static engine::RectTransform& Box(engine::GameObject& parent, const std::string& name,
                                      const engine::Vector2& centre, const engine::Vector2& size) {
        engine::GameObject& object = parent.CreateChild(name);
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.SetSizeDelta(size);
        object.GetTransform().SetPosition({centre.x, centre.y, 0.0f});
        return rect;
    }
    engine::RectTransform& Box(const std::string& name, const engine::Vector2& centre,
                               const engine::Vector2& size) {
        return Box(canvas->GetGameObject(), name, centre, size);
    }
    // A box with a picture, which takes the pointer.
    engine::Image& Picture(const std::string& name, const engine::Vector2& centre,
                           const engine::Vector2& size) {
        return Box(name, centre, size).GetGameObject().AddComponent<engine::Image>();
    }

    void Tap(const engine::Vector2& at) {
        harness.PointerDown(at);
        harness.StepFrames(1);
        harness.PointerUp(at);
        harness.StepFrames(1);
    }
    // Presses at `from`, moves to `to` in `steps` frames, releases there.
    void Drag(const engine::Vector2& from, const engine::Vector2& to, int steps = 4) {
        harness.PointerDown(from);
        harness.StepFrames(1);
        for (int i = 1; i <= steps; ++i) {
            harness.PointerMove(
                engine::Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
            harness.StepFrames(1);
        }
        harness.PointerUp(to);
        harness.StepFrames(1);
    }

    EngineHarness harness;
    engine::Canvas* canvas = nullptr;
};

// Writes down every pointer event its object gets, as "<object>:<event>".
class PointerLog final : public engine::Behaviour,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IPointerClickHandler,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
public:
    explicit PointerLog(std::vector<std::string>& log) : log_(log) {}

    void OnPointerDown(engine::PointerEventData& /*eventData*/) override { Write("down"); }
    void OnPointerUp(engine::PointerEventData& /*eventData*/) override { Write("up"); }
    void OnPointerClick(engine::PointerEventData& /*eventData*/) override { Write("click"); }
    void OnBeginDrag(engine::PointerEventData& /*eventData*/) override { Write("begin"); }
    void OnDrag(engine::PointerEventData& /*eventData*/) override { Write("drag"); }
    void OnEndDrag(engine::PointerEventData& /*eventData*/) override { Write("end"); }

private:
    void Write(const std::string& event) {
        // Repeated drag steps read as one.
        const std::string entry = GetGameObject().Name() + ":" + event;
        if (event != "drag" || log_.empty() || log_.back() != entry) {
            log_.push_back(entry);
        }
    }

    std::vector<std::string>& log_;
};
