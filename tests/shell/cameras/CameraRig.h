#pragma once

#include <string>

#include "platform/engine/core/ConstructionScope.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/time/Time.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Screen.h"
#include "platform/engine/ui/events/EventTrigger.h"
#include "platform/engine/ui/events/PointerEventData.h"
#include "shell/cameras/CameraDrag.h"
#include "shell/cameras/CameraFocusTarget.h"
#include "shell/cameras/FocusSettings.h"
#include "tests/support/EngineHarness.h"

// An activity the camera can focus on, at its object's position.
class TestActivity final : public Quillmoss::Cameras::Drag::CameraFocusTarget {
public:
    [[nodiscard]] const Quillmoss::NarrativeEngine::FocusSettings& GetFocusSettings() const override {
        return focus;
    }

    Quillmoss::NarrativeEngine::FocusSettings focus;
};

// A narrative camera on an 800 by 600 screen, orthographic with a half height of 3: its view at the bounds
// plane is 8 by 6 units, a screen pixel 0.01 of a unit. The preset puts it at z -10 with the bounds plane
// at 0 and bounds of -10..10 by -5..5, so its centre may go over -6..6 by -2..2. The drag surface is a
// full-screen picture on an overlay canvas.
class CameraRig {
public:
    using CameraDrag = Quillmoss::Cameras::Drag::CameraDrag;

    static constexpr float kUnitsPerPixel = 0.01f;

    explicit CameraRig(bool withDragSurface = true) {
        engine::Screen::SetResolution(800, 600);
        const engine::ConstructionScope scope;
        auto& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::Canvas>();
        auto& surface = canvas.CreateChild("DragSurface");
        auto& rect = surface.AddComponent<engine::RectTransform>();
        rect.SetAnchorMin({0.0f, 0.0f});
        rect.SetAnchorMax({1.0f, 1.0f});
        rect.SetSizeDelta({0.0f, 0.0f});
        surface.AddComponent<engine::Image>().SetColor({1.0f, 1.0f, 1.0f, 0.0f});

        auto& eye = engine::GameObject::Create("NarrativeCamera");
        camera = &eye.AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(3.0f);
        drag = &eye.AddComponent<CameraDrag>();
        if (withDragSurface) {
            drag->eventsHandlerImage = &rect;
        }
        dragSurface = &surface;
    }

    static CameraSettings Preset(const engine::Bounds& front = Box(-10.0f, -5.0f, 10.0f, 5.0f)) {
        CameraSettings preset;
        preset.position = {0.0f, 0.0f, -10.0f};
        preset.cullingMask = -1;
        preset.fov = 60.0f;
        preset.nearClipPlane = 0.3f;
        preset.farClipPlane = 1000.0f;
        preset.focusTime = 1.0f;
        preset.draggableAxis = CameraSettings::DragAxis::All;
        preset.frontMoveBounds = front;
        preset.backMoveBounds = front;
        return preset;
    }
    static engine::Bounds Box(float minX, float minY, float maxX, float maxY) {
        engine::Bounds box;
        box.SetMinMax({minX, minY, 0.0f}, {maxX, maxY, 0.0f});
        return box;
    }
    // Bounds so wide that no drag of a test reaches them.
    static engine::Bounds Wide() { return Box(-1000.0f, -1000.0f, 1000.0f, 1000.0f); }

    [[nodiscard]] engine::EventTrigger& Trigger() const {
        return *dragSurface->GetComponent<engine::EventTrigger>();
    }

    // Drag events as the drag surface gets them, with the primary button.
    void BeginDrag() {
        engine::PointerEventData data;
        Trigger().OnBeginDrag(data);
    }
    void DragBy(const engine::Vector2& pixels) {
        engine::PointerEventData data;
        data.delta = pixels;
        Trigger().OnDrag(data);
    }
    void EndDrag() {
        engine::PointerEventData data;
        Trigger().OnEndDrag(data);
    }

    [[nodiscard]] engine::Vector2 Position() const {
        const engine::Vector3 position = drag->Position();
        return {position.x, position.y};
    }

    // An activity at the world position, with the default focus settings.
    static TestActivity& Activity(const engine::Vector3& at) {
        auto& object = engine::GameObject::Create("Activity");
        object.GetTransform().SetPosition(at);
        return object.AddComponent<TestActivity>();
    }

    EngineHarness harness;
    engine::Camera* camera = nullptr;
    CameraDrag* drag = nullptr;
    engine::GameObject* dragSurface = nullptr;
};
