#pragma once

#include <string>
#include <string_view>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/events/Event.h"
#include "platform/engine/ui/controls/Button.h"
#include "platform/engine/ui/controls/InputField.h"
#include "platform/engine/ui/controls/UiEvent.h"
#include "services/codes/RewardResponse.h"

namespace engine {
class WebRequest;
}

// The code field of the safe-codes popup. Its accept button sends the typed code at once to both web
// services: as a reward claim to the maker's service, whose reply goes to the field's subscribers, and as a
// redemption to the game's service, whose granted variable operations and cheat calls are applied here.
// The two replies are independent. A request that fails, or whose reply is not a JSON object, shows "u.u"
// and applies, counts and raises nothing.
class HttpPasswordRequest : public engine::Behaviour {
public:
    using SuccessCheatEvent = engine::Event<const Quillmoss::Http::RewardResponse&>;
    using FailCheatEvent = engine::Event<const Quillmoss::Http::RewardResponse&>;
    using OnRewardResponse = engine::UiEvent<const Quillmoss::Http::RewardResponse&>;

    static constexpr std::string_view kFailedText = "u.u";

    engine::Ref<engine::Button> _acceptButton;
    engine::Ref<engine::InputField> _inputField;
    // Raised with a claim reply that carries reward bundles, and with one that does not.
    SuccessCheatEvent OnSuccessCheat;
    FailCheatEvent OnFailCheat;
    // Authored on the popup; nothing raises or reads them.
    OnRewardResponse OnRequestSuccess;
    engine::UiEvent<> OnRequestError;
    std::string RewardsURL;
    std::string RewardsNewURL;

    // Sends the field's text to both services, when there is a text and an HTTP layer.
    void OnButtonClick();

protected:
    // Binds OnButtonClick to the accept button; a subclass may bind its own instead.
    void Awake() override;

    [[nodiscard]] std::string FieldText() const;
    void ShowInField(std::string_view text);

private:
    void OnSuccess(engine::WebRequest& request);
    void OnSuccessNew(engine::WebRequest& request, const std::string& code);
};
