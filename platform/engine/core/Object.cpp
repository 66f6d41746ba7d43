#include "platform/engine/core/Object.h"

#include <atomic>

namespace engine {
namespace {

// Process-wide, not per run: an id is an object's identity, not game state. Objects are also made where no
// engine runs (records, assets, plain objects), and an id must never name two objects alive at once, which
// a count restarted by each run could not promise while objects of an earlier run are still held.
std::int32_t NextInstanceId() {
    static std::atomic<std::int32_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

Object::Object(std::string name) : name_(std::move(name)), instanceId_(NextInstanceId()) {}

}  // namespace engine
