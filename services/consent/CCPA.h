#pragma once

// The player's consent and age flags, as every service reads them. They live in the preference store
// ("GDPROut", "CCPAOut", "PlayerAge"), written by the opt-out switches and the age gate, and are read afresh
// at each call, so a change holds from the next call on.
class CCPA {
public:
    CCPA() = delete;

    // The age below which a player is a minor; an absent "PlayerAge" counts as an adult's.
    static constexpr int AdultAge = 16;
    static constexpr int AbsentAge = 99;

    // The player opted out of the engine analytics under the Californian regime ("CCPAOut" not 0).
    [[nodiscard]] static bool isCCPA();
    // The same under the European regime ("GDPROut" not 0).
    [[nodiscard]] static bool isGDPR();
    [[nodiscard]] static bool isGDPRorCCPAOut();
    // "PlayerAge" is below 16.
    [[nodiscard]] static bool isMinor();

    // Store the opt-out and apply it to the engine analytics at once.
    static void CCPAOptOut(int value);
    static void GDPROptOut(int value);
    // The engine analytics, its device statistics and performance reports follow the opt-outs; opting out
    // also asks the attribution service to forget the device.
    static void SetUnityAnalytics();
};
