/*
 * Ties a step's button and objects to its block: the press finishes the block, and the block's
 * events come back through OnTrigger and OnFinish to show or hide the objects.
 */
#include "shell/tutorial/BasicTutorialBlock.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/controls/Button.h"
#include "shell/tutorial/TutorialBlock.h"

void BasicTutorialBlock::OnOkButtonPress() {
    if (Quillmoss::TutorialBlock* block = Block()) {
        // Not forced, so a press while the block is not running does nothing.
        block->Finish(false);
    }
}

void BasicTutorialBlock::Start() {
    // The button is set after the component is made, so it is wired here rather than at creation.
    if (okButton) {
        okButton->OnClick().AddListener(this, &BasicTutorialBlock::OnOkButtonPress);
    }
}

void BasicTutorialBlock::OnDestroy() {
    if (okButton) {
        okButton->OnClick().RemoveListener(this, &BasicTutorialBlock::OnOkButtonPress);
    }
    // The base drops the subscriptions to the block's events, so this call must stay.
    TutorialBlockBase::OnDestroy();
}

void BasicTutorialBlock::OnTrigger() {
    // The base raises the designer's list first, before the objects appear.
    TutorialBlockBase::OnTrigger();
    ShowObjects(true);
}

void BasicTutorialBlock::OnFinish() {
    TutorialBlockBase::OnFinish();
    ShowObjects(false);
}

void BasicTutorialBlock::ShowObjects(bool shown) const {
    for (const auto& object : objectsToShow) {
        if (object) {
            object->SetActive(shown);
        }
    }
}
