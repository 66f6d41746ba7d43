#include "state/save/GlobalVariables.h"

#include "platform/engine/log/Debug.h"

namespace Quillmoss::VoveVuzuruzad {

std::optional<std::string> GlobalVariables::Text(std::string_view name) const {
    const auto found = entries_.find(name);
    if (found == entries_.end()) {
        return std::nullopt;
    }
    return found->second.text(found->second.value);
}

const std::type_info* GlobalVariables::Type(std::string_view name) const {
    const auto found = entries_.find(name);
    return found != entries_.end() ? &found->second.value.type() : nullptr;
}

void GlobalVariables::ReportInvalidCast(std::string_view name, const std::type_info& requested) {
    engine::Debug::LogError("SaveManager: the global " + std::string(name) + " does not hold a " +
                            requested.name() + "; the default is given");
}

}  // namespace Quillmoss::VoveVuzuruzad
