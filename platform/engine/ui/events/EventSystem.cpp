/*
 * Keeps the enabled event systems in a shared registry whose front entry is the current one, and
 * passes the frame's input to that one's PointerInput. Enabling and disabling add and remove
 * entries, while SetCurrent only reorders them. Raycasts merge UI and collider hits into one list,
 * and selection changes send a deselect and then a select event.
 */
#include "platform/engine/ui/events/EventSystem.h"

#include "platform/engine/app/RunRegistry.h"
#include "platform/engine/ui/events/EventHandlers.h"
#include "platform/engine/ui/events/ExecuteEvents.h"
#include "platform/engine/ui/events/Physics2DRaycaster.h"
#include "platform/engine/ui/events/PointerInput.h"
#include "platform/engine/ui/events/UiRaycaster.h"

namespace engine {

EventSystem::EventSystem() : input_(std::make_unique<PointerInput>(*this)) {}

// Defined here because destroying the unique_ptr needs the full PointerInput type, which the
// header only declares.
EventSystem::~EventSystem() = default;

EventSystem* EventSystem::Current() {
    const std::vector<EventSystem*> all = RunRegistry<EventSystem>::All();
    return all.empty() ? nullptr : all.front();
}

void EventSystem::SetCurrent(EventSystem* eventSystem) {
    if (eventSystem != nullptr && eventSystem->IsLive()) {
        RunRegistry<EventSystem>::MoveToFront(*eventSystem);
    }
}

std::vector<EventSystem*> EventSystem::All() {
    return RunRegistry<EventSystem>::All();
}

void EventSystem::ProcessFrame() {
    if (EventSystem* current = Current(); current != nullptr && current->IsActiveAndEnabled()) {
        current->input_->Process();
    }
}

void EventSystem::OnEnable() {
    RunRegistry<EventSystem>::Add(*this);
}

void EventSystem::OnDisable() {
    // Leaves the registry first, so handlers run by the steps below no longer find this system
    // through Current.
    RunRegistry<EventSystem>::Remove(*this);
    input_->Reset();
    SetSelectedGameObject(nullptr);
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    UiRaycaster::Raycast(eventData.position, results);
    for (const Physics2DRaycaster* raycaster : Physics2DRaycaster::Enabled()) {
        raycaster->Raycast(eventData.position, results);
    }
    for (std::size_t i = 0; i < results.size(); ++i) {
        // Numbers the merged list, so two UI hits and one collider hit get 0, 1 and 2.
        results[i].index = static_cast<int>(i);
    }
}

bool EventSystem::IsPointerOverGameObject() const {
    return input_->IsPointerOverGameObject();
}

const PointerEventData& EventSystem::PointerData(PointerEventData::InputButton button) const {
    return input_->Data(button);
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    // The flag stops a select or deselect handler from starting a nested change.
    if (selecting_ || selected == selected_.Get()) {
        return;
    }
    selecting_ = true;
    BaseEventData eventData;
    ExecuteEvents::Execute(selected_.Get(), eventData, &IDeselectHandler::OnDeselect);
    // Stored between the two events: deselect handlers still see the old object as selected,
    // select handlers see the new one. Execute catches what handlers throw, so the flag is cleared
    // afterwards.
    selected_ = selected;
    ExecuteEvents::Execute(selected, eventData, &ISelectHandler::OnSelect);
    selecting_ = false;
}

}  // namespace engine
