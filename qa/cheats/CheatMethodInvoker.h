#pragma once

#include "qa/cheats/CheatMethodInvokeInfo.h"

namespace VoveVuzuruzad::Cheats {

// Runs a cheat call described by texts. Calls arrive from outside the game (a redeemed code's reply), so a
// call runs only when its class and method are registered and its arguments match the method's parameters
// in number and type and convert from their texts; any other call, and one whose method fails, is skipped
// with a warning.
class CheatMethodInvoker {
public:
    CheatMethodInvoker() = delete;

    // True when the method ran to its end.
    static bool Invoke(const CheatMethodInvokeInfo& methodInvokeInfo);
};

}  // namespace VoveVuzuruzad::Cheats
