#pragma once

#include <optional>
#include <string_view>

#include "platform/kits/ads/OfferwallKit.h"
#include "platform/kits/ads/ScriptedKitCore.h"

namespace kits {

enum class ScriptedOfferwallRequest { Connect, RequestContent, ShowContent, GetCurrencyBalance };

// A local offerwall kit that does what it is told: it records every call in order
// ("CreatePlacement(offerwall_unit)"), answers the connection and content state it was given, and plays
// for each request the callbacks scripted for that kind of request, each at its own frame counted from the
// request. No network.
class ScriptedOfferwallKit final : public OfferwallKit,
                                   public ScriptedKitCore<OfferwallListener, ScriptedOfferwallRequest, 4> {
public:
    using Request = ScriptedOfferwallRequest;

    void SetConnected(bool connected) noexcept { connected_ = connected; }
    // While false, CreatePlacement gives none.
    void SetPlacementsAvailable(bool available) noexcept { placementsAvailable_ = available; }
    void SetContentAvailable(bool available) noexcept { contentAvailable_ = available; }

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
    bool connected_ = false;
    bool placementsAvailable_ = true;
    bool contentAvailable_ = false;
};

}  // namespace kits
