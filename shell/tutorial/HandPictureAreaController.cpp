/*
 * Sets the opacity of a hand's pictures, at once or after a wait.
 */
#include "shell/tutorial/HandPictureAreaController.h"

#include "platform/engine/ui/Image.h"

engine::Routine HandPictureAreaController::WaitBeforeTurningALpha(float time) {
    co_await engine::WaitForSeconds{time};
    SetImgsAlpha(kShownAlpha);
}

void HandPictureAreaController::SetImgsAlpha(float alpha) const {
    for (const auto& picture : crosshairAndBackgroundImgs) {
        if (picture) {
            // The colour is read back first so that only its alpha changes; empty references are
            // skipped.
            engine::Color colour = picture->GetColor();
            colour.a = alpha;
            picture->SetColor(colour);
        }
    }
}
