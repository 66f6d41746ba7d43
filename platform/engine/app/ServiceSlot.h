#pragma once

#include <memory>
#include <mutex>
#include <utility>

#include "platform/engine/app/SharedPerRun.h"

namespace engine {

// Where a static facade that any thread may call finds the service behind it: the one installed in the
// running engine, or none, and then the facade's calls go nowhere, so the game runs without the service.
// The service is handed out under the slot's lock and called outside it, so a slow service holds up no
// other caller and a service may itself install another.
template <class Service>
class ServiceSlot {
public:
    ServiceSlot() = delete;

    // For the rest of the run (null: none). Throws std::logic_error when no engine runs.
    static void Use(std::shared_ptr<Service> service) { SharedPerRun<Slot>().Set(std::move(service)); }
    // Null while none is installed, and when no engine runs. Any thread.
    [[nodiscard]] static std::shared_ptr<Service> Installed() {
        const Slot* slot = FindSharedPerRun<Slot>();
        return slot != nullptr ? slot->Get() : nullptr;
    }

private:
    class Slot {
    public:
        void Set(std::shared_ptr<Service> service) {
            const std::lock_guard lock(mutex_);
            service_ = std::move(service);
        }
        [[nodiscard]] std::shared_ptr<Service> Get() const {
            const std::lock_guard lock(mutex_);
            return service_;
        }

    private:
        mutable std::mutex mutex_;
        std::shared_ptr<Service> service_;
    };
};

}  // namespace engine
