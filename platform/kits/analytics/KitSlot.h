#pragma once

#include <memory>
#include <mutex>
#include <utility>

namespace kits {

// Where a static kit facade finds the kit behind it: the one installed, or a silent one that takes every
// call and does nothing, so the game runs without the service. Thread-safe; the kit is handed out under the
// lock and called outside it, so a slow kit holds up no other caller.
template <class Kit, class SilentKit>
class KitSlot {
public:
    void Use(std::shared_ptr<Kit> kit) {
        std::lock_guard lock(mutex_);
        installed_ = std::move(kit);
    }
    [[nodiscard]] std::shared_ptr<Kit> Installed() const {
        std::lock_guard lock(mutex_);
        return installed_;
    }
    [[nodiscard]] std::shared_ptr<Kit> Current() const {
        std::lock_guard lock(mutex_);
        return installed_ ? installed_ : silent_;
    }

private:
    mutable std::mutex mutex_;
    std::shared_ptr<Kit> installed_;
    const std::shared_ptr<Kit> silent_ = std::make_shared<SilentKit>();
};

// Installs a kit behind a facade while it lives; the kit installed before comes back when it goes.
template <class Facade, class Kit>
class ScopedKitInstallation {
public:
    explicit ScopedKitInstallation(std::shared_ptr<Kit> kit) : previous_(Facade::InstalledKit()) {
        Facade::UseKit(std::move(kit));
    }
    ~ScopedKitInstallation() { Facade::UseKit(std::move(previous_)); }
    ScopedKitInstallation(const ScopedKitInstallation&) = delete;
    ScopedKitInstallation& operator=(const ScopedKitInstallation&) = delete;

private:
    std::shared_ptr<Kit> previous_;
};

}  // namespace kits
