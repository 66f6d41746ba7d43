#pragma once

#include <string_view>

#include "platform/engine/core/Behaviour.h"

// A settings button's link; the address is given where the button is bound.
class GoToWebsite final : public engine::Behaviour {
public:
    void Go_to_website(std::string_view address);
};
