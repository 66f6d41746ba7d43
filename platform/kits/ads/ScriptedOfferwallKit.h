#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/kits/ads/KitCallbackPlayer.h"
#include "platform/kits/ads/OfferwallKit.h"
#include "platform/kits/ads/ScriptedStep.h"

namespace kits {

// A local offerwall kit that does what it is told: it records every call in order, answers the connection
// and content state it was given, and plays for each request the callbacks scripted for that kind of
// request, each at its own frame counted from the request. No network.
class ScriptedOfferwallKit final : public OfferwallKit {
public:
    using Step = ScriptedStep<OfferwallListener>;
    using Callback = std::function<void(OfferwallListener&)>;
    enum class Request { Connect, RequestContent, ShowContent, GetCurrencyBalance };

    // Replaces what each later request of that kind plays.
    void Script(Request request, std::vector<Step> steps);
    // Plays a callback of the service's own (earned currency, a video's end), counted from now.
    void Play(Step step);
    void SetConnected(bool connected) noexcept { connected_ = connected; }
    // While false, CreatePlacement gives none.
    void SetPlacementsAvailable(bool available) noexcept { placementsAvailable_ = available; }
    void SetContentAvailable(bool available) noexcept { contentAvailable_ = available; }

    // Every call but the state queries, as "Name(arguments)": "CreatePlacement(offerwall_unit)".
    [[nodiscard]] const std::vector<std::string>& Calls() const noexcept { return calls_; }
    void ClearCalls() { calls_.clear(); }

    void SetListener(OfferwallListener* listener) override { listener_ = listener; }
    [[nodiscard]] OfferwallListener* Listener() const override { return listener_; }
    [[nodiscard]] bool IsConnected() const override { return connected_; }
    void Connect() override;
    [[nodiscard]] std::optional<OfferwallPlacement> CreatePlacement(std::string_view name) override;
    void RequestContent(const OfferwallPlacement& placement) override;
    [[nodiscard]] bool IsContentAvailable(const OfferwallPlacement& /*placement*/) const override {
        return contentAvailable_;
    }
    void ShowContent(const OfferwallPlacement& placement) override;
    void CompleteActionRequest(const OfferwallActionRequest& request) override;
    void GetCurrencyBalance() override;

private:
    static constexpr std::size_t kRequestKinds = 4;

    void Record(std::string call) { calls_.push_back(std::move(call)); }
    void PlayScript(Request request);

    OfferwallListener* listener_ = nullptr;
    bool connected_ = false;
    bool placementsAvailable_ = true;
    bool contentAvailable_ = false;
    std::vector<std::string> calls_;
    std::array<std::vector<Step>, kRequestKinds> scripts_;
    KitCallbackPlayer player_;
};

}  // namespace kits
