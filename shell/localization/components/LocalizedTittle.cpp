/*
 * Starts a routine that waits and then draws, so the picture and the sprites are read when the
 * delay ends.
 */
#include "shell/localization/components/LocalizedTittle.h"

#include "platform/engine/routines/Waits.h"
#include "platform/engine/ui/Image.h"

void LocalizedTittle::Start() {
    StartRoutine(DrawAfterDelay());
}

engine::Routine LocalizedTittle::DrawAfterDelay() {
    co_await engine::WaitForSeconds{kDelaySeconds};
    DrawTittle();
}

void LocalizedTittle::DrawTittle() {
    engine::Image* target = picture.Get();
    if (target == nullptr) {
        return;
    }
    // A null first entry counts as no sprite, even when later entries are set.
    const std::shared_ptr<engine::Sprite> first = Tittles.empty() ? nullptr : Tittles.front();
    if (first) {
        target->SetSprite(first);
    } else {
        target->SetEnabled(false);
    }
}
