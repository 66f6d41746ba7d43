#pragma once

#include <memory>

#include "platform/engine/app/PerRun.h"

namespace Quillmoss::CentrilizedManager {

// A seam that a higher layer fills for the running engine's run at start-up: each run starts empty.
template <class Interface>
class InstalledPerRun {
public:
    InstalledPerRun() = delete;

    // Null empties it again. Throws std::logic_error when no engine runs.
    static void Install(std::shared_ptr<Interface> installed) {
        engine::PerRun<Slot>().value = std::move(installed);
    }
    // What this run installed; null when nothing was, or no engine runs.
    [[nodiscard]] static Interface* Find() noexcept {
        const Slot* slot = engine::FindPerRun<Slot>();
        return slot != nullptr ? slot->value.get() : nullptr;
    }

private:
    struct Slot {
        std::shared_ptr<Interface> value;
    };
};

}  // namespace Quillmoss::CentrilizedManager
