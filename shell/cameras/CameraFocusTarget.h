#pragma once

#include <memory>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Vector3.h"

namespace Quillmoss::NarrativeEngine {
class FocusSettings;
}

namespace Quillmoss::Cameras::Drag {

// A scene object the camera can focus on: the narrative engine's activity controllers are such targets,
// each at its object's world position with its activity's authored focus settings.
class CameraFocusTarget : public engine::Behaviour {
public:
    [[nodiscard]] virtual const NarrativeEngine::FocusSettings& GetFocusSettings() const = 0;
    [[nodiscard]] engine::Vector3 WorldPosition() const;

protected:
    CameraFocusTarget() = default;
};

// Where the camera learns which activity the narrative scene shown now focuses on. The narrative engine's
// scene manager installs one for its run; until it does there is no focused activity. Main thread only.
class FocusedActivitySource {
public:
    virtual ~FocusedActivitySource() = default;

    // The current scene's focused activity; none before the first scene or when it focuses on none.
    [[nodiscard]] virtual CameraFocusTarget* FocusedActivity() const = 0;

    // For the running engine's run; null removes it. Throws std::logic_error when no engine runs.
    static void Install(std::shared_ptr<FocusedActivitySource> source);
    // The installed source's focused activity; none without a source or an engine.
    [[nodiscard]] static CameraFocusTarget* CurrentFocusedActivity();

protected:
    FocusedActivitySource() = default;
    FocusedActivitySource(const FocusedActivitySource&) = default;
    FocusedActivitySource& operator=(const FocusedActivitySource&) = default;
};

}  // namespace Quillmoss::Cameras::Drag
