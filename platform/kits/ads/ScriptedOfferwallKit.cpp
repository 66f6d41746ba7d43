#include "platform/kits/ads/ScriptedOfferwallKit.h"

#include <utility>

namespace kits {

void ScriptedOfferwallKit::Script(Request request, std::vector<Step> steps) {
    scripts_.at(static_cast<std::size_t>(request)) = std::move(steps);
}

void ScriptedOfferwallKit::Play(Step step) {
    PlayStep(player_, std::move(step), [this] { return listener_; });
}

void ScriptedOfferwallKit::PlayScript(Request request) {
    for (const Step& step : scripts_.at(static_cast<std::size_t>(request))) {
        Play(step);
    }
}

void ScriptedOfferwallKit::Connect() {
    Record("Connect()");
    PlayScript(Request::Connect);
}

std::optional<OfferwallPlacement> ScriptedOfferwallKit::CreatePlacement(std::string_view name) {
    Record("CreatePlacement(" + std::string(name) + ")");
    if (!placementsAvailable_) {
        return std::nullopt;
    }
    return OfferwallPlacement{std::string(name)};
}

void ScriptedOfferwallKit::RequestContent(const OfferwallPlacement& placement) {
    Record("RequestContent(" + placement.name + ")");
    PlayScript(Request::RequestContent);
}

void ScriptedOfferwallKit::ShowContent(const OfferwallPlacement& placement) {
    Record("ShowContent(" + placement.name + ")");
    PlayScript(Request::ShowContent);
}

void ScriptedOfferwallKit::CompleteActionRequest(const OfferwallActionRequest& request) {
    Record("CompleteActionRequest(" + request.requestId + ")");
}

void ScriptedOfferwallKit::GetCurrencyBalance() {
    Record("GetCurrencyBalance()");
    PlayScript(Request::GetCurrencyBalance);
}

}  // namespace kits
