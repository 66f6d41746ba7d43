#pragma once

#include <string_view>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/routines/Routine.h"
#include "platform/engine/ui/Image.h"

// The camera flash over a fresh screenshot: a full-screen image shown for two frames.
class FlashEffect final : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "FlashEffect";

    // The last one started, while it lives.
    [[nodiscard]] static FlashEffect* Instance();

    // The flash image; the image on this object when left unset.
    engine::Ref<engine::Image> spriteIMG;

    // Shows the flash and lets it go out by itself.
    void MakeFlash();
    // Shows the flash; ends when it has gone out.
    [[nodiscard]] engine::Routine MakeFlashCo();

protected:
    void Start() override;

private:
    engine::Routine HideFlash();
    void ShowImage(bool shown);
};
