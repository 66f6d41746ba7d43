/*
 * Queues exchanges and has a fixed set of threads carry them out. Submit adds to the waiting
 * queue; a worker moves the exchange to the in-flight list, transfers it without the lock and
 * finishes it. One mutex guards both lists and the stopping flag, which the destructor sets before
 * it joins.
 */
#include "platform/engine/net/WebClient.h"

#include <algorithm>

#include "platform/engine/net/HttpTransfer.h"
#include "platform/engine/net/WebExchange.h"

namespace engine {
namespace {

constexpr int kMostWorkers = 16;

}  // namespace

WebClient::~WebClient() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        for (const auto& exchange : inFlight_) {
            exchange->Cancel();
        }
        waiting_.clear();
    }
    wake_.notify_all();
    for (auto& worker : workers_) {
        worker.join();
    }
}

void WebClient::Submit(std::shared_ptr<WebExchange> exchange) {
    // Read without the lock, so Submit must not run on two threads at once.
    if (workers_.empty()) {
        StartWorkers();
    }
    {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(exchange));
    }
    wake_.notify_one();
}

void WebClient::StartWorkers() {
    // A setting of 0 still gives one worker, and 100 gives 16.
    const int count = std::clamp(settings_.workerThreads, 1, kMostWorkers);
    workers_.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        workers_.emplace_back([this] { Work(); });
    }
}

void WebClient::Work() {
    for (;;) {
        std::shared_ptr<WebExchange> exchange;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
            if (stopping_) {
                return;
            }
            exchange = std::move(waiting_.front());
            waiting_.pop_front();
            inFlight_.push_back(exchange);
        }
        // Runs unlocked, so a slow transfer holds up neither Submit nor the other workers.
        exchange->Finish(PerformTransfer(*exchange));
        const std::lock_guard lock(mutex_);
        std::erase(inFlight_, exchange);
    }
}

}  // namespace engine
