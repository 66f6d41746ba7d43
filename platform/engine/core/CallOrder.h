#pragma once

#include <compare>
#include <concepts>
#include <cstdint>

namespace engine {

// The order of a component's frame calls and of its Start: first its type's execution order, then
// creation order. A type states its order with a static member, inherited by its subclasses:
//
//     class Locator : public Behaviour {
//     public:
//         static constexpr int kExecutionOrder = -100;  // before the default 0
//     };
struct CallOrder {
    int executionOrder = 0;
    std::int32_t creation = 0;

    friend constexpr auto operator<=>(const CallOrder&, const CallOrder&) = default;
};

template <class T>
[[nodiscard]] constexpr int ExecutionOrderOf() {
    if constexpr (requires {
                      { T::kExecutionOrder } -> std::convertible_to<int>;
                  }) {
        return T::kExecutionOrder;
    } else {
        return 0;
    }
}

}  // namespace engine
