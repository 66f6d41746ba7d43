#pragma once

#include "platform/engine/net/WebExchange.h"

namespace engine {

// Sends one request and waits for its whole reply, on the calling (worker) thread, within the spec's
// limits; never throws. Redirects are not followed and certificates are always verified.
[[nodiscard]] WebResponse PerformTransfer(WebExchange& exchange);

}  // namespace engine
