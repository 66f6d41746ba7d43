/*
 * Serves device answers from a set of values that can be changed while they are installed.
 */
#include "platform/engine/device/FixedSystemInfo.h"

#include <utility>

namespace engine {

// Held by shared pointer in both the object and its installation, so an edit through GetValues
// reaches the source being read.
class FixedSystemInfo::Source final : public SystemInfoSource {
public:
    explicit Source(Values fixed) : values(std::move(fixed)) {}

    std::string DeviceUniqueIdentifier() override { return values.deviceUniqueIdentifier; }
    std::string DeviceModel() override { return values.deviceModel; }
    std::string OperatingSystem() override { return values.operatingSystem; }
    float BatteryLevel() override { return values.batteryLevel; }
    int SystemMemorySize() override { return values.systemMemorySize; }
    SystemLocale Locale() override { return values.locale; }

    Values values;
};

// source_ must stay declared before installation_, which is built from it.
FixedSystemInfo::FixedSystemInfo(Values values)
    : source_(std::make_shared<Source>(std::move(values))), installation_(source_) {}

FixedSystemInfo::Values& FixedSystemInfo::GetValues() noexcept {
    return source_->values;
}

}  // namespace engine
