#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/engine/app/RunService.h"

namespace kits {

// The kit a static facade forwards to: the one installed for the run, else a silent one made on first use
// and kept for the run. Throws std::logic_error, naming the facade, when no engine runs.
template <class Kit, class SilentKit>
[[nodiscard]] Kit& InstalledOrSilentKit(std::string_view facade) {
    Kit* kit = engine::RunService<Kit>::Current([] { return std::make_shared<SilentKit>(); });
    if (kit == nullptr) {
        throw std::logic_error(std::string(facade) + " needs a running engine");
    }
    return *kit;
}

}  // namespace kits
