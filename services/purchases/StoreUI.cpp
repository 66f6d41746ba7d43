/*
 * Runs a store panel whose special deal rotates on a stored deadline. The deal index, badge flag
 * and deadline live in preferences, so they survive the panel. While the window shows, each fixed
 * step lets TimeLeft advance an expired deal and then writes the remaining time, while SetDeal
 * copies the stored index onto the scene objects.
 */
#include "services/purchases/StoreUI.h"

#include <string>

#include "platform/engine/analytics/AnalyticsData.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/engine/random/Random.h"
#include "platform/engine/routines/Waits.h"
#include "platform/sys/TimeSpan.h"
#include "services/analytics/FirebaseManager.h"
#include "util/dates/DateEvents.h"
#include "util/time/NTimeManager.h"

namespace {

using engine::PlayerPrefs;
using Quillmoss::TimeManager::NTimeManager;

constexpr std::string_view kFirstLoginName = "FirstLogin";

void StoreNextDealTime() {
    DateEvents::UpdateDatePair(std::string(StoreUI::DealTimeName),
                               StoreUI::DealTimeAfter(NTimeManager::CurrentTime()));
}

}  // namespace

// Date drops the time of day before the hours are added. Sunday counts as 0, so Wednesday (3)
// gives 7 - 3 = 4 days ahead, and Saturday (6) gives 1.
sys::DateTime StoreUI::DealTimeAfter(sys::DateTime now) {
    const int daysAhead = 7 - static_cast<int>(now.DayOfWeek());
    return now.Date().AddDays(daysAhead) + sys::TimeSpan(10, 0, 0);
}

sys::DateTime StoreUI::NextDealTime() {
    if (DateEvents::GetDate(DealTimeName) == sys::DateTime::MinValue) {
        PlayerPrefs::SetInt(DealKey, 0);
        PlayerPrefs::SetInt(BadgeKey, 1);
        StoreNextDealTime();
    }
    return DateEvents::GetDate(DealTimeName);
}

std::string StoreUI::TimeLeft() {
    const sys::DateTime now = NTimeManager::CurrentTime();
    if (NextDealTime() < now) {
        // Adding 4 or 5 modulo 3 moves the index one or two places, so the deal differs from the
        // last: from 2, 6 % 3 gives 0 and 7 % 3 gives 1.
        PlayerPrefs::SetInt(DealKey, (PlayerPrefs::GetInt(DealKey) + engine::Random::Range(4, 6)) % 3);
        PlayerPrefs::SetInt(BadgeKey, 1);
        engine::Debug::Log(std::to_string(static_cast<int>(now.DayOfWeek())));
        // The new deadline is counted from now, not from the old one, so several missed weeks
        // cause a single change.
        StoreNextDealTime();
        SetDeal();
    }
    return {};
}

// Activates the object whose position equals the stored index and deactivates the others; empty
// references are skipped.
void StoreUI::SetDeal() {
    const int deal = PlayerPrefs::GetInt(DealKey);
    for (std::size_t i = 0; i < specialDeals.size(); ++i) {
        if (engine::GameObject* dealObject = specialDeals[i].Get()) {
            dealObject->SetActive(static_cast<int>(i) == deal);
        }
    }
}

void StoreUI::OnEnable() {
    SetDeal();
}

void StoreUI::FixedUpdate() {
    const engine::GameObject* window = StoreWindow.Get();
    engine::Text* label = TimeLeftLabel.Get();
    if (window == nullptr || label == nullptr || !window->ActiveInHierarchy() ||
        !label->IsActiveAndEnabled()) {
        return;
    }
    (void)TimeLeft();
    label->SetText((NextDealTime() - NTimeManager::CurrentTime()).ToString());
}

void StoreUI::UpdatePage(int page) {
    engine::GameObject* selector = PageSelector.Get();
    if (selector == nullptr || page < 0 || page >= static_cast<int>(PageCircles.size())) {
        return;
    }
    if (const engine::GameObject* circle = PageCircles[static_cast<std::size_t>(page)].Get()) {
        selector->GetTransform().SetPosition(circle->GetTransform().Position());
    }
}

void StoreUI::PurchaseCompleted(const kits::Product* /*product*/) {
    if (!GetGameObject().ActiveInHierarchy()) {
        return;
    }
    // The key's presence, not its value, marks the first purchase, so later ones are not reported.
    if (!PlayerPrefs::HasKey(FirstPurchaseKey)) {
        PlayerPrefs::SetInt(FirstPurchaseKey, 1);
        const int days = (NTimeManager::CurrentTime() - DateEvents::GetDate(kFirstLoginName)).Days();
        FirebaseManager::SendUnityAnalitics(
            "FirstPurchase",
            engine::AnalyticsData{{"DaysAfterFirstLogin", days}, {"Type", "Normal"}, {"Index", 1}});
    }
    engine::Debug::Log("1");
}

engine::Routine StoreUI::Shake() {
    // The last pass starts at about 0.48, which makes 17 waits.
    for (float elapsed = 0.0f; elapsed < 0.5f; elapsed += 0.03f) {
        co_await engine::WaitForSeconds{0.03f};
    }
}
