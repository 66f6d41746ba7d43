#pragma once

#include <string_view>

// The preference keys of the player's consent and age answers.
namespace ConsentKeys {

inline constexpr std::string_view GDPRNonConsent = "GDPR_NonConsent";
inline constexpr std::string_view CCPANonConsent = "CCPA_NonConsent";
inline constexpr std::string_view GDPROut = "GDPROut";
inline constexpr std::string_view CCPAOut = "CCPAOut";
inline constexpr std::string_view PlayerAge = "PlayerAge";
inline constexpr std::string_view UserType = "UserType";
inline constexpr std::string_view HasShownGDPR = "HasShowngGDPR";

}  // namespace ConsentKeys
