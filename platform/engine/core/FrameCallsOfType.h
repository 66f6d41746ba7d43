#pragma once

#include <cstdint>
#include <type_traits>

namespace engine {

class Component;

// The frame steps a component can take part in, as bits of its wanted and listed masks.
enum class FrameCall : std::uint8_t { FixedUpdate = 1, Update = 2, LateUpdate = 4, Live = 8 };

[[nodiscard]] constexpr std::uint8_t Bit(FrameCall call) noexcept {
    return static_cast<std::uint8_t>(call);
}

// Which frame steps a component type takes: those that it, or a class between it and Component,
// overrides. Decided from the type when the component is added, so the frame never calls a step nobody
// wrote, and an override that also calls Component's own (empty) step keeps being called.
//
// `&T::Update` names the Update that lookup finds in T; its type says which class declared it. Component
// lets this class see its own protected steps; an override that is not public cannot be named from here,
// which only happens when some class below Component declared the step again.
class FrameCallsOfType {
public:
    FrameCallsOfType() = delete;

    template <class T>
    [[nodiscard]] static constexpr std::uint8_t Of() noexcept {
        constexpr bool fixedUpdate = !requires {
            requires kComponentsOwn<decltype(&T::FixedUpdate)>;
        };
        constexpr bool update = !requires {
            requires kComponentsOwn<decltype(&T::Update)>;
        };
        constexpr bool lateUpdate = !requires {
            requires kComponentsOwn<decltype(&T::LateUpdate)>;
        };
        return static_cast<std::uint8_t>((fixedUpdate ? Bit(FrameCall::FixedUpdate) : 0U) |
                                         (update ? Bit(FrameCall::Update) : 0U) |
                                         (lateUpdate ? Bit(FrameCall::LateUpdate) : 0U));
    }

private:
    template <class Named>
    static constexpr bool kComponentsOwn = std::is_same_v<Named, void (Component::*)()>;
};

}  // namespace engine
