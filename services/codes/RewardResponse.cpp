/*
 * Reads a reward claim's reply and records whether it carried a bundle list.
 */
#include "services/codes/RewardResponse.h"

#include "platform/engine/json/Json.h"
#include "platform/engine/json/JsonUtility.h"

namespace Quillmoss::Http {

RewardResponse RewardResponseParser::ParseData(std::string_view text) {
    RewardResponse response;
    const auto document = engine::ParseJson(text, "The reward claim's reply");
    if (!document || !document->is_object()) {
        return response;
    }
    engine::JsonUtility::FromJsonDocumentOverwrite(*document, response);
    const auto bundles = document->find("bundles");
    // Asked of the document itself, because an absent list and an empty one both leave `bundles`
    // empty. "bundles": [] gives true; "bundles": null gives false.
    response.hasBundles = bundles != document->end() && bundles->is_array();
    return response;
}

}  // namespace Quillmoss::Http
