#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "util/tweens/Tween.h"

namespace Tessel_Framework {

// The registered tweens by unique id, in registration order, and the per-frame pass over them.
// Tweens are shared: a caller may keep the one it created and act on it; once the registry drops it, it
// still works but no longer advances. Main thread only.
class TweenRegistry {
public:
    // Registers the tween under its unique id; a tween already there is stopped silently (no final value,
    // no finish callback) and replaced in its place.
    void Add(std::shared_ptr<Tween> tween);

    // One frame: stopped tweens leave, then every tween registered under a key that existed at the start
    // of the advance gets one Update with its kind of frame time. Callbacks may create, replace, stop, pause
    // and resume tweens: a tween under a new key first advances next frame, and a replacement under a key
    // not visited yet advances in this pass.
    void Pass(float scaledDeltaTime, float unscaledDeltaTime);

    // Every registered tween, for operations whose callbacks may change the registry while they run.
    [[nodiscard]] std::vector<std::shared_ptr<Tween>> Snapshot() const;
    [[nodiscard]] std::shared_ptr<Tween> Find(const std::string& uniqueId) const;
    [[nodiscard]] std::size_t Count() const noexcept { return slots_.size(); }

private:
    struct Slot {
        std::string key;
        std::shared_ptr<Tween> tween;
    };

    void RemoveStopped();

    std::vector<Slot> slots_;
    // Raised by the registered tweens each time one is stopped; the stopped ones are looked for only when
    // it has moved since the last look, so a pass visits each tween once.
    std::shared_ptr<std::size_t> stops_ = std::make_shared<std::size_t>(0);
    std::size_t stopsSeen_ = 0;
    std::unordered_map<std::string, std::size_t> indexByKey_;
    // Replaced tweens stay alive until the next pass, so a pass never loses a tween it is updating.
    std::vector<std::shared_ptr<Tween>> replaced_;
};

}  // namespace Tessel_Framework
