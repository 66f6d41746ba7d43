/*
 * Forwards each question to the SystemInfoSource of the current run and supplies a neutral answer
 * when there is none. The source is looked up again at every call, so no pointer to it outlives a
 * run here.
 */
#include "platform/engine/device/SystemInfo.h"

#include <memory>

#include "platform/engine/app/Application.h"
#include "platform/engine/app/RunService.h"
#include "platform/engine/device/DesktopSystemInfo.h"

namespace engine {
namespace {

SystemInfoSource* Source() {
    // The lambda describes how to build the desktop source, with the data path read when it is
    // called.
    return RunService<SystemInfoSource>::Current(
        [] { return std::make_shared<DesktopSystemInfo>(Application::PersistentDataPath()); });
}

// Callers that pass {} must name Value, since braces give nothing to deduce from; -1.0f and 0
// deduce float and int.
template <class Value, class Read>
Value ReadOr(Value none, Read read) {
    SystemInfoSource* source = Source();
    return source != nullptr ? read(*source) : none;
}

}  // namespace

std::string SystemInfo::DeviceUniqueIdentifier() {
    return ReadOr<std::string>({}, [](SystemInfoSource& source) { return source.DeviceUniqueIdentifier(); });
}

std::string SystemInfo::DeviceModel() {
    return ReadOr<std::string>({}, [](SystemInfoSource& source) { return source.DeviceModel(); });
}

std::string SystemInfo::OperatingSystem() {
    return ReadOr<std::string>({}, [](SystemInfoSource& source) { return source.OperatingSystem(); });
}

float SystemInfo::BatteryLevel() {
    return ReadOr(-1.0f, [](SystemInfoSource& source) { return source.BatteryLevel(); });
}

int SystemInfo::SystemMemorySize() {
    return ReadOr(0, [](SystemInfoSource& source) { return source.SystemMemorySize(); });
}

SystemLocale SystemInfo::Locale() {
    return ReadOr<SystemLocale>({}, [](SystemInfoSource& source) { return source.Locale(); });
}

}  // namespace engine
