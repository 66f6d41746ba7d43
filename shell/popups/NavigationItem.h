#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/events/Delegate.h"
#include "platform/sys/DateTime.h"
#include "shell/popups/MemoryPopupType.h"

namespace engine {
class Animator;
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace Quillmoss::CentrilizedManager {

class PopupNavigationController;

// A screen over the game, opened and closed by the navigation controller's stack with the "open" and
// "close" states of its animator (when it has one). Its canvas group carries its visibility and input.
//
// Game code never opens or closes a popup itself: the stack calls these steps, and a subclass may
// override any of them, calling the base. An animated open or close ends only when the animator leaves
// the state, through the open and close links the designers put on those states; an end that belongs to
// an animation the popup no longer plays (it was overtaken) is ignored, so a stale end never hides or
// destroys a popup that is on the stack.
class NavigationItem : public engine::Behaviour {
public:
    using OpenCloseEvent = engine::Action<>;

    static constexpr std::string_view kFullTypeName = "Quillmoss.CentrilizedManager.NavigationItem";
    static constexpr std::string_view kTimeKeyPrefix = "Total_Time_Spent_Looking_";

    NavigationItem();

    MemoryPopupType memoryType = MemoryPopupType::Cached;
    engine::Ref<PopupNavigationController> controller;
    // True while an open or close plays; the stack refuses to pop a top popup that is animating.
    bool animating = false;

    virtual void Open();
    virtual void Close();
    virtual void CloseWithoutWaitingForAnimation();
    virtual void OnOpenAnimationEnds();
    virtual void OnCloseAnimationEnds();
    virtual void ReOpen();
    virtual void CountTimeStarts();
    virtual int CountTimeEnds();

    // The dotted, namespace-qualified name of the most derived popup type.
    [[nodiscard]] virtual std::string_view FullTypeName() const { return kFullTypeName; }
    // "name (Full.Type.Name)".
    [[nodiscard]] std::string ToString() const;

    [[nodiscard]] engine::CanvasGroup* CanvasGroup() const;
    [[nodiscard]] engine::Animator* Animator() const;
    // Both one-shot; they replace the ones set before.
    void SetOpenCloseCallbacks(OpenCloseEvent onOpen, OpenCloseEvent onClose);
    // Fires the close callback, if set, and clears it.
    void OnClose();
    // The popup is being covered by another one.
    void Save();
    // The stored total under the popup's time key; 0 when absent.
    [[nodiscard]] int GetTotalTimeOpened() const;

    [[nodiscard]] bool ItemSaved() const noexcept { return itemSaved_; }
    [[nodiscard]] int TimeSpent() const noexcept { return timeSpent_; }
    // "Total_Time_Spent_Looking_" + the object's name with every "(Clone)" removed.
    [[nodiscard]] std::string TimeKey() const;

    // Hidden through the canvas group and deactivated at once, as a Cached close's end leaves it; any
    // animation under way no longer counts.
    void PutAway();

    // From the animator's open and close links, when their state is left.
    void OpenStateLeft();
    void CloseStateLeft();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override {}

    void HideThroughCanvasGroup() const;

private:
    enum class Playing : std::uint8_t { Nothing, Opening, Closing };

    void PointLinksHere() const;
    void Play(Playing what, std::int32_t stateHash);
    // Plays the state as an open or close that the stack waits for; false without an animator.
    bool PlayAnimated(Playing what, std::int32_t stateHash);

    engine::Ref<engine::RectTransform> rectTransform_;
    OpenCloseEvent onOpenCallback_;
    OpenCloseEvent onCloseCallback_;
    std::int32_t openHash_ = 0;
    std::int32_t closeHash_ = 0;
    engine::Ref<engine::CanvasGroup> canvasGroup_;
    int timeSpent_ = 0;
    sys::DateTime startedTime_;
    engine::Ref<engine::Animator> animator_;
    bool itemSaved_ = false;
    // Which animation this popup last asked its animator for; the end of any other is stale.
    Playing playing_ = Playing::Nothing;
};

}  // namespace Quillmoss::CentrilizedManager
