#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Text.h"

// Gives a UI text the selected language's font and the look at MaterialId each time it is enabled; the
// text itself is left alone.
class LocalizeZeniTextFont final : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text;
    std::int32_t MaterialId = 0;

    void SetFont();

protected:
    void OnEnable() override { SetFont(); }
};
