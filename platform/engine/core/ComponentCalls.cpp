#include "platform/engine/core/ComponentCalls.h"

#include <fmt/format.h>

#include "platform/engine/log/Debug.h"

namespace engine {

void ComponentCalls::LogFailure(const Component& component, const char* stepName,
                                const std::exception_ptr& error) noexcept {
    std::string reason = "unknown exception";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        reason = exception.what();
    } catch (...) {
    }
    try {
        Debug::LogError(
            fmt::format("{} of '{}' failed: {}", stepName, component.GetGameObject().Name(), reason));
    } catch (...) {
        // Nothing is left to report a failing report with.
    }
}

}  // namespace engine
