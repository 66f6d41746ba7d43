/*
 * Turns the outcome of a promo claim into an event for the promo fields. The sender of the claim
 * passes the reply or an error text to SuccesfullCall or FailedCall, which log it and then invoke
 * the matching event. The two events live in one per-run record, so sender and listeners meet on
 * the same objects without knowing each other.
 */
#include "services/codes/NetState.h"

#include <algorithm>

#include "platform/engine/app/PerRun.h"
#include "platform/engine/json/Json.h"
#include "platform/engine/json/JsonUtility.h"
#include "platform/engine/log/Debug.h"
#include "platform/sys/Format.h"
#include "services/codes/CodeText.h"
#include "services/http/WebServicesSettings.h"

namespace Quillmoss::NetPromo {
namespace {

struct NetStateRun {
    NetState::RewardSuccessEvent succesfullPromoEvent;
    NetState::RewardFailedEvent failedPromoEvent;
};

// The reply as it may be logged: a token is the claim's proof, so it never reaches the log.
std::string Masked(std::string_view response) {
    // With exceptions switched off, a text that does not parse comes back as a value that is not
    // an object.
    auto document = engine::Json::parse(response, nullptr, false);
    if (!document.is_object()) {
        return std::string(response);
    }
    const auto token = document.find("token");
    // An empty token stays visible as empty, so the log still tells a reply without proof from one
    // with it. A token "abc" becomes "***", and so does one that is not a string.
    if (token != document.end() && !(token->is_string() && token->get<std::string>().empty())) {
        *token = "***";
    }
    return document.dump();
}

}  // namespace

NetState::RewardSuccessEvent& NetState::SuccesfullPromoEvent() {
    return engine::PerRun<NetStateRun>().succesfullPromoEvent;
}

NetState::RewardFailedEvent& NetState::FailedPromoEvent() {
    return engine::PerRun<NetStateRun>().failedPromoEvent;
}

std::string NetState::REWARD_URL() {
    return Http::WebServicesSettings::Current().ClaimRewardUrl("/api/claim-reward");
}

void NetState::SuccesfullCall(std::string_view response) {
    engine::Debug::Log(sys::Format("WWW Succes: {0}", Masked(response)));
    // Read from the original text, so subscribers get the real token and not the masked one.
    const auto reward = engine::JsonUtility::FromJson<Reward>(response);
    SuccesfullPromoEvent().Invoke(reward);
}

void NetState::FailedCall(std::string_view error) {
    engine::Debug::Log(sys::Format("WWW Error: {0}", error));
    FailedPromoEvent().Invoke(std::string(error));
}

std::string NetState::SlugKey(std::string_view s) {
    std::string slug = Http::LowerInvariant(s);
    // Drops the space and the characters 9 to 13, tab to carriage return. Blanks outside ASCII
    // stay.
    std::erase_if(slug, [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
    return slug;
}

}  // namespace Quillmoss::NetPromo
