#pragma once

#include <string>

#include "platform/engine/device/SystemLocale.h"

namespace engine {

// Where SystemInfo reads the device: the desktop itself (DesktopSystemInfo) or values a test chose
// (FixedSystemInfo).
class SystemInfoSource {
public:
    virtual ~SystemInfoSource() = default;

    // The same on every run of the same device (and data folder).
    [[nodiscard]] virtual std::string DeviceUniqueIdentifier() = 0;
    [[nodiscard]] virtual std::string DeviceModel() = 0;
    [[nodiscard]] virtual std::string OperatingSystem() = 0;
    // 0..1, or -1 when the device reports none.
    [[nodiscard]] virtual float BatteryLevel() = 0;
    // Megabytes.
    [[nodiscard]] virtual int SystemMemorySize() = 0;
    [[nodiscard]] virtual SystemLocale Locale() = 0;

protected:
    SystemInfoSource() = default;
    SystemInfoSource(const SystemInfoSource&) = default;
    SystemInfoSource& operator=(const SystemInfoSource&) = default;
};

}  // namespace engine
