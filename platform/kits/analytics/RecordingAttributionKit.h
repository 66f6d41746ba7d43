#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/kits/analytics/Attribution.h"
#include "platform/kits/analytics/AttributionEvent.h"
#include "platform/kits/analytics/AttributionKit.h"
#include "platform/kits/analytics/ScopedKitInstallation.h"

namespace kits {

// Installs itself as the attribution kit while it lives and records every tracked event; the kit installed
// before it comes back when it goes.
class RecordingAttributionKit {
public:
    RecordingAttributionKit();

    [[nodiscard]] std::vector<AttributionEvent> Events() const;
    [[nodiscard]] std::size_t Count() const;
    // How many forget-me requests were made.
    [[nodiscard]] int ForgetMeRequests() const;
    void Clear();

private:
    class Recorder;
    std::shared_ptr<Recorder> recorder_;
    ScopedKitInstallation<Attribution, AttributionKit> installation_;
};

}  // namespace kits
