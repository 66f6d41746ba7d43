#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/kits/ads/KitCallbackPlayer.h"

namespace kits {

// One callback a scripted kit plays to its listener: at `frame` frames (and not before `seconds` real
// seconds) after it was queued.
template <class Listener>
struct ScriptedStep {
    int frame = 0;
    std::function<void(Listener&)> callback;
    double seconds = 0.0;
};

// What the scripted kits share: the one listener, the log of calls, and per kind of request the steps that
// each request of that kind plays. Request is an enumeration of RequestKinds members counted from 0.
template <class Listener, class Request, std::size_t RequestKinds>
class ScriptedKitCore {
public:
    using Step = ScriptedStep<Listener>;
    using Callback = std::function<void(Listener&)>;

    // Replaces what each later request of that kind plays; no steps: the request plays nothing.
    void Script(Request request, std::vector<Step> steps) {
        scripts_.at(static_cast<std::size_t>(request)) = std::move(steps);
    }
    // Plays a callback of the service's own, counted from now. One that comes due while nobody listens is
    // lost, as a device kit's is.
    void Play(Step step) {
        player_.Play({step.frame, step.seconds}, [this, callback = std::move(step.callback)] {
            if (listener_ != nullptr && callback) {
                callback(*listener_);
            }
        });
    }
    // Every call but the state queries, as "Name(arguments)".
    [[nodiscard]] const std::vector<std::string>& Calls() const noexcept { return calls_; }
    void ClearCalls() { calls_.clear(); }

protected:
    void Record(std::string call) { calls_.push_back(std::move(call)); }
    void PlayScript(Request request) {
        for (const Step& step : scripts_.at(static_cast<std::size_t>(request))) {
            Play(step);
        }
    }

    Listener* listener_ = nullptr;

private:
    std::vector<std::string> calls_;
    std::array<std::vector<Step>, RequestKinds> scripts_;
    KitCallbackPlayer player_;
};

}  // namespace kits
