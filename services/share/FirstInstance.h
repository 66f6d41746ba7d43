#pragma once

#include "platform/engine/app/PerRun.h"
#include "platform/engine/core/Ref.h"

// The run's first component of type T to offer itself, while it lives; once it is gone the next to
// offer itself takes its place.
template <class T>
class FirstInstance {
public:
    FirstInstance() = delete;

    [[nodiscard]] static T* Get() {
        const auto* held = engine::FindPerRun<Held>();
        return held != nullptr ? held->instance.Get() : nullptr;
    }
    static void Offer(T* candidate) {
        auto& held = engine::PerRun<Held>();
        if (!held.instance) {
            held.instance = candidate;
        }
    }

private:
    struct Held {
        engine::Ref<T> instance;
    };
};
