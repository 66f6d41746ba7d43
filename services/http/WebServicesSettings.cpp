/*
 * Supplies the settings for the web services and builds full addresses and client limits from
 * them. Current gives the authored record or, without one, a default object that lives for the
 * run; the other methods only combine the fields of the object they are called on.
 */
#include "services/http/WebServicesSettings.h"

#include <fmt/format.h>

#include "platform/engine/app/PerRun.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/resources/Resources.h"

namespace Quillmoss::Http {
namespace {

// The defaults a run falls back on when the record is missing, logged once.
struct FallbackSettings {
    // Logging in the constructor ties the error to the creation of the per-run object, so later
    // calls to Current do not repeat it.
    FallbackSettings() {
        engine::Debug::LogError(fmt::format("WebServicesSettings: no record at \"{}\"; the defaults are used",
                                            WebServicesSettings::ResourcePath));
    }
    WebServicesSettings settings;
};

std::string WithPort(const std::string& host, std::int32_t port) {
    // "https://host" or "https://host:443": the port replaces any that is there.
    const auto schemeEnd = host.find("://");
    const auto portStart = host.find(':', schemeEnd == std::string::npos ? 0 : schemeEnd + 3);
    return host.substr(0, portStart) + ":" + std::to_string(port);
}

}  // namespace

const WebServicesSettings& WebServicesSettings::Current() {
    if (const auto record = engine::Resources::Load<WebServicesSettings>(ResourcePath)) {
        return *record;
    }
    return engine::PerRun<FallbackSettings>().settings;
}

std::string WebServicesSettings::MakerServiceUrl(std::string_view path) const {
    // Plain joining: the path must begin with "/", or it runs into the host name.
    return makerServiceHost + std::string(path);
}

std::string WebServicesSettings::ClaimRewardUrl(std::string_view path) const {
    return WithPort(makerServiceHost, claimRewardPort) + std::string(path);
}

std::string WebServicesSettings::GameServiceUrl(std::string_view path) const {
    return gameServiceHost + std::string(path);
}

engine::WebClientSettings WebServicesSettings::ClientSettings() const {
    engine::WebClientSettings client;
    client.connectTimeoutSeconds = connectTimeoutSeconds;
    client.requestTimeoutSeconds = requestTimeoutSeconds;
    // A negative limit becomes 0 before the cast; cast directly, -1 would turn into the largest
    // size_t.
    client.maxReplyBytes = static_cast<std::size_t>(std::max<std::int64_t>(maxReplyBytes, 0));
    client.maxImageBytes = static_cast<std::size_t>(std::max<std::int64_t>(maxImageBytes, 0));
    client.caStorePath = caStorePath;
    return client;
}

}  // namespace Quillmoss::Http
