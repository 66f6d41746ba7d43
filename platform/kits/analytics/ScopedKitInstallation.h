#pragma once

#include <memory>
#include <utility>

namespace kits {

// Installs a kit behind a facade in the running engine while it lives; the kit installed before comes back
// when it goes, unless its own has already gone with the run (or another replaced it).
template <class Facade, class Kit>
class ScopedKitInstallation {
public:
    explicit ScopedKitInstallation(std::shared_ptr<Kit> kit)
        : previous_(Facade::InstalledKit()), kit_(std::move(kit)) {
        Facade::UseKit(kit_);
    }
    ~ScopedKitInstallation() {
        if (Facade::InstalledKit() == kit_) {
            Facade::UseKit(std::move(previous_));
        }
    }
    ScopedKitInstallation(const ScopedKitInstallation&) = delete;
    ScopedKitInstallation& operator=(const ScopedKitInstallation&) = delete;

private:
    std::shared_ptr<Kit> previous_;
    std::shared_ptr<Kit> kit_;
};

}  // namespace kits
