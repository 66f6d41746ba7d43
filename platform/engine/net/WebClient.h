#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/engine/net/WebClientSettings.h"

namespace engine {

class WebExchange;

// The run's sender of web requests: a small, bounded pool of worker threads started on the first
// request, and the settings requests are sent with. Reached through PerRun<WebClient>() on the main
// thread; its workers touch only the exchanges handed to them. Ending the run cancels what is in flight
// and waits for the workers.
class WebClient {
public:
    WebClient() = default;
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // Applies to requests sent from now on.
    void Configure(WebClientSettings settings) { settings_ = std::move(settings); }
    [[nodiscard]] const WebClientSettings& Settings() const noexcept { return settings_; }

    void Submit(std::shared_ptr<WebExchange> exchange);

private:
    void StartWorkers();
    void Work();

    WebClientSettings settings_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<WebExchange>> waiting_;
    std::vector<std::shared_ptr<WebExchange>> inFlight_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace engine
