// clang-format off
//Warning: This script is generated automatically.
//Any manual modifications will be overwritten.

#pragma once

#include <string_view>

namespace KeysFile {

// The {0} is a slot to be filled before the link is used, in the positional form that fmt and
// std::format read; for the App Store it takes the numeric app id.
inline constexpr std::string_view RateURL_IOS = "https://apps.apple.com/app/id{0}";
// Here the slot takes the package name, so the argument cannot be shared with the link above.
inline constexpr std::string_view RateURL_Android = "https://play.google.com/store/apps/details?id={0}";

}  // namespace KeysFile

namespace VoveVuzuruzad::KeysFile {

// Inside namespace VoveVuzuruzad, plain KeysFile means this table and hides the global one, so
// RateURL_IOS must be written ::KeysFile::RateURL_IOS there.
inline constexpr std::string_view ProjectName = "Railwick";
// The link is part of this text and is not built from ShareURL, so a change of site has to be made
// in both.
inline constexpr std::string_view DefaultShareText = "#Railwick @QuillmossGames https://www.quillmoss.example/games/railwick";
inline constexpr std::string_view Ironsource_IOSNormal = "3f9a1c7e2";
inline constexpr std::string_view Ironsource_AndroidNormal = "8b04d5e61";
// This and the next value repeat the Normal keys of the same platform as separate copies; a change
// to one leaves the other as it was.
inline constexpr std::string_view Ironsource_IOSCoppa = "3f9a1c7e2";
inline constexpr std::string_view Ironsource_AndroidCoppa = "8b04d5e61";
// The tilde marks an AdMob app id; an ad unit id has a slash in its place, and the two are not
// interchangeable.
inline constexpr std::string_view Admob_IOS = "ca-app-pub-4815162342108015~4711081523";
inline constexpr std::string_view Admob_Android = "ca-app-pub-4815162342108015~9034217766";
inline constexpr std::string_view Project_ID = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
inline constexpr std::string_view ShareURL = "https://www.quillmoss.example";

}  // namespace VoveVuzuruzad::KeysFile

namespace Firebase::KeysFile {

inline constexpr std::string_view FirebaseURL = "https://railwick.database.example";

}  // namespace Firebase::KeysFile

namespace AdjustKeys::KeysFile {

inline constexpr std::string_view Token_Android = "xxxxxxxxxxxx";
inline constexpr std::string_view Token_IOS = "xxxxxxxxxxxx";
inline constexpr std::string_view ItemPurchase_Android = "xxxxxx";
inline constexpr std::string_view ItemPurchase_IOS = "xxxxxx";
inline constexpr std::string_view AdPlacement_Android = "xxxxxx";
inline constexpr std::string_view AdPlacement_IOS = "xxxxxx";
inline constexpr std::string_view Level_Android = "xxxxxx";
inline constexpr std::string_view Level_IOS = "xxxxxx";
inline constexpr std::string_view IAP_Fail_Android = "xxxxxx";
inline constexpr std::string_view IAP_Fail_IOS = "xxxxxx";
inline constexpr std::string_view IAP_Purchase_Android = "xxxxxx";
inline constexpr std::string_view IAP_Purchase_IOS = "xxxxxx";
inline constexpr std::string_view Offerwall_AD_Android = "xxxxxx";
inline constexpr std::string_view Offerwall_AD_IOS = "xxxxxx";
inline constexpr std::string_view Rewarded_AD_Android = "xxxxxx";
inline constexpr std::string_view Rewarded_AD_IOS = "xxxxxx";
inline constexpr std::string_view FTUE_Android = "xxxxxx";
inline constexpr std::string_view FTUE_IOS = "xxxxxx";
inline constexpr std::string_view Tutorial_Completed_Android = "xxxxxx";
inline constexpr std::string_view Tutorial_Completed_IOS = "xxxxxx";
inline constexpr std::string_view Interstitial_Android = "xxxxxx";
inline constexpr std::string_view Interstitial_IOS = "xxxxxx";
inline constexpr std::string_view Ad_Revenue_Android = "xxxxxx";
inline constexpr std::string_view Ad_Revenue_IOS = "xxxxxx";
// The order changes here, with both Android constants ahead of both iOS ones, so pair these four
// by name and not by position.
inline constexpr std::string_view Free_Subscription_Android = "xxxxxx";
inline constexpr std::string_view Subscription_Purchase_Android = "xxxxxx";
inline constexpr std::string_view Free_Subscription_IOS = "xxxxxx";
inline constexpr std::string_view Subscription_Purchase_IOS = "xxxxxx";

}  // namespace AdjustKeys::KeysFile

namespace Languages::KeysFile {

// Renaming a constant breaks its users at compile time, but a mistyped value compiles and shows
// only at run time.
inline constexpr std::string_view MainFont = "Relay-Bold SDF";
inline constexpr std::string_view Russian = "Bitter-Bold SDF";
inline constexpr std::string_view Chinesse = "DroidSansFallback SDF";
inline constexpr std::string_view Korean = "Typo_DodamM SDF";
inline constexpr std::string_view Thai = "TH-Kodchasal-Regular SDF";
inline constexpr std::string_view Japan = "Boku2-Bold SDF";

}  // namespace Languages::KeysFile
