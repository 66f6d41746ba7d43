/*
 * Decides by name alone whether a key from the remote record may enter the preference store.
 * MayStore first demands a short plain name, then refuses whatever IsSystemKey recognises. Neither
 * looks into the store itself, so a new system key is protected only once it is in the lists or
 * matches a family.
 */
#include "services/analytics/RemoteRecordKeys.h"

#include <algorithm>
#include <iterator>

namespace RemoteRecordKeys {
namespace {

// Inclusive: a key of 40 characters passes and one of 41 does not.
constexpr std::size_t kMaxKeyLength = 40;

// Every key the system itself keeps in the preference store.
constexpr std::string_view kSystemKeys[] = {
    "CollectionN",
    "Collection",
    "OldCollection",
    "GDPR_NonConsent",
    "CCPA_NonConsent",
    "GDPROut",
    "CCPAOut",
    "PlayerAge",
    "UserType",
    "HasShowngGDPR",
    "ApplicationQuitPause",
    "tutorialTracking",
    "TotalSessions",
    "QA_MENU",
    "CEMS",
    "dUIToServer",
    "SnapShotDateTime",
    "SnapShotRealTime",
    "SnapShotOriginal",
    "SnapShotRestores",
    "USER_AGE",
    "HasiOS14PopupSent",
    "AppTrackingAskAgain",
    "MUSIC",
    "SFX",
    "Lexmere.SelectedLanguage",
    "currentLanguage",
    "SAVED_LANGUAGE",
    "NotifcationsRegistered",
    "NOTIFLOCK",
    "ADID",
    "currentEarnedCurrencyBalance",
    "PremiumUser",
    "FirstPurchase",
    "VellopSpecialDeal",
    "ShowSpecialDealNotificationBadge",
    "ZENI_CROSS_PROMOTION_JSON_STRING",
    "ZENI_CROSS_PROMOTION_LAST_UPDATED",
    "WebLink",
    "ImgIntersitial",
    "SOCIAL_SHARE_ENABLED",
    "CodesUsed",
    "IAP_GrantedTransactions",
    "IAP_PendingTransactions",
    "TIME_MANAGER_TEST",
    "LastScene",
};

// Families of keys made from a name or a number.
constexpr std::string_view kSystemPrefixes[] = {
    "RandomBlock_", "SavedTime_Key_", "SavedDateKey_", "StoreReload_", "Total_Time_Spent_Looking_",
    "RateManager_", "SnapShot",       "IAP_",          "ZENI_",        "Lexmere.",
    "Triggered_",   "Finished_",
};

// A restocking store's records read "<store>_Item_<position>".
constexpr std::string_view kStoreItemInfix = "_Item_";

}  // namespace

// One match of three is enough: a listed key, a listed beginning, or the infix anywhere.
// "IAP_Gold" matches by prefix and "Gems_Item_3" by infix. Case counts, so "Music" does not match
// "MUSIC".
bool IsSystemKey(std::string_view key) {
    return std::ranges::find(kSystemKeys, key) != std::end(kSystemKeys) ||
           std::ranges::any_of(kSystemPrefixes,
                               [key](std::string_view prefix) { return key.starts_with(prefix); }) ||
           key.find(kStoreItemInfix) != std::string_view::npos;
}

bool MayStore(std::string_view key) {
    // Explicit ranges keep the test independent of the locale. "Theme_2" passes, while a dot, a
    // space or a non-ASCII byte fails the whole key.
    const bool plainName =
        !key.empty() && key.size() <= kMaxKeyLength && std::ranges::all_of(key, [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        });
    return plainName && !IsSystemKey(key);
}

}  // namespace RemoteRecordKeys
