#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/events/Delegate.h"
#include "platform/engine/events/Event.h"
#include "platform/sys/DateTime.h"
#include "services/crosspromo/ZeniGame.h"

namespace Quillmoss::CrossPromotion {

// A catalogue handed to the promotions; null for none.
using CrossPromotionSuccessEvent = engine::Action<const std::vector<ZeniGame>*>;
using CrossPromotionFailedEvent = engine::Action<const std::string&>;

// The maker's catalogue for this run: downloaded at most once a day by the device clock, kept in the
// preference store with the minute it came, and handed to the promotions through the success event.
// A facade over the run's state.
class CrossPromotionState {
public:
    CrossPromotionState() = delete;

    static constexpr std::string_view DATE_FORMAT = "yyyy-MM-dd HH:mm";
    static constexpr std::string_view URL = "/api/game/";
    static constexpr std::string_view LAST_UPDATED_KEY = "ZENI_CROSS_PROMOTION_LAST_UPDATED";
    static constexpr std::string_view JSON_STRING_KEY = "ZENI_CROSS_PROMOTION_JSON_STRING";

    // The date of the kept catalogue, read from the store on first use; none when there is none or its
    // text is not a date in DATE_FORMAT (logged).
    [[nodiscard]] static std::optional<sys::DateTime> lastUpdated();
    static void setLastUpdated(std::optional<sys::DateTime> value);

    // The kept catalogue while it is at most a day old and not dated ahead of now; null otherwise.
    [[nodiscard]] static const std::vector<ZeniGame>* games();
    static void setGames(std::optional<std::vector<ZeniGame>> value);

    // A reply of the catalogue service: kept, dated and announced when it holds "games"; otherwise
    // taken as a failure, and nothing is kept.
    static void SuccesfullCall(const std::string& response);
    static void FailedCall(const std::string& error);
    // Announces the kept catalogue (which may be none).
    static void OnCacheFound();

    static void SubscribeSuccess(CrossPromotionSuccessEvent handler);
    static void UnsubscribeSuccess(const CrossPromotionSuccessEvent& handler);
    static void SubscribeFailed(CrossPromotionFailedEvent handler);
    static void UnsubscribeFailed(const CrossPromotionFailedEvent& handler);
};

}  // namespace Quillmoss::CrossPromotion
