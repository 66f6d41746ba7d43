#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "platform/engine/debug/DebugLine.h"
#include "platform/engine/debug/DebugLineRecorder.h"

namespace engine {

// What a recorder collects; the overlay hands it every line it is given.
class DebugLineRecorder::Sink {
public:
    void Record(const DebugLine& line) {
        const std::scoped_lock lock(mutex_);
        lines_.push_back(line);
    }
    [[nodiscard]] std::vector<DebugLine> Lines() const {
        const std::scoped_lock lock(mutex_);
        return lines_;
    }
    void Clear() {
        const std::scoped_lock lock(mutex_);
        lines_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<DebugLine> lines_;
};

namespace detail {

void AttachDebugLineSink(std::shared_ptr<DebugLineRecorder::Sink> sink);
void DetachDebugLineSink(const std::shared_ptr<DebugLineRecorder::Sink>& sink);

}  // namespace detail

}  // namespace engine
