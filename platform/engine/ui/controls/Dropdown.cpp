/*
 * Keeps a chosen index into a list of options and builds the popup that changes it. Changes of
 * value pass through Set, which clamps, updates the caption and then notifies; only ClearOptions
 * writes the index directly. Show creates a blocker and a list of item buttons under the root
 * canvas, and Hide destroys both. An item's click goes through Choose, which sets the value and
 * closes the list.
 */
#include "platform/engine/ui/controls/Dropdown.h"

#include "platform/engine/core/Destroy.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/controls/Button.h"
#include "platform/engine/ui/events/PointerEventData.h"

namespace engine {
namespace {

RectTransform& AddRect(GameObject& object) {
    auto* rect = object.GetComponent<RectTransform>();
    return rect != nullptr ? *rect : object.AddComponent<RectTransform>();
}

void Stretch(RectTransform& rect) {
    rect.SetAnchorMin(Vector2::zero);
    rect.SetAnchorMax(Vector2::one);
    rect.SetSizeDelta(Vector2::zero);
    rect.SetAnchoredPosition(Vector2::zero);
}

}  // namespace

void Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    // Clamps the old index to the new options: index 4 with three options left becomes 2, and the
    // listeners run.
    Set(value_, true);
    // Set returns early when the index still fits, yet the text at that index may have changed.
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        options_.push_back({text, nullptr});
    }
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    // Written directly, so clearing the options does not run the change listeners.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::SetCaptionText(Text* text) {
    captionText_ = text;
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* image) {
    captionImage_ = image;
    RefreshShownValue();
}

void Dropdown::Set(int value, bool notify) {
    const int last = static_cast<int>(options_.size()) - 1;
    // An empty list makes last -1 and yields 0. Otherwise the result is a valid index, which the
    // lookup in RefreshShownValue relies on.
    const int clamped = last < 0 ? 0 : (value < 0 ? 0 : (value > last ? last : value));
    if (clamped == value_) {
        return;
    }
    value_ = clamped;
    // The value and caption are updated before the listeners run, so they see the new state.
    RefreshShownValue();
    if (notify) {
        onValueChanged_.Invoke(value_);
    }
}

void Dropdown::RefreshShownValue() {
    const OptionData* shown = options_.empty() ? nullptr : &options_.at(static_cast<std::size_t>(value_));
    if (Text* caption = captionText_.Get()) {
        caption->SetText(shown != nullptr ? shown->text : std::string{});
    }
    if (Image* image = captionImage_.Get()) {
        image->SetSprite(shown != nullptr ? shown->image : nullptr);
        // An image without a sprite is switched off, so that no blank picture shows.
        image->SetEnabled(shown != nullptr && shown->image != nullptr);
    }
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (IsPrimary(eventData) && IsInteractable()) {
        Show();
    }
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The popup hangs under the root canvas, not under this object, so disabling the dropdown
    // would not take it along.
    Hide();
}

void Dropdown::Show() {
    auto* own = GetComponent<RectTransform>();
    Canvas* canvas = GetComponentInParent<Canvas>();
    if (IsExpanded() || own == nullptr || canvas == nullptr || options_.empty()) {
        return;
    }
    Transform& root = canvas->RootCanvas().GetTransform();

    // Created before the list under the same parent, so the list comes later among the siblings
    // and lies over it.
    GameObject& blocker = GameObject::Create("Blocker", &root);
    Stretch(AddRect(blocker));
    // The clear image shows nothing but gives the pointer something to hit across the whole
    // canvas.
    blocker.AddComponent<Image>().SetColor(Color::clear);
    blocker.AddComponent<Button>().OnClick().AddListener(this, &Dropdown::Hide);
    blocker_ = &blocker;

    // The list hangs below the dropdown at its width, each item as tall as the dropdown.
    GameObject& list = GameObject::Create("Dropdown List", &root);
    RectTransform& listRect = AddRect(list);
    listRect.SetPivot({0.0f, 1.0f});
    const Vector2 size = own->Size();
    const auto itemCount = static_cast<float>(options_.size());
    listRect.SetSizeDelta({size.x, size.y * itemCount});
    // The pivot is the list's upper left corner, so the list starts at the dropdown's lower left
    // one.
    list.GetTransform().SetPosition(own->GetWorldCorners()[0]);
    list.GetTransform().SetRotation(GetTransform().Rotation());
    const Vector3 scale = GetTransform().LossyScale();
    const Vector3 rootScale = root.LossyScale();
    // Divides out the root's scale, which the list inherits: a dropdown at world scale 2 under a
    // root at 0.5 needs a local scale of 4.
    list.GetTransform().SetLocalScale({scale.x / rootScale.x, scale.y / rootScale.y, 1.0f});
    list.AddComponent<Image>();
    list_ = &list;

    const Text* caption = captionText_.Get();
    for (std::size_t i = 0; i < options_.size(); ++i) {
        GameObject& item =
            GameObject::Create("Item " + std::to_string(i) + ": " + options_[i].text, &list.GetTransform());
        RectTransform& itemRect = AddRect(item);
        itemRect.SetAnchorMin({0.0f, 1.0f});
        itemRect.SetAnchorMax({1.0f, 1.0f});
        itemRect.SetPivot({0.5f, 1.0f});
        itemRect.SetSizeDelta({0.0f, size.y});
        // Items hang from the list's top edge: at a height of 30, item 2 sits at -60.
        itemRect.SetAnchoredPosition({0.0f, -size.y * static_cast<float>(i)});
        item.AddComponent<Image>().SetColor(static_cast<int>(i) == value_ ? Color::grey : Color::white);
        const int index = static_cast<int>(i);
        // The index is captured by value, so each button keeps its own number after the loop moves
        // on.
        item.AddComponent<Button>().OnClick().AddListener(
            Action<>::Bind(this, [this, index] { Choose(index); }));

        GameObject& label = GameObject::Create("Item Label", &item.GetTransform());
        Stretch(AddRect(label));
        Text& text = label.AddComponent<Text>();
        text.SetText(options_[i].text);
        // Lets the pointer pass through the label to the item's image and button.
        text.SetRaycastTarget(false);
        if (caption != nullptr) {
            text.SetFont(caption->Font());
            text.SetFontSize(caption->FontSize());
            text.SetColor(caption->GetColor());
            text.SetAlignment(caption->Alignment());
        }
    }
}

void Dropdown::Hide() {
    Destroy(list_);
    Destroy(blocker_);
    // Dropping the references makes IsExpanded false at once, so Show can open a new list.
    list_.Reset();
    blocker_.Reset();
}

std::vector<GameObject*> Dropdown::ListItems() const {
    std::vector<GameObject*> items;
    if (const GameObject* list = list_.Get()) {
        for (std::size_t i = 0; i < list->ChildCount(); ++i) {
            items.push_back(&list->Child(i));
        }
    }
    return items;
}

void Dropdown::Choose(int value) {
    // Listeners run while the list is still open. Picking the current option notifies nobody but
    // still closes it.
    Set(value, true);
    Hide();
}

}  // namespace engine
