/*
 * Runs a popup's open, cover, reopen and close steps through its canvas group and, when it has
 * one, its animator. Open, Close and ReOpen start a state and set `animating`; leaving that state
 * comes back through OpenStateLeft or CloseStateLeft, which run the matching end step if that
 * animation is still the one wanted. Without an animator, Open and Close run their end step at
 * once. `itemSaved_` tells the close end whether the popup was merely covered or is really going.
 */
#include "shell/popups/NavigationItem.h"

#include <algorithm>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Destroy.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "shell/popups/DefaultText.h"
#include "shell/popups/NavItemLinks.h"
#include "util/time/NTimeManager.h"

namespace Quillmoss::CentrilizedManager {
namespace {

constexpr std::string_view kCloneSuffix = "(Clone)";

// Searches again from the start after each erase, so repeated suffixes all go:
// "Shop(Clone)(Clone)" gives "Shop", and copies of one prefab share a time key.
std::string WithoutClones(std::string name) {
    for (auto at = name.find(kCloneSuffix); at != std::string::npos; at = name.find(kCloneSuffix)) {
        name.erase(at, kCloneSuffix.size());
    }
    return name;
}

}  // namespace

NavigationItem::NavigationItem() {
    // A popup's animator binds its controller as it awakes, which in a prefab is after this is made.
    RegisterNavItemLinks();
}

std::string NavigationItem::ToString() const {
    return DefaultText(GetGameObject(), FullTypeName());
}

void NavigationItem::Awake() {
    rectTransform_ = GetComponent<engine::RectTransform>();
    animator_ = GetComponent<engine::Animator>();
    canvasGroup_ = GetComponent<engine::CanvasGroup>();
    openHash_ = engine::Animator::StringToHash("open");
    closeHash_ = engine::Animator::StringToHash("close");
    itemSaved_ = false;
    HideThroughCanvasGroup();
}

void NavigationItem::OnEnable() {
    if (animator_) {
        animating = false;
        PointLinksHere();
    }
}

void NavigationItem::PointLinksHere() const {
    auto* self = const_cast<NavigationItem*>(this);
    for (auto* link : animator_->GetBehaviours<NavItemLink>()) {
        link->SetNavItem(self);
    }
}

// Needs an animator; both callers check for one. The wanted animation is recorded before the state
// is played, so when Save interrupts an opening, `playing_` is already Closing and the open
// state's exit is ignored.
void NavigationItem::Play(Playing what, std::int32_t stateHash) {
    playing_ = what;
    // An animator's behaviours are remade when it takes another controller; keep them pointed here.
    PointLinksHere();
    animator_->Play(stateHash);
}

bool NavigationItem::PlayAnimated(Playing what, std::int32_t stateHash) {
    if (!animator_) {
        return false;
    }
    animating = true;
    Play(what, stateHash);
    return true;
}

void NavigationItem::HideThroughCanvasGroup() const {
    if (auto* group = canvasGroup_.Get()) {
        group->SetAlpha(0.0f);
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
    }
}

engine::CanvasGroup* NavigationItem::CanvasGroup() const {
    return canvasGroup_.Get();
}

engine::Animator* NavigationItem::Animator() const {
    return animator_.Get();
}

// Brings the popup in front of its siblings and shows it, while `interactable` waits for
// OnOpenAnimationEnds, so that its controls don't react halfway through the animation.
void NavigationItem::Open() {
    GetTransform().SetAsLastSibling();
    if (auto* group = canvasGroup_.Get()) {
        group->SetAlpha(1.0f);
        group->SetBlocksRaycasts(true);
    }
    if (!PlayAnimated(Playing::Opening, openHash_)) {
        GetGameObject().SetActive(true);
        OnOpenAnimationEnds();
    }
}

void NavigationItem::OnOpenAnimationEnds() {
    animating = false;
    if (onOpenCallback_) {
        // Emptied before the call, so the callback runs once and may itself store a new one.
        const OpenCloseEvent callback = std::exchange(onOpenCallback_, nullptr);
        callback();
    }
    if (auto* group = canvasGroup_.Get()) {
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
}

void NavigationItem::Close() {
    itemSaved_ = false;
    if (memoryType == MemoryPopupType::Cached) {
        GetTransform().SetAsFirstSibling();
    }
    if (auto* group = canvasGroup_.Get()) {
        group->SetInteractable(false);
    }
    if (!PlayAnimated(Playing::Closing, closeHash_)) {
        GetGameObject().SetActive(false);
        OnCloseAnimationEnds();
    }
}

void NavigationItem::CloseWithoutWaitingForAnimation() {
    HideThroughCanvasGroup();
    Close();
}

void NavigationItem::OnCloseAnimationEnds() {
    animating = false;
    if (memoryType == MemoryPopupType::Disposable) {
        OnClose();
        GetGameObject().SetActive(false);
        // A covered popup must survive to be reopened, so only a real close destroys it.
        if (!itemSaved_) {
            engine::Destroy(GetGameObject());
        }
        return;
    }
    HideThroughCanvasGroup();
    // A covered Cached popup is only hidden: it stays active and keeps its close callback for the
    // real close.
    if (!itemSaved_) {
        OnClose();
        GetGameObject().SetActive(false);
    }
}

void NavigationItem::ReOpen() {
    itemSaved_ = false;
    // Activation comes first because OnEnable clears `animating`, which PlayAnimated then sets.
    if (!GetGameObject().ActiveInHierarchy()) {
        GetGameObject().SetActive(true);
    }
    if (!PlayAnimated(Playing::Opening, openHash_)) {
        engine::Debug::LogWarning("ON OPEN : No animator attached to Navigation Item");
    }
    GetTransform().SetAsLastSibling();
    if (auto* group = canvasGroup_.Get()) {
        group->SetAlpha(1.0f);
    }
}

// Uses Play rather than PlayAnimated, so covering a popup doesn't set `animating`: the stack has
// no need to wait for it.
void NavigationItem::Save() {
    itemSaved_ = true;
    if (animator_) {
        Play(Playing::Closing, closeHash_);
    } else {
        engine::Debug::LogWarning("ON CLOSE : No animator attached to Navigation Item");
    }
}

void NavigationItem::PutAway() {
    animating = false;
    playing_ = Playing::Nothing;
    HideThroughCanvasGroup();
    GetGameObject().SetActive(false);
}

void NavigationItem::OpenStateLeft() {
    if (playing_ == Playing::Opening) {
        // Cleared before the end step, because a callback run from there may start another
        // animation, whose mark would otherwise be wiped.
        playing_ = Playing::Nothing;
        OnOpenAnimationEnds();
    }
}

void NavigationItem::CloseStateLeft() {
    if (playing_ == Playing::Closing) {
        playing_ = Playing::Nothing;
        OnCloseAnimationEnds();
    }
}

void NavigationItem::CountTimeStarts() {
    startedTime_ = TimeManager::NTimeManager::CurrentTime();
}

int NavigationItem::CountTimeEnds() {
    const sys::TimeSpan looked = TimeManager::NTimeManager::CurrentTime() - startedTime_;
    // Only the seconds component counts, as the game has always stored it; a clock moved back adds none.
    timeSpent_ = std::max(0, looked.Seconds());
    // A look of 75 seconds has a seconds component of 15, so a stored total of 40 becomes 55.
    engine::PlayerPrefs::SetInt(TimeKey(), GetTotalTimeOpened() + timeSpent_);
    return timeSpent_;
}

void NavigationItem::SetOpenCloseCallbacks(OpenCloseEvent onOpen, OpenCloseEvent onClose) {
    onOpenCallback_ = std::move(onOpen);
    onCloseCallback_ = std::move(onClose);
}

void NavigationItem::OnClose() {
    if (onCloseCallback_) {
        const OpenCloseEvent callback = std::exchange(onCloseCallback_, nullptr);
        callback();
    }
}

int NavigationItem::GetTotalTimeOpened() const {
    return engine::PlayerPrefs::GetInt(TimeKey(), 0);
}

std::string NavigationItem::TimeKey() const {
    return std::string(kTimeKeyPrefix) + WithoutClones(GetGameObject().Name());
}

}  // namespace Quillmoss::CentrilizedManager
