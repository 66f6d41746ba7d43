#pragma once

#include <string>

namespace kits {

// A placement of the offerwall service, known by its name.
struct OfferwallPlacement {
    std::string name;

    friend bool operator==(const OfferwallPlacement&, const OfferwallPlacement&) = default;
};

// A purchase or reward request that a placement's content makes of the game; the service waits until the
// game completes it.
struct OfferwallActionRequest {
    std::string requestId;
    std::string token;

    friend bool operator==(const OfferwallActionRequest&, const OfferwallActionRequest&) = default;
};

}  // namespace kits
