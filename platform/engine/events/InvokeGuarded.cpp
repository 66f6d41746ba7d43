/*
 * Logs the exception in flight as an error, so it has to be called from inside a catch block.
 */
#include "platform/engine/events/InvokeGuarded.h"

#include <fmt/format.h>

#include "platform/engine/core/ExceptionText.h"
#include "platform/engine/log/Debug.h"

namespace engine::detail {

void LogHandlerFailure(std::string_view handlers) {
    Debug::LogError(fmt::format("{} failed: {}", handlers, DescribeCurrentException()));
}

}  // namespace engine::detail
