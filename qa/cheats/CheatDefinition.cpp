/*
 * Reads the game service's reply to a redeemed code in two stages. ParseData maps the outer reply,
 * then FirstCheat parses the JSON text nested in its first message and maps that to a cheat.
 * Between parse and mapping, DropUnnamedOperations filters the document, because the check works
 * on the raw JSON value of each operation.
 */
#include "qa/cheats/CheatDefinition.h"

#include "platform/engine/json/Json.h"
#include "platform/engine/json/JsonUtility.h"
#include "platform/engine/log/Debug.h"
#include "state/operations/VarOperations.h"

namespace VoveVuzuruzad::Cheats {
namespace {

using Quillmoss::VoveVuzuruzad::VarOperationFrom;

void DropUnnamedOperations(engine::Json& cheatJson) {
    const auto variables = cheatJson.find("Variables");
    if (variables == cheatJson.end() || !variables->is_array()) {
        return;
    }
    engine::Json kept = engine::Json::array();
    for (engine::Json& record : *variables) {
        const auto operation = record.is_object() ? record.find("operation") : record.end();
        // Only a present "operation" that VarOperationFrom rejects drops a record; one without
        // that member, or one that is not an object, is kept for the field mapping to deal with.
        if (record.is_object() && operation != record.end() && !VarOperationFrom(*operation)) {
            engine::Debug::LogError("A redeemed variable operation names no operation; it was left out: " +
                                    record.dump());
            continue;
        }
        kept.push_back(std::move(record));
    }
    *variables = std::move(kept);
}

}  // namespace

CheatDefinition::CheatResponse CheatDefinition::CheatResponseParser::ParseData(std::string_view data) {
    return engine::JsonUtility::FromJson<CheatResponse>(data);
}

std::optional<CheatDefinition::cheat> CheatDefinition::CheatResponseParser::FirstCheat(
    const CheatResponse& response) {
    // Calling front() on an empty vector is undefined, so this test must come first. Messages
    // after the first are not read.
    if (response.message.empty()) {
        engine::Debug::LogError("The redeemed code's reply holds no message; nothing was applied");
        return std::nullopt;
    }
    auto document = engine::ParseJson(response.message.front().json, "Redeemed cheat");
    if (!document || !document->is_object()) {
        engine::Debug::LogError("The redeemed code's cheat is not a JSON object; nothing was applied");
        return std::nullopt;
    }
    DropUnnamedOperations(*document);
    cheat granted;
    engine::JsonUtility::FromJsonDocumentOverwrite(*document, granted);
    return granted;
}

}  // namespace VoveVuzuruzad::Cheats
