#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/events/Event.h"
#include "shell/locator/ZeniToolManager.h"
#include "shell/popups/DefaultText.h"
#include "shell/popups/NavigationItem.h"

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

namespace Quillmoss::CentrilizedManager {

// The main scene's stack of open popups: hands popups out from its cache or from the prefabs under
// "Popups/", opens them over each other, turns the back key into closing the top one or an exit
// confirmation, and counts how long each was looked at. The run's one controller is the last one that
// awoke (Current()); the locator calls Init at start.
class PopupNavigationController : public ZeniToolManager {
public:
    static constexpr std::string_view kFullTypeName =
        "Quillmoss.CentrilizedManager.PopupNavigationController";
    static constexpr std::string_view PopupPath = "Popups/";

    // The run's controller, or null.
    [[nodiscard]] static PopupNavigationController* Current();

    // While false the back key is ignored; true at the start of a run.
    [[nodiscard]] static bool AllowBackButton();
    static void SetAllowBackButton(bool allow);
    // The number put into the tracking prompt's event names; 0 at the start of a run.
    [[nodiscard]] static int iOSpromptText();
    static void SetiOSpromptText(int number);
    [[nodiscard]] static engine::Event<>& OnAllPopupsClosed();
    [[nodiscard]] static engine::Event<>& OnAnyPopupOpened();

    void Init() override;
    [[nodiscard]] std::string_view FullTypeName() const noexcept override { return kFullTypeName; }

    void PushNavigationItem(NavigationItem* item);
    void PopNavigationItem();
    void PresentNavigationItem(NavigationItem* item);
    void PopPresentedNavigationItem();
    void PopNavigationItemWithOutWaitingForAnimation();
    void CloseAll();
    void CloseAllWithoutTriggeringAllClosedEvent();

    [[nodiscard]] int NavigationStackCount() const;
    [[nodiscard]] bool IsAnyPopupOpen() const { return NavigationStackCount() > 0; }
    [[nodiscard]] bool IsPopupEnabled(std::string_view popupName) const;
    [[nodiscard]] NavigationItem* GetPopupIfIsOnTop(std::string_view popupName) const;

    // A cached popup whose class is exactly T, else a new one from the prefab named after T; active, not
    // yet open. Null when neither can be had.
    template <class T>
    T* GetPopup() {
        return static_cast<T*>(Fetch(typeid(T), nullptr, LastDottedPart(T::kFullTypeName), false,
                                     T::kFullTypeName, &HasComponent<T>));
    }
    // The same, matching the object's name too, and creating from the prefab of that name.
    template <class T>
    T* GetPopup(std::string_view gameObjectName) {
        return static_cast<T*>(
            Fetch(typeid(T), &gameObjectName, gameObjectName, true, T::kFullTypeName, &HasComponent<T>));
    }
    // The cached popup of exactly T with that name, left in the cache; null when there is none.
    template <class T>
    T* GetPopupReference(std::string_view gameObjectName) const {
        return static_cast<T*>(FindCached(typeid(T), &gameObjectName));
    }

    void GetGDPRPopup();
    void GetCCPAPopup();
    void GetIOS14Popup();
    void AcceptIOS14Prompt();
    void DenyIOS14Prompt();

    // The designers' popups of the scene, reused by the stack.
    void AddCachedPopup(NavigationItem* item);
    [[nodiscard]] std::vector<NavigationItem*> CachedPopups() const;
    [[nodiscard]] std::vector<NavigationItem*> NavigationStack() const;
    [[nodiscard]] engine::Canvas* Canvas() const { return canv_.Get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    using ComponentLookup = NavigationItem* (*)(engine::GameObject&);

    template <class T>
    static NavigationItem* HasComponent(engine::GameObject& object);

    enum class Covering : bool { Below, Nothing };
    void Push(NavigationItem* item, Covering covering);
    // False when there was nothing to pop.
    bool Pop(bool waitForAnimation);
    // Pops, then brings back the popup below or, when none is left, raises the all-closed event.
    void PopAndBringBack(bool waitForAnimation);
    void RemoveEverything(bool raiseAllClosed);
    void RememberCached(NavigationItem& item);
    [[nodiscard]] NavigationItem* Top() const;

    [[nodiscard]] NavigationItem* FindCached(const std::type_info& type, const std::string_view* name) const;
    NavigationItem* Fetch(const std::type_info& type, const std::string_view* name,
                          std::string_view prefabName, bool reportMissing, std::string_view typeName,
                          ComponentLookup lookup);
    void ShowConsentDialog(std::string_view popupName, NavigationItem::OpenCloseEvent onAccept,
                           NavigationItem::OpenCloseEvent onCancel);
    void OnBackKey();

    std::vector<engine::Ref<NavigationItem>> cachedPopups_;
    std::vector<engine::Ref<NavigationItem>> navigationStack_;
    engine::Ref<engine::Canvas> canv_;
    engine::Ref<engine::GameObject> menuDialog_;
};

}  // namespace Quillmoss::CentrilizedManager

#include "platform/engine/core/GameObject.h"

namespace Quillmoss::CentrilizedManager {

template <class T>
NavigationItem* PopupNavigationController::HasComponent(engine::GameObject& object) {
    return object.GetComponent<T>();
}

}  // namespace Quillmoss::CentrilizedManager
