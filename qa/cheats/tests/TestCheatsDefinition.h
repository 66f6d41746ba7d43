#pragma once

#include <cstdint>
#include <string>

#include "qa/cheats/CheatDefinition.h"
#include "qa/cheats/CheatRegistration.h"

namespace VoveVuzuruzad::Cheats::Tests {

// The sample cheat class: three methods that only log, so that a tester can check the whole path of a
// cheat call, from the console or from a redeemed code, without touching the game.
class TestCheatsDefinition final : public CheatDefinition {
public:
    static void DoSomethingA();
    static void DoSomethingB();
    static void DoSomethingWithParametersA(std::int32_t number, const std::string& text);

    [[nodiscard]] static CheatClassEntry Registration();
};

}  // namespace VoveVuzuruzad::Cheats::Tests
