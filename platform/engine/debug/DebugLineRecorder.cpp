/*
 * Shares one sink between the recorder and the overlay, which fills it while the two are attached.
 */
#include "platform/engine/debug/DebugLineRecorder.h"

#include "platform/engine/debug/detail/DebugLineSink.h"

namespace engine {

DebugLineRecorder::DebugLineRecorder() : sink_(std::make_shared<Sink>()) {
    detail::AttachDebugLineSink(sink_);
}

DebugLineRecorder::~DebugLineRecorder() {
    // The overlay holds its own reference to the sink and would go on recording without this.
    detail::DetachDebugLineSink(sink_);
}

std::vector<DebugLine> DebugLineRecorder::Lines() const {
    return sink_->Lines();
}

void DebugLineRecorder::Clear() {
    sink_->Clear();
}

}  // namespace engine
