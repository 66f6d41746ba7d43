#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/json/JsonFields.h"
#include "qa/cheats/CheatMethodInvokeInfo.h"
#include "state/operations/OperationOnVariable.h"

namespace VoveVuzuruzad::Cheats {

// The base of every cheat class, and the records of the game service's reply to a redeemed code.
class CheatDefinition {
public:
    // A cheat record written as JSON text inside the reply.
    struct jsonMSG {
        std::string json;

        ENGINE_JSON_FIELDS(jsonMSG, json)
    };

    // The reply to a redeemed code; 1 in success means the code was accepted.
    struct CheatResponse {
        std::int32_t success = 0;
        std::vector<jsonMSG> message;

        ENGINE_JSON_FIELDS(CheatResponse, success, message)
    };

    // What a code grants: operations on persistent variables, then cheat-method calls, both in order.
    struct cheat {
        std::vector<Quillmoss::VoveVuzuruzad::SaveManager::OperationOnVariable> Variables;
        std::vector<CheatMethodInvokeInfo> Methods;

        ENGINE_JSON_FIELDS(cheat, Variables, Methods)
    };

    class CheatResponseParser {
    public:
        CheatResponseParser() = delete;

        // The reply read as plain records: a text that is not a JSON object gives an empty response (success
        // 0).
        [[nodiscard]] static CheatResponse ParseData(std::string_view data);
        // The granted cheat that the reply's first message holds; none, logged, when there is no message or
        // its text is not a JSON object. An operation whose "operation" names none is left out, logged, so
        // that it cannot fall back to an assignment.
        [[nodiscard]] static std::optional<cheat> FirstCheat(const CheatResponse& response);
    };

protected:
    CheatDefinition() = default;
};

}  // namespace VoveVuzuruzad::Cheats
