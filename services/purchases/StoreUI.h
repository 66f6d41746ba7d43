#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/routines/Routine.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/controls/Button.h"
#include "platform/kits/purchasing/Product.h"
#include "platform/sys/DateTime.h"

// The framework's store panel: one of three special deals changes each Sunday at 10:00 by the game clock,
// and the first purchase is reported. Its reward operations are left empty; the game's own store popup
// grants.
class StoreUI final : public engine::Behaviour {
public:
    static constexpr std::string_view DealTimeName = "VELLOP_DealTime";
    static constexpr std::string_view DealKey = "VellopSpecialDeal";
    static constexpr std::string_view BadgeKey = "ShowSpecialDealNotificationBadge";
    static constexpr std::string_view FirstPurchaseKey = "FirstPurchase";

    std::int32_t CoinsTicks = 4;
    engine::Ref<engine::Text> GoldLabel;
    engine::Ref<engine::Text> GemLabel;
    engine::Ref<engine::GameObject> StoreWindow;
    engine::Ref<engine::GameObject> PageSelector;
    std::vector<engine::Ref<engine::GameObject>> PageCircles;
    std::vector<engine::Ref<engine::GameObject>> specialDeals;
    std::vector<engine::Ref<engine::Button>> dealButtons;
    bool justBoughtSubscription = false;
    engine::Ref<engine::Text> TimeLeftLabel;
    engine::Ref<engine::GameObject> specialDealPopUp;
    engine::Ref<engine::GameObject> specialDealNotification;

    // The stored deal time; with none stored, the deal starts at 0 with its badge shown and the coming Sunday
    // at 10:00 is stored first.
    [[nodiscard]] static sys::DateTime NextDealTime();
    // The Sunday after the day of `now` at 10:00:00: the coming one, or a full week ahead on a Sunday.
    [[nodiscard]] static sys::DateTime DealTimeAfter(sys::DateTime now);
    // Moves a passed deal on to another one and stores the next deal time; the text is always empty.
    std::string TimeLeft();

    void SetDeal();
    void UpdatePage(int page);
    void PurchaseCompleted(const kits::Product* product);

    void TransformGemsToCoins() {}
    void TriggerCoinsToGemsReward() {}
    void TriggerGemsReward() {}
    void TriggerCoinsReward() {}
    void AddSingleCoin() {}
    void AddSingleReward() {}
    // Only waits: 0.5 s in steps of 0.03 s.
    engine::Routine Shake();

protected:
    void OnEnable() override;
    // While the window and its label show, the label counts down to the next deal.
    void FixedUpdate() override;
};
