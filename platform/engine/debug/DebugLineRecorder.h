#pragma once

#include <memory>
#include <vector>

#include "platform/engine/debug/DebugLine.h"

namespace engine {

// Records every line added to the overlay while it lives, whatever its kind and however soon it expires,
// so tests can check what a shape drew.
class DebugLineRecorder {
public:
    DebugLineRecorder();
    ~DebugLineRecorder();
    DebugLineRecorder(const DebugLineRecorder&) = delete;
    DebugLineRecorder& operator=(const DebugLineRecorder&) = delete;

    [[nodiscard]] std::vector<DebugLine> Lines() const;
    void Clear();

    class Sink;

private:
    std::shared_ptr<Sink> sink_;
};

}  // namespace engine
