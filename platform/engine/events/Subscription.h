#pragma once

#include <cstdint>

namespace engine {

template <class... Args>
class Event;

// What Event's `+=` returns: the one subscription it made, for `-=` to take back later. Every
// subscription of the process has its own, so a token never takes back someone else's handler. An empty
// token (of an empty handler, or made by default) takes back nothing.
class Subscription {
public:
    Subscription() = default;

    [[nodiscard]] explicit operator bool() const noexcept { return id_ != 0; }
    friend bool operator==(const Subscription&, const Subscription&) = default;

private:
    template <class... Args>
    friend class Event;

    [[nodiscard]] static Subscription Next() noexcept;
    explicit Subscription(std::uint64_t id) noexcept : id_(id) {}

    std::uint64_t id_ = 0;
};

}  // namespace engine
