/*
 * Tests a finished request in three steps, the request's result, the JSON syntax and the kind of
 * the top value, and stops at the first that fails.
 */
#include "services/codes/ReadableReply.h"

#include <string>

#include "platform/engine/json/Json.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/net/WebRequest.h"

namespace Quillmoss::Http {

bool HasReadableReply(const engine::WebRequest& request, std::string_view service) {
    if (request.Result() != engine::WebRequestResult::Success) {
        // The error text is optional, so "no reply" fills in when there is none.
        engine::Debug::LogError(std::string(service) + " failed: " + request.Error().value_or("no reply"));
        return false;
    }
    const auto document = engine::ParseJson(request.Text(), service);
    if (!document) {
        return false;
    }
    // Valid JSON is not enough: a reply of [] or 5 parses but has no named members to read.
    if (!document->is_object()) {
        engine::Debug::LogError(std::string(service) + " replied with something other than a JSON object");
        return false;
    }
    return true;
}

}  // namespace Quillmoss::Http
