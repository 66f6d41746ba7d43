#pragma once

#include <memory>
#include <utility>

namespace kits {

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
