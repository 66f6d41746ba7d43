#pragma once

#include <string_view>

#include "platform/engine/core/Behaviour.h"

namespace engine {
class WebRequest;
}

// Sends promo codes to the maker's claim-reward service; the replies are announced through NetState.
// The first one created in a run serves every promo field.
class ZeniNetActions : public engine::Behaviour {
public:
    [[nodiscard]] static ZeniNetActions* instance();

    // Sends the code as typed, when there is a code, a cross-promotion game name and an HTTP layer.
    void CallPromoCode(std::string_view promoCode);

protected:
    void Awake() override;

private:
    void OnPromoLoad(engine::WebRequest& response);
};
