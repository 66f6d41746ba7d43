#include "platform/engine/animation/StateMachineBehaviour.h"

#include <fmt/format.h>
#include <map>
#include <mutex>

#include "platform/engine/log/Debug.h"

namespace engine {
namespace {

struct Registered {
    const std::type_info* type = nullptr;
    StateMachineBehaviours::Factory factory;
};

struct Factories {
    std::mutex mutex;
    std::map<std::string, Registered, std::less<>> byName;
};

Factories& TheFactories() {
    static Factories factories;
    return factories;
}

}  // namespace

void StateMachineBehaviours::Register(std::string_view typeName, const std::type_info& type,
                                      Factory factory) {
    Factories& factories = TheFactories();
    const std::lock_guard lock(factories.mutex);
    const auto [entry, added] =
        factories.byName.try_emplace(std::string(typeName), Registered{&type, std::move(factory)});
    if (!added && *entry->second.type != type) {
        Debug::LogWarning(
            fmt::format("State behaviour type '{}' is already registered; the first one stays", typeName));
    }
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviours::Create(std::string_view typeName) {
    Factory factory;
    {
        Factories& factories = TheFactories();
        const std::lock_guard lock(factories.mutex);
        const auto found = factories.byName.find(typeName);
        if (found == factories.byName.end()) {
            return nullptr;
        }
        factory = found->second.factory;
    }
    return factory();
}

}  // namespace engine
