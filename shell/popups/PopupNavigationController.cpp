/*
 * Keeps open popups on a stack whose last entry is the top one, and reusable ones in a separate
 * cache. Fetch takes a popup out of the cache or makes a Disposable copy of a prefab; a push
 * covers the current top and opens the new one; a pop closes the top and reopens the one below, or
 * announces that all are closed. A Cached popup is listed again as it leaves the stack. Both lists
 * hold refs that give null once a popup is destroyed, so code reading them must check.
 */
#include "shell/popups/PopupNavigationController.h"

#include <algorithm>

#include "platform/engine/app/Application.h"
#include "platform/engine/app/PerRun.h"
#include "platform/engine/core/Destroy.h"
#include "platform/engine/core/Find.h"
#include "platform/engine/core/Instantiate.h"
#include "platform/engine/core/PrefabRegistry.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/sys/DateTime.h"
#include "shell/popups/ConfirmationPopup.h"
#include "shell/popups/TrackingPromptReports.h"

namespace Quillmoss::CentrilizedManager {
namespace {

// The controller's statics: they belong to the run.
struct NavigationRunState {
    engine::Ref<PopupNavigationController> current;
    bool allowBackButton = true;
    int iOSpromptText = 0;
    engine::Event<> onAllPopupsClosed;
    engine::Event<> onAnyPopupOpened;
};

NavigationRunState& RunState() {
    return engine::PerRun<NavigationRunState>();
}

bool IsNamed(const NavigationItem* item, std::string_view name) {
    return item != nullptr && item->GetGameObject().Name() == name;
}

}  // namespace

PopupNavigationController* PopupNavigationController::Current() {
    // Only looks the state up, so a run that has none yet gives null.
    const NavigationRunState* state = engine::FindPerRun<NavigationRunState>();
    return state != nullptr ? state->current.Get() : nullptr;
}

bool PopupNavigationController::AllowBackButton() {
    return RunState().allowBackButton;
}

void PopupNavigationController::SetAllowBackButton(bool allow) {
    RunState().allowBackButton = allow;
}

int PopupNavigationController::iOSpromptText() {
    return RunState().iOSpromptText;
}

void PopupNavigationController::SetiOSpromptText(int number) {
    RunState().iOSpromptText = number;
}

engine::Event<>& PopupNavigationController::OnAllPopupsClosed() {
    return RunState().onAllPopupsClosed;
}

engine::Event<>& PopupNavigationController::OnAnyPopupOpened() {
    return RunState().onAnyPopupOpened;
}

void PopupNavigationController::Awake() {
    RunState().current = this;
}

// Marks the wired popups Cached, since a Disposable one would be destroyed at the end of its first
// close.
void PopupNavigationController::Init() {
    for (const auto& cached : cachedPopups_) {
        if (NavigationItem* item = cached.Get()) {
            item->memoryType = MemoryPopupType::Cached;
            item->controller = this;
        }
    }
    canv_ = engine::FindObjectOfType<engine::Canvas>();
}

NavigationItem* PopupNavigationController::Top() const {
    return navigationStack_.empty() ? nullptr : navigationStack_.back().Get();
}

void PopupNavigationController::Push(NavigationItem* item, Covering covering) {
    if (item == nullptr) {
        return;
    }
    // Done before the new item joins the stack, while Top() is still the popup to cover.
    if (covering == Covering::Below) {
        if (NavigationItem* top = Top()) {
            top->Save();
        }
    }
    navigationStack_.emplace_back(item);
    // OnEnable clears `animating`, so the object must be active before Open sets it; the other way
    // round, a pop could cut into the opening.
    if (!item->GetGameObject().ActiveInHierarchy()) {
        item->GetGameObject().SetActive(true);
    }
    item->Open();
    item->CountTimeStarts();
}

void PopupNavigationController::PushNavigationItem(NavigationItem* item) {
    Push(item, Covering::Below);
    if (item != nullptr) {
        OnAnyPopupOpened().Invoke();
    }
}

// Lays the item over the current top without saving it and raises no event. Its partner is
// PopPresentedNavigationItem, which likewise reopens nothing.
void PopupNavigationController::PresentNavigationItem(NavigationItem* item) {
    Push(item, Covering::Nothing);
}

// Fetch takes a popup off the list, but one pushed without Fetch may still be on it; the check
// keeps it from being listed twice.
void PopupNavigationController::RememberCached(NavigationItem& item) {
    if (item.memoryType != MemoryPopupType::Cached) {
        return;
    }
    const bool listed = std::any_of(cachedPopups_.begin(), cachedPopups_.end(),
                                    [&item](const auto& cached) { return cached.Get() == &item; });
    if (!listed) {
        cachedPopups_.emplace_back(&item);
    }
}

// Returns false and changes nothing for an empty stack or a top that is still animating, so a
// hasty second request can't cut an animation short.
bool PopupNavigationController::Pop(bool waitForAnimation) {
    NavigationItem* top = Top();
    if (navigationStack_.empty() || (top != nullptr && top->animating)) {
        return false;
    }
    // Off the stack before Close, because without an animator Close fires the close callback at
    // once, and that callback should see the stack without this popup.
    navigationStack_.pop_back();
    if (top == nullptr) {
        return true;  // destroyed while on the stack: nothing left to close
    }
    RememberCached(*top);
    if (waitForAnimation) {
        top->CountTimeEnds();
        top->Close();
    } else {
        top->CloseWithoutWaitingForAnimation();
    }
    return true;
}

// With A below B, B starts closing and A reopens in the same call, without waiting for B's end. If
// A has an animator it then counts as animating, so the next pop is refused until it has opened.
void PopupNavigationController::PopAndBringBack(bool waitForAnimation) {
    if (!Pop(waitForAnimation)) {
        return;
    }
    if (NavigationItem* below = Top()) {
        below->ReOpen();
    } else {
        OnAllPopupsClosed().Invoke();
    }
}

void PopupNavigationController::PopNavigationItem() {
    PopAndBringBack(true);
}

void PopupNavigationController::PopNavigationItemWithOutWaitingForAnimation() {
    PopAndBringBack(false);
}

void PopupNavigationController::PopPresentedNavigationItem() {
    Pop(true);
}

// Takes the stack down from the top, whether or not a popup is animating. With Cached A at the
// bottom, Disposable B above it and Cached C on top, C is closed, B is destroyed and A is put
// away, which leaves A and C in the cache. Refs to destroyed popups are skipped before `first` is
// used up, so the highest live popup is the one that gets a proper close.
void PopupNavigationController::RemoveEverything(bool raiseAllClosed) {
    bool first = true;
    while (!navigationStack_.empty()) {
        NavigationItem* item = navigationStack_.back().Get();
        navigationStack_.pop_back();
        if (item == nullptr) {
            continue;
        }
        const bool wasTop = std::exchange(first, false);
        if (wasTop) {
            item->Close();
        }
        if (item->memoryType == MemoryPopupType::Disposable) {
            // A top popup whose close already ended has destroyed itself.
            if (!item->GetGameObject().IsBeingDestroyed()) {
                engine::Destroy(item->GetGameObject());
            }
            continue;
        }
        RememberCached(*item);
        if (!wasTop) {
            // Nothing will close it: put it away as a close's end would, so none stays on screen.
            item->PutAway();
        }
    }
    // Raised after the loop, so listeners start from an empty stack.
    if (raiseAllClosed) {
        OnAllPopupsClosed().Invoke();
    }
}

void PopupNavigationController::CloseAll() {
    RemoveEverything(true);
}

void PopupNavigationController::CloseAllWithoutTriggeringAllClosedEvent() {
    RemoveEverything(false);
}

int PopupNavigationController::NavigationStackCount() const {
    return static_cast<int>(navigationStack_.size());
}

bool PopupNavigationController::IsPopupEnabled(std::string_view popupName) const {
    return IsNamed(Top(), popupName);
}

NavigationItem* PopupNavigationController::GetPopupIfIsOnTop(std::string_view popupName) const {
    NavigationItem* top = Top();
    return IsNamed(top, popupName) ? top : nullptr;
}

// Compares the exact dynamic type, so a search for ModalPopup doesn't return a
// ModalWithClosePopup. A null name accepts the first popup of that type.
NavigationItem* PopupNavigationController::FindCached(const std::type_info& type,
                                                      const std::string_view* name) const {
    for (const auto& cached : cachedPopups_) {
        NavigationItem* item = cached.Get();
        if (item != nullptr && typeid(*item) == type && (name == nullptr || IsNamed(item, *name))) {
            return item;
        }
    }
    return nullptr;
}

// Hands out an active popup that is not yet on the stack; the caller pushes it. The result is null
// when the prefab is unknown, can't be copied or lacks the wanted component, in which case the
// useless copy is destroyed.
NavigationItem* PopupNavigationController::Fetch(const std::type_info& type, const std::string_view* name,
                                                 std::string_view prefabName, bool reportMissing,
                                                 std::string_view typeName, ComponentLookup lookup) {
    NavigationItem* popup = FindCached(type, name);
    if (popup != nullptr) {
        // Off the list while in use, so a second fetch can't hand out the same popup.
        std::erase_if(cachedPopups_, [popup](const auto& cached) { return cached.Get() == popup; });
    } else {
        const std::string path = std::string(PopupPath) + std::string(prefabName);
        if (!engine::Prefabs::Contains(path)) {
            if (reportMissing) {
                engine::Debug::LogError("There's no popup called " + std::string(prefabName) +
                                        " on resources");
            }
            return nullptr;
        }
        engine::GameObject* copy = engine::Instantiate(path, &GetTransform());
        if (copy == nullptr) {
            return nullptr;
        }
        popup = lookup(*copy);
        if (popup == nullptr) {
            engine::Debug::LogError("The popup " + path + " has no " + std::string(typeName) + " component");
            engine::Destroy(*copy);
            return nullptr;
        }
        popup->memoryType = MemoryPopupType::Disposable;
        popup->controller = this;
    }
    popup->GetGameObject().SetActive(true);
    return popup;
}

// Clears the stack first, so the dialog doesn't cover another popup. If the dialog can't be
// fetched, the callbacks are dropped and nothing opens.
void PopupNavigationController::ShowConsentDialog(std::string_view popupName,
                                                  NavigationItem::OpenCloseEvent onAccept,
                                                  NavigationItem::OpenCloseEvent onCancel) {
    CloseAll();
    auto* popup = GetPopup<ConfirmationPopup>(popupName);
    if (popup == nullptr) {
        return;
    }
    popup->SetOnAccept(std::move(onAccept));
    popup->SetOnCancel(std::move(onCancel));
    PushNavigationItem(popup);
}

void PopupNavigationController::GetGDPRPopup() {
    const auto pop =
        NavigationItem::OpenCloseEvent::Bind(this, &PopupNavigationController::PopNavigationItem);
    ShowConsentDialog("GDPR_OptOut", pop, pop);
}

void PopupNavigationController::GetCCPAPopup() {
    const auto pop =
        NavigationItem::OpenCloseEvent::Bind(this, &PopupNavigationController::PopNavigationItem);
    ShowConsentDialog("CCPA_OptOut", pop, pop);
}

void PopupNavigationController::GetIOS14Popup() {
    ShowConsentDialog(
        "IOS14PopUp",
        NavigationItem::OpenCloseEvent::Bind(this, &PopupNavigationController::AcceptIOS14Prompt),
        NavigationItem::OpenCloseEvent::Bind(this, &PopupNavigationController::DenyIOS14Prompt));
}

void PopupNavigationController::AcceptIOS14Prompt() {
    PopNavigationItem();
    engine::PlayerPrefs::SetInt("HasiOS14PopupSent", 1);
    TrackingPromptReports::ReportAnswer("iOS14_PopUp_" + std::to_string(iOSpromptText()) + "_AUTHORIZED");
}

// Stores the time of the refusal and doesn't touch HasiOS14PopupSent. The escape is an en dash, so
// prompt number 3 is reported as "iOS14_PopUp–3_Denied".
void PopupNavigationController::DenyIOS14Prompt() {
    PopNavigationItem();
    TrackingPromptReports::ReportAnswer("iOS14_PopUp\u2013" + std::to_string(iOSpromptText()) + "_Denied");
    engine::PlayerPrefs::SetString("AppTrackingAskAgain", sys::DateTime::Now().ToString());
}

void PopupNavigationController::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && AllowBackButton()) {
        OnBackKey();
    }
}

// Handles one thing per press: an active MenuDialog keeps the key from doing anything here, an
// open popup is popped, and only otherwise is the exit question shown. Another press pops that
// question once it has opened.
void PopupNavigationController::OnBackKey() {
    // Searched for again while the ref is empty, so a menu that appears later is still found.
    if (!menuDialog_) {
        menuDialog_ = engine::GameObject::Find("MenuDialog");
    }
    if (const engine::GameObject* menu = menuDialog_.Get(); menu != nullptr && menu->ActiveSelf()) {
        return;
    }
    if (IsAnyPopupOpen()) {
        PopNavigationItem();
        return;
    }
    auto* exitPopup = GetPopup<ConfirmationPopup>("AppExitPopup");
    if (exitPopup == nullptr) {
        return;
    }
    exitPopup->SetOnAccept([] { engine::Application::Quit(); });
    exitPopup->SetOnCancel(
        NavigationItem::OpenCloseEvent::Bind(this, &PopupNavigationController::PopNavigationItem));
    PushNavigationItem(exitPopup);
}

void PopupNavigationController::AddCachedPopup(NavigationItem* item) {
    if (item != nullptr) {
        cachedPopups_.emplace_back(item);
    }
}

std::vector<NavigationItem*> PopupNavigationController::CachedPopups() const {
    std::vector<NavigationItem*> items;
    for (const auto& cached : cachedPopups_) {
        if (NavigationItem* item = cached.Get()) {
            items.push_back(item);
        }
    }
    return items;
}

// Runs from bottom to top and leaves out destroyed entries, so it can be shorter than
// NavigationStackCount: three entries with one destroyed give two items here but a count of 3.
std::vector<NavigationItem*> PopupNavigationController::NavigationStack() const {
    std::vector<NavigationItem*> items;
    for (const auto& entry : navigationStack_) {
        if (NavigationItem* item = entry.Get()) {
            items.push_back(item);
        }
    }
    return items;
}

}  // namespace Quillmoss::CentrilizedManager
