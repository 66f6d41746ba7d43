#pragma once

#include "platform/engine/core/Behaviour.h"

namespace Quillmoss {

// Follows the tutorial's blocks for the run: at its creation it subscribes to every block's finish the
// update of TutorialManager's last finished block. The tutorial finds the scene's or makes its own at its
// first use in play, before any step subscribes, and keeps it across scene loads either way, so a scene
// load never starts the tutorial's run again.
class TutorialManagerController : public engine::Behaviour {
public:
    // The run's controller; none before the tutorial's first use in play, or once it is destroyed.
    [[nodiscard]] static TutorialManagerController* Instance();
    // The scene's first controller, else a new object "TutorialManagerController" carrying one.
    static TutorialManagerController& FindOrCreate();

protected:
    void Awake() override;
};

}  // namespace Quillmoss
