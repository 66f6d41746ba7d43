#pragma once

#include <memory>
#include <vector>

#include "platform/engine/debug/DebugLine.h"

namespace engine {

// Records every line added to the running engine's overlay while it lives, whatever its kind and however
// soon it expires, so tests can check what a shape drew. Made while an engine runs (else it throws
// std::logic_error).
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
