/*
 * Writes each call to the log first; where the call has a kind of request, the callbacks scripted
 * for it are queued afterwards, so the log holds the call before the listener hears of it.
 */
#include "platform/kits/ads/ScriptedOfferwallKit.h"

#include <utility>

namespace kits {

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

// No kind of request stands for this call, so it plays nothing back and only leaves the id in the
// log.
void ScriptedOfferwallKit::CompleteActionRequest(const OfferwallActionRequest& request) {
    Record("CompleteActionRequest(" + request.requestId + ")");
}

void ScriptedOfferwallKit::GetCurrencyBalance() {
    Record("GetCurrencyBalance()");
    PlayScript(Request::GetCurrencyBalance);
}

}  // namespace kits
