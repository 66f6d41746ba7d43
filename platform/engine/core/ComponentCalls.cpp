/*
 * Turns an exception caught from a component's step into one logged error line naming the step and
 * the object.
 */
#include "platform/engine/core/ComponentCalls.h"

#include <fmt/format.h>

#include "platform/engine/core/ExceptionText.h"
#include "platform/engine/log/Debug.h"

namespace engine {

void ComponentCalls::LogFailure(const Component& component, const char* stepName,
                                const std::exception_ptr& error) noexcept {
    // Formatting and logging may throw, and an exception leaving this noexcept method would end
    // the program.
    try {
        Debug::LogError(fmt::format("{} of '{}' failed: {}", stepName, component.GetGameObject().Name(),
                                    DescribeException(error)));
    } catch (...) {
        // Nothing is left to report a failing report with.
    }
}

}  // namespace engine
