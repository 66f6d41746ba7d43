#pragma once

#include <memory>
#include <mutex>
#include <utility>

namespace engine {

// Where a static facade finds the service behind it: the one installed, or a silent one that takes every
// call and does nothing, so the game runs without the service. Thread-safe; the service is handed out
// under the lock and called outside it, so a slow service holds up no other caller and a service may
// itself install another.
template <class Service, class SilentService>
class ServiceSlot {
public:
    void Use(std::shared_ptr<Service> service) {
        std::lock_guard lock(mutex_);
        installed_ = std::move(service);
    }
    // Null while the silent one serves.
    [[nodiscard]] std::shared_ptr<Service> Installed() const {
        std::lock_guard lock(mutex_);
        return installed_;
    }
    [[nodiscard]] std::shared_ptr<Service> Current() const {
        std::lock_guard lock(mutex_);
        return installed_ ? installed_ : silent_;
    }

private:
    mutable std::mutex mutex_;
    std::shared_ptr<Service> installed_;
    const std::shared_ptr<Service> silent_ = std::make_shared<SilentService>();
};

}  // namespace engine
