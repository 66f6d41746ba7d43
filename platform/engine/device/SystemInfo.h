#pragma once

#include <string>

#include "platform/engine/device/SystemLocale.h"

namespace engine {

// The device the game runs on, for game code: read from the desktop, or from the values a test installed
// (FixedSystemInfo). With no engine running the texts are empty, the battery level -1 and the memory 0.
class SystemInfo {
public:
    SystemInfo() = delete;

    // Kept in the data folder, so it stays the same from run to run.
    [[nodiscard]] static std::string DeviceUniqueIdentifier();
    [[nodiscard]] static std::string DeviceModel();
    [[nodiscard]] static std::string OperatingSystem();
    // 0..1, or -1 when the device has no battery it reports.
    [[nodiscard]] static float BatteryLevel();
    // Megabytes of memory.
    [[nodiscard]] static int SystemMemorySize();
    // From LANG on the desktop.
    [[nodiscard]] static SystemLocale Locale();
};

}  // namespace engine
