/*
 * Holds compile-time text constants that name events to the attribution service. Nothing is
 * computed or stored at run time, and no object of the struct is needed to read them.
 */
#pragma once

#include <string_view>

namespace AdjustKeys {

// The attribution service's tokens, one per event and platform. The shipped values are placeholders; the
// game sends the Android ones on every platform.
struct KeysFile {
    // Each constant is a view of a string literal, which lives as long as the program, so a copied
    // view stays valid. Code that needs an owning string, as kits::AttributionEvent does in
    // ToolAdsManager::Paid, builds one from the view.
    static constexpr std::string_view Token_Android = "xxxxxxxxxxxx";
    static constexpr std::string_view Token_IOS = "xxxxxxxxxxxx";
    static constexpr std::string_view ItemPurchase_Android = "xxxxxx";
    static constexpr std::string_view ItemPurchase_IOS = "xxxxxx";
    static constexpr std::string_view AdPlacement_Android = "xxxxxx";
    static constexpr std::string_view AdPlacement_IOS = "xxxxxx";
    static constexpr std::string_view Level_Android = "xxxxxx";
    static constexpr std::string_view Level_IOS = "xxxxxx";
    static constexpr std::string_view IAP_Fail_Android = "xxxxxx";
    static constexpr std::string_view IAP_Fail_IOS = "xxxxxx";
    static constexpr std::string_view IAP_Purchase_Android = "xxxxxx";
    static constexpr std::string_view IAP_Purchase_IOS = "xxxxxx";
    // ToolAdsManager::Paid names the Android constant directly, with no platform test, so a change
    // meant for offerwall grants belongs in that one.
    static constexpr std::string_view Offerwall_AD_Android = "xxxxxx";
    static constexpr std::string_view Offerwall_AD_IOS = "xxxxxx";
    static constexpr std::string_view Rewarded_AD_Android = "xxxxxx";
    static constexpr std::string_view Rewarded_AD_IOS = "xxxxxx";
    static constexpr std::string_view FTUE_Android = "xxxxxx";
    static constexpr std::string_view FTUE_IOS = "xxxxxx";
    static constexpr std::string_view Tutorial_Completed_Android = "xxxxxx";
    static constexpr std::string_view Tutorial_Completed_IOS = "xxxxxx";
    static constexpr std::string_view Interstitial_Android = "xxxxxx";
    static constexpr std::string_view Interstitial_IOS = "xxxxxx";
    static constexpr std::string_view Ad_Revenue_Android = "xxxxxx";
    static constexpr std::string_view Ad_Revenue_IOS = "xxxxxx";
    // The subscription entries are grouped by platform, not paired by event as above: both Android
    // ones come first. Match them by full name, not by position.
    static constexpr std::string_view Free_Subscription_Android = "xxxxxx";
    static constexpr std::string_view Subscription_Purchase_Android = "xxxxxx";
    static constexpr std::string_view Free_Subscription_IOS = "xxxxxx";
    static constexpr std::string_view Subscription_Purchase_IOS = "xxxxxx";
};

}  // namespace AdjustKeys
