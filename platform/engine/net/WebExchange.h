#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "platform/engine/net/WebClientSettings.h"

namespace engine {

enum class WebRequestResult { InProgress, Success, ConnectionError, ProtocolError };

// What a request sends, fixed before it leaves the main thread.
struct WebRequestSpec {
    std::string method;
    std::string url;
    std::string contentType;
    std::string body;
    // The settings of the moment it was sent, so a worker never reads the client's.
    WebClientSettings limits;
    bool isImage = false;
};

// The finished request as a worker hands it over: complete, or not at all.
struct WebResponse {
    WebRequestResult result = WebRequestResult::ConnectionError;
    int responseCode = 0;
    std::optional<std::string> error;
    std::string body;
};

// One request between the main thread and the worker that sends it. The spec is read-only once
// submitted; the response is written once, under the lock; cancelling may come from either side.
class WebExchange {
public:
    explicit WebExchange(WebRequestSpec spec) : spec_(std::move(spec)) {}

    [[nodiscard]] const WebRequestSpec& Spec() const noexcept { return spec_; }

    // Worker side.
    void Finish(WebResponse response);
    [[nodiscard]] bool Cancelled() const noexcept { return cancelled_.load(std::memory_order_acquire); }
    // What stops the transfer now under way (shutting its socket), cleared when it ends.
    void SetInterrupt(std::function<void()> interrupt);

    // Main-thread side: the response once finished (taken once), and cancelling.
    [[nodiscard]] std::optional<WebResponse> TakeResponse();
    void Cancel();

private:
    const WebRequestSpec spec_;
    std::atomic<bool> cancelled_{false};
    std::mutex mutex_;
    std::optional<WebResponse> response_;
    std::function<void()> interrupt_;
};

}  // namespace engine
