#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "platform/engine/animation/AnimatorStateInfo.h"

namespace engine {

class Animator;

// Code attached by the designers to a state of an animator controller, named there by its registered
// type name. Each animator has its own instances, made when it takes the controller and found through
// Animator::GetBehaviour<T>(). Enter runs when the state starts; Exit when it is left, through a
// transition or because Play forced another state (not when the animator stops with its object).
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}

protected:
    StateMachineBehaviour() = default;
    StateMachineBehaviour(const StateMachineBehaviour&) = default;
    StateMachineBehaviour& operator=(const StateMachineBehaviour&) = default;
};

// The state behaviour types controllers may name: a closed table, so authored data makes only what code
// registered. The table belongs to the running engine, so each run registers the types it uses before its
// controllers are bound. Main thread only; registering needs a running engine (std::logic_error
// otherwise).
class StateMachineBehaviours {
public:
    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

    StateMachineBehaviours() = delete;

    // Registering a type again changes nothing; another type under a name taken keeps the first (logged).
    template <class T>
    static void Register(std::string_view typeName) {
        static_assert(std::is_base_of_v<StateMachineBehaviour, T> && std::is_default_constructible_v<T>);
        Register(typeName, typeid(T), [] { return std::make_unique<T>(); });
    }

    // A new instance, or null when the name is not registered in this run (or no engine runs).
    [[nodiscard]] static std::unique_ptr<StateMachineBehaviour> Create(std::string_view typeName);

private:
    static void Register(std::string_view typeName, const std::type_info& type, Factory factory);
};

}  // namespace engine
