/*
 * Keeps a per-run table from type names to factories, which Register fills and Create uses to make
 * a new behaviour on each call.
 */
#include "platform/engine/animation/StateMachineBehaviour.h"

#include <fmt/format.h>
#include <map>

#include "platform/engine/app/PerRun.h"
#include "platform/engine/log/Debug.h"

namespace engine {
namespace {

struct Registered {
    // A plain pointer is enough, since type_info objects last until the program ends.
    const std::type_info* type = nullptr;
    StateMachineBehaviours::Factory factory;
};

struct Factories {
    // The transparent comparison lets Create search by string_view without making a string.
    std::map<std::string, Registered, std::less<>> byName;
};

}  // namespace

void StateMachineBehaviours::Register(std::string_view typeName, const std::type_info& type,
                                      Factory factory) {
    Factories& factories = PerRun<Factories>();
    const auto [entry, added] =
        factories.byName.try_emplace(std::string(typeName), Registered{&type, std::move(factory)});
    // Types are compared by value, so repeating a registration is silent and a different type
    // under the name is logged.
    if (!added && *entry->second.type != type) {
        Debug::LogWarning(
            fmt::format("State behaviour type '{}' is already registered; the first one stays", typeName));
    }
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviours::Create(std::string_view typeName) {
    const Factories* factories = FindPerRun<Factories>();
    if (factories == nullptr) {
        return nullptr;
    }
    const auto found = factories->byName.find(typeName);
    return found == factories->byName.end() ? nullptr : found->second.factory();
}

}  // namespace engine
