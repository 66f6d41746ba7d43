/*
 * Gives game code static access to one offerwall kit per run, with a silent kit standing in until
 * one is installed. Installing and reading go to the run's service slot; Kit adds the fallback, so
 * it returns a reference and not a pointer.
 */
#include "platform/kits/ads/Offerwall.h"

#include <utility>

#include "platform/engine/app/RunService.h"
#include "platform/kits/ads/RunKit.h"

namespace kits {
namespace {

using Service = engine::RunService<OfferwallKit>;

// Connect is accepted but never answered, so code that waits for OnConnectSuccess keeps waiting
// with this kit.
class SilentOfferwallKit final : public OfferwallKit {
public:
    void SetListener(OfferwallListener* listener) override { listener_ = listener; }
    [[nodiscard]] OfferwallListener* Listener() const override { return listener_; }
    [[nodiscard]] bool IsConnected() const override { return false; }
    void Connect() override {}
    // Callers must handle the empty result: it is the normal answer here, not an exception.
    [[nodiscard]] std::optional<OfferwallPlacement> CreatePlacement(std::string_view /*name*/) override {
        return std::nullopt;
    }
    void RequestContent(const OfferwallPlacement& /*placement*/) override {}
    [[nodiscard]] bool IsContentAvailable(const OfferwallPlacement& /*placement*/) const override {
        return false;
    }
    void ShowContent(const OfferwallPlacement& /*placement*/) override {}
    void CompleteActionRequest(const OfferwallActionRequest& /*request*/) override {}
    void GetCurrencyBalance() override {}

private:
    OfferwallListener* listener_ = nullptr;
};

}  // namespace

void Offerwall::UseKit(std::shared_ptr<OfferwallKit> kit) {
    Service::Install(std::move(kit));
}

std::shared_ptr<OfferwallKit> Offerwall::InstalledKit() {
    return Service::Installed();
}

OfferwallKit& Offerwall::Kit() {
    return InstalledOrSilentKit<OfferwallKit, SilentOfferwallKit>("Offerwall::Kit");
}

}  // namespace kits
