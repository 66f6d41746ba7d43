/*
 * Provides cheat methods whose only effect is a log line, and the registry entry that makes them
 * reachable by GUID. CheatSystemUtility calls Registration once, when it builds its list.
 */
#include "qa/cheats/tests/TestCheatsDefinition.h"

#include "platform/engine/log/Debug.h"
#include "platform/sys/Format.h"

namespace VoveVuzuruzad::Cheats::Tests {

void TestCheatsDefinition::DoSomethingA() {
    engine::Debug::LogError("AAA");
}

void TestCheatsDefinition::DoSomethingB() {
    engine::Debug::LogError("BBB");
}

// A call needs a "System.Int32" and then a "System.String"; 7 and "x" log "AAA with parameters
// int: 7, string: x".
void TestCheatsDefinition::DoSomethingWithParametersA(std::int32_t number, const std::string& text) {
    engine::Debug::LogError(sys::Format("AAA with parameters int: {0}, string: {1}", number, text));
}

// Calls refer to these GUIDs, not to the names, so changing one makes existing calls that carry it
// be skipped.
CheatClassEntry TestCheatsDefinition::Registration() {
    return CheatClassEntry{
        "TestCheatsDefinition",
        {"F95DD097-01B6-49FE-9173-C8303DAE263C", "Test Cheats Class Description"},
        {
            CheatMethod<&DoSomethingA>(
                "DoSomethingA", {"8416BA85-7998-49ED-A2A2-C4D50A981F28", "Do Something A Description"}),
            CheatMethod<&DoSomethingB>(
                "DoSomethingB", {"FF902D69-69D3-4F5C-A259-EF62DD380F1A", "Do Something B Description"}),
            CheatMethod<&DoSomethingWithParametersA>(
                "DoSomethingWithParametersA",
                {"224A15E3-1B11-46D4-A023-470ACC06A238", "Do Something With Parameters A Description"}),
        },
    };
}

}  // namespace VoveVuzuruzad::Cheats::Tests
