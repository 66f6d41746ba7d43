#pragma once

#include <string_view>

namespace engine {
class WebRequest;
}

namespace Quillmoss::Http {

// Whether a finished request has a reply worth reading: it succeeded and its body is a JSON object. A
// lost connection, an error status or a body of anything else (an error page, a cut-off text) is logged
// with `service` and is never read as a reply.
[[nodiscard]] bool HasReadableReply(const engine::WebRequest& request, std::string_view service);

}  // namespace Quillmoss::Http
