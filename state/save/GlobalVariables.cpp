/*
 * The parts of the in-memory globals that need no template: lookup by name without knowing the
 * stored type, and the cast error report.
 */
#include "state/save/GlobalVariables.h"

#include "platform/engine/log/Debug.h"

namespace Quillmoss::VoveVuzuruzad {

std::optional<std::string> GlobalVariables::Text(std::string_view name) const {
    const auto found = entries_.find(name);
    if (found == entries_.end()) {
        return std::nullopt;
    }
    // Set stored the TextOf instance for the value's own type, so its unchecked any_cast matches.
    return found->second.text(found->second.value);
}

const std::type_info* GlobalVariables::Type(std::string_view name) const {
    const auto found = entries_.find(name);
    return found != entries_.end() ? &found->second.value.type() : nullptr;
}

void GlobalVariables::ReportInvalidCast(std::string_view name) {
    engine::Debug::LogError("SaveManager: the global " + std::string(name) +
                            " holds a value of another type than the one asked for; the default is given");
}

}  // namespace Quillmoss::VoveVuzuruzad
