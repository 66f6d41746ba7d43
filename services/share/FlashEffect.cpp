/*
 * Shows an image and hides it two frames later, either as a routine of its own or as one the
 * caller awaits; the last component to start serves as the shared instance.
 */
#include "services/share/FlashEffect.h"

#include "platform/engine/app/PerRun.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/routines/Waits.h"

namespace {

struct StartedFlash {
    engine::Ref<FlashEffect> instance;
};

}  // namespace

FlashEffect* FlashEffect::Instance() {
    const auto* started = engine::FindPerRun<StartedFlash>();
    // Null until a first FlashEffect has started.
    return started != nullptr ? started->instance.Get() : nullptr;
}

void FlashEffect::Start() {
    engine::PerRun<StartedFlash>().instance = this;
    if (!spriteIMG) {
        spriteIMG = GetComponent<engine::Image>();
    }
}

void FlashEffect::ShowImage(bool shown) {
    if (engine::Image* image = spriteIMG.Get()) {
        image->SetEnabled(shown);
    }
}

void FlashEffect::MakeFlash() {
    ShowImage(true);
    StartRoutine(HideFlash());
}

engine::Routine FlashEffect::MakeFlashCo() {
    ShowImage(true);
    // Awaited, not started on its own as in MakeFlash, so the caller goes on only once the image
    // is hidden.
    co_await HideFlash();
}

engine::Routine FlashEffect::HideFlash() {
    engine::Debug::Log("FLASHING SOUND");
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    ShowImage(false);
}
