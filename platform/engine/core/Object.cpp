#include "platform/engine/core/Object.h"

#include <atomic>

namespace engine {
namespace {

std::int32_t NextInstanceId() {
    static std::atomic<std::int32_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

Object::Object(std::string name) : name_(std::move(name)), instanceId_(NextInstanceId()) {}

}  // namespace engine
