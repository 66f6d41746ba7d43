/*
 * Small builders that the scene files combine into canvases, pictures and texts. Each returns the
 * component or object it made, so the caller can go on setting it up.
 */
#include "content/prefabs/scenes/SceneParts.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace content {

// No scaler is added here; a caller that wants one adds it to the returned object, as the reward
// icons' canvas does.
engine::GameObject& MainCanvas(std::string name, int sortingOrder) {
    auto& canvas = engine::GameObject::Create(std::move(name));
    canvas.AddComponent<engine::Canvas>().SetSortingOrder(sortingOrder);
    return canvas;
}

engine::Image& FullScreenPicture(engine::GameObject& parent, std::string name, const engine::Color& colour) {
    auto& object = parent.CreateChild(std::move(name));
    auto& rect = object.AddComponent<engine::RectTransform>();
    // Anchors at the parent's opposite corners with no extra size make the rectangle follow the
    // parent at any resolution.
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    auto& picture = object.AddComponent<engine::Image>();
    picture.SetColor(colour);
    return picture;
}

// Adds the RectTransform itself, so it is meant for a fresh object. The anchors keep their
// defaults.
engine::RectTransform& Place(engine::GameObject& object, engine::Vector2 size, engine::Vector2 at) {
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return rect;
}

// The size bounds the text's rectangle and does not set the letters' height, which comes from the
// font size.
engine::Text& Label(engine::GameObject& parent, std::string name, std::string text, engine::Vector2 size,
                    engine::Vector2 at, float fontSize, const engine::Color& colour) {
    auto& object = parent.CreateChild(std::move(name));
    Place(object, size, at);
    auto& label = object.AddComponent<engine::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetColor(colour);
    label.SetAlignment(engine::TextAlignment::Center);
    return label;
}

}  // namespace content
