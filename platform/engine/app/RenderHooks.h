#pragma once

#include <functional>
#include <vector>

namespace engine {

// The front end's drawing callbacks, run in the frame's render step in the order they were added.
class RenderHooks {
public:
    using Id = int;

    Id Add(std::function<void()> hook);
    // An id that is not (or no longer) added is ignored.
    void Remove(Id id);
    // A hook that throws is logged and the others still run; hooks added or removed meanwhile take
    // effect in the next frame.
    void Run();
    [[nodiscard]] std::size_t Count() const noexcept { return hooks_.size(); }

private:
    struct Hook {
        Id id;
        std::function<void()> call;
    };

    std::vector<Hook> hooks_;
    Id lastId_ = 0;
    bool running_ = false;
    std::vector<Hook> addedWhileRunning_;
    std::vector<Id> removedWhileRunning_;
};

}  // namespace engine
