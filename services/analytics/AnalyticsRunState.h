#pragma once

#include <atomic>
#include <mutex>
#include <string>

#include "services/analytics/AnalyticsEventQueue.h"

// What the analytics keep for the whole run, reached from any thread: the queue with the analytics'
// started flag, the other services' started flags and the user id.
struct AnalyticsRunState {
    AnalyticsEventQueue queue;
    std::atomic<bool> messagingInitialized{false};
    std::atomic<bool> databaseInitialized{false};
    std::atomic<bool> remoteConfigInitialized{false};
    // The player's level as the main thread last read it, for the sends of other threads: the variable
    // store is the main thread's.
    std::atomic<int> level{0};

    [[nodiscard]] std::string UserID() const {
        const std::lock_guard lock(userIdLock);
        return userId;
    }
    void SetUserID(std::string id) {
        const std::lock_guard lock(userIdLock);
        userId = std::move(id);
    }

private:
    mutable std::mutex userIdLock;
    std::string userId;
};
