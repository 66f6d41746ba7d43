#pragma once

#include "platform/engine/prefs/PlayerPrefs.h"

// A returning player's start: the privacy notice was accepted and an adult's age given on an earlier start,
// so the splash opens the main scene directly.
inline void AnswerConsentEarlier() {
    engine::PlayerPrefs::SetInt("HasShowngGDPR", 1);
    engine::PlayerPrefs::SetInt("PlayerAge", 30);
}
