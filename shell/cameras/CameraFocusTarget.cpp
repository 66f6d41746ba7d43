/*
 * Reads a target's position from its transform and looks up the focused activity through the
 * source installed in the engine's run service.
 */
#include "shell/cameras/CameraFocusTarget.h"

#include "platform/engine/app/RunService.h"
#include "platform/engine/core/Transform.h"

namespace Quillmoss::Cameras::Drag {

engine::Vector3 CameraFocusTarget::WorldPosition() const {
    return GetTransform().Position();
}

void FocusedActivitySource::Install(std::shared_ptr<FocusedActivitySource> source) {
    engine::RunService<FocusedActivitySource>::Install(std::move(source));
}

CameraFocusTarget* FocusedActivitySource::CurrentFocusedActivity() {
    // Holding a shared pointer keeps the source alive until its answer has been returned.
    const std::shared_ptr<FocusedActivitySource> source =
        engine::RunService<FocusedActivitySource>::Installed();
    return source != nullptr ? source->FocusedActivity() : nullptr;
}

}  // namespace Quillmoss::Cameras::Drag
