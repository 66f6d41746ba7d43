#pragma once

#include <vector>

#include "platform/engine/core/Ref.h"
#include "shell/tutorial/TutorialBlockBase.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

// A ready-made step: shows its objects while its block runs, and finishes the block when its button (if
// it has one) is pressed.
class BasicTutorialBlock : public Quillmoss::TutorialBlockBase {
public:
    engine::Ref<engine::Button> okButton;
    std::vector<engine::Ref<engine::GameObject>> objectsToShow;

    void OnOkButtonPress();

protected:
    void Start() override;
    void OnDestroy() override;
    void OnTrigger() override;
    void OnFinish() override;

private:
    void ShowObjects(bool shown) const;
};
