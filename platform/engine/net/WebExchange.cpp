/*
 * Passes one response between threads through a locked slot, and carries a cancel to the transfer
 * under way.
 */
#include "platform/engine/net/WebExchange.h"

namespace engine {

void WebExchange::Finish(WebResponse response) {
    const std::lock_guard lock(mutex_);
    response_ = std::move(response);
}

void WebExchange::SetInterrupt(std::function<void()> interrupt) {
    const std::lock_guard lock(mutex_);
    interrupt_ = std::move(interrupt);
    // A Cancel that came before the interrupt was set found nothing to call, so it takes effect
    // here.
    if (interrupt_ && Cancelled()) {
        interrupt_();
    }
}

std::optional<WebResponse> WebExchange::TakeResponse() {
    const std::lock_guard lock(mutex_);
    std::optional<WebResponse> taken = std::move(response_);
    // A moved-from optional still counts as filled; without the reset a second call would return a
    // hollow response.
    response_.reset();
    return taken;
}

void WebExchange::Cancel() {
    cancelled_.store(true, std::memory_order_release);
    const std::lock_guard lock(mutex_);
    if (interrupt_) {
        interrupt_();
    }
}

}  // namespace engine
