#pragma once

#include <memory>
#include <string>

#include "platform/engine/app/RunService.h"
#include "platform/engine/device/SystemInfoSource.h"

namespace engine {

struct FixedSystemValues {
    std::string deviceUniqueIdentifier;
    std::string deviceModel;
    std::string operatingSystem;
    float batteryLevel = -1.0f;
    int systemMemorySize = 0;
    SystemLocale locale;
};

// The device as a test chose it, installed for the running engine while the object lives.
//
//     FixedSystemInfo device({.deviceUniqueIdentifier = "ab-cd", .deviceModel = "Pixel"});
//     device.GetValues().batteryLevel = 0.5f;
class FixedSystemInfo {
public:
    using Values = FixedSystemValues;

    explicit FixedSystemInfo(Values values = {});

    // Changes show in the next read.
    [[nodiscard]] Values& GetValues() noexcept;

private:
    class Source;
    std::shared_ptr<Source> source_;
    ScopedRunService<SystemInfoSource> installation_;
};

}  // namespace engine
