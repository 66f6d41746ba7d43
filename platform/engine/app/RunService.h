#pragma once

#include <memory>
#include <utility>

#include "platform/engine/app/PerRun.h"

namespace engine {

// The service a static facade forwards to, kept in the run: the one installed (a recording one in tests),
// else the facade's default, made on first use and kept for the run. A fresh engine starts with none
// installed. Main thread only.
template <class Service>
class RunService {
public:
    RunService() = delete;

    // Null when none is installed or no engine runs.
    [[nodiscard]] static std::shared_ptr<Service> Installed() {
        const Entry* entry = FindPerRun<Entry>();
        return entry != nullptr ? entry->installed : nullptr;
    }
    // Needs a running engine; null goes back to the default.
    static void Install(std::shared_ptr<Service> service) { PerRun<Entry>().installed = std::move(service); }

    // The installed service, else the default that `makeDefault()` gives (once per run); null when no
    // engine runs.
    template <class MakeDefault>
    [[nodiscard]] static Service* Current(MakeDefault&& makeDefault) {
        if (Engine::TryCurrent() == nullptr) {
            return nullptr;
        }
        Entry& entry = PerRun<Entry>();
        if (entry.installed) {
            return entry.installed.get();
        }
        if (!entry.fallback) {
            entry.fallback = std::forward<MakeDefault>(makeDefault)();
        }
        return entry.fallback.get();
    }

private:
    struct Entry {
        std::shared_ptr<Service> installed;
        std::shared_ptr<Service> fallback;
    };
};

// Installs a service for the running engine while it lives; the one installed before comes back when it
// goes (unless the engine went first).
template <class Service>
class ScopedRunService {
public:
    explicit ScopedRunService(std::shared_ptr<Service> service)
        : previous_(RunService<Service>::Installed()) {
        RunService<Service>::Install(std::move(service));
    }
    ~ScopedRunService() {
        if (Engine::TryCurrent() != nullptr) {
            RunService<Service>::Install(std::move(previous_));
        }
    }
    ScopedRunService(const ScopedRunService&) = delete;
    ScopedRunService& operator=(const ScopedRunService&) = delete;

private:
    std::shared_ptr<Service> previous_;
};

}  // namespace engine
