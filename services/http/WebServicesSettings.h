#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/json/JsonMapping.h"
#include "platform/engine/net/WebClientSettings.h"
#include "platform/engine/resources/ScriptableObject.h"

namespace Quillmoss::Http {

// Where the two web services are and the bounds of every request to them, authored in content so a
// host or a limit changes without a new build.
class WebServicesSettings final : public engine::ScriptableObject {
public:
    static constexpr std::string_view ResourcePath = "Settings/WebServices";

    // "https://host" of the maker's service and of the game's service, without a trailing "/".
    std::string makerServiceHost = "https://services.quillmoss.example";
    std::string gameServiceHost = "https://api.railwick.example";
    // The maker's service's port for reward claims.
    std::int32_t claimRewardPort = 3979;
    double connectTimeoutSeconds = 10.0;
    double requestTimeoutSeconds = 30.0;
    std::int64_t maxReplyBytes = std::int64_t{4} * 1024 * 1024;
    std::int64_t maxImageBytes = std::int64_t{8} * 1024 * 1024;
    // A PEM file of trusted authorities; empty: the system's store.
    std::string caStorePath;
    // The URL schemes a downloaded link may open.
    std::vector<std::string> openableLinkSchemes{"https", "http", "market"};

    ENGINE_JSON_FIELDS(WebServicesSettings, makerServiceHost, gameServiceHost, claimRewardPort,
                       connectTimeoutSeconds, requestTimeoutSeconds, maxReplyBytes, maxImageBytes,
                       caStorePath, openableLinkSchemes)

    // The authored record; its defaults, with a logged error, when it is missing.
    [[nodiscard]] static const WebServicesSettings& Current();

    // The maker's service at `path` ("/api/game/").
    [[nodiscard]] std::string MakerServiceUrl(std::string_view path) const;
    // The same host at the claim-reward port.
    [[nodiscard]] std::string ClaimRewardUrl(std::string_view path) const;
    [[nodiscard]] std::string GameServiceUrl(std::string_view path) const;
    [[nodiscard]] engine::WebClientSettings ClientSettings() const;
};

}  // namespace Quillmoss::Http
