#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/controls/InputField.h"
#include "services/codes/Reward.h"
#include "services/codes/SecretPassword.h"

// A promo-code field: a local secret is only reported, a flagged code is refused, and any other code is
// claimed from the maker's service, whose reply the field shows.
class ZeniNetInputField : public engine::Behaviour {
public:
    static constexpr std::string_view kSecretEventPrefix = "Secret:_";
    static constexpr std::string_view kCheaterEvent = "Cheater";
    static constexpr std::string_view kGame = "Quorvale";

    // Authored; left empty, the build's settings fill it at creation.
    std::vector<SecretPassword> secretKeys;
    engine::Ref<engine::InputField> _inputField;

    // The field on this object unless one was set.
    [[nodiscard]] engine::InputField* inputField();

    // The field's send operation, for a button of the scene.
    void CallPromoCode();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    [[nodiscard]] bool IsGameSecret(std::string_view text) const;
    [[nodiscard]] static bool IsCheat(std::string_view text);
    void Show(std::string_view text);
    void OnRewardSuccess(const Quillmoss::NetPromo::Reward& reward);
    void OnRewardFailed(const std::string& data);
};
