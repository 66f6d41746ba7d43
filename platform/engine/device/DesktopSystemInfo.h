#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/engine/device/SystemInfoSource.h"

namespace engine {

// The desktop as the device: the unique identifier is made once and kept in the data folder's
// "DeviceUniqueIdentifier.txt" (an unreadable one is moved aside, logged, and a new one made); the model
// from the machine's firmware record, the system from the kernel and the distribution's release record,
// the battery from the power supply, the memory from the system, the locale from LANG. Without a data
// folder the identifier lasts one run (logged).
class DesktopSystemInfo final : public SystemInfoSource {
public:
    static constexpr const char* kIdentifierFile = "DeviceUniqueIdentifier.txt";

    explicit DesktopSystemInfo(std::filesystem::path dataFolder);

    [[nodiscard]] std::string DeviceUniqueIdentifier() override;
    [[nodiscard]] std::string DeviceModel() override;
    [[nodiscard]] std::string OperatingSystem() override;
    [[nodiscard]] float BatteryLevel() override;
    [[nodiscard]] int SystemMemorySize() override;
    [[nodiscard]] SystemLocale Locale() override;

private:
    [[nodiscard]] std::string LoadOrMakeIdentifier() const;

    std::filesystem::path dataFolder_;
    std::optional<std::string> identifier_;
};

}  // namespace engine
