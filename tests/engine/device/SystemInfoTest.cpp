/*
 * Checks the parsing of locale names, the desktop device's identifier and machine facts, and which
 * device the static SystemInfo calls answer from. The identifier tests use a scratch folder as
 * data folder and compare the returned value with the file in it; an empty path means there is no
 * data folder. The static calls give fallback values while no engine runs, the desktop's once a
 * harness exists, and those of a FixedSystemInfo as long as one is in scope.
 */
#include <filesystem>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/engine/device/DesktopSystemInfo.h"
#include "platform/engine/device/FixedSystemInfo.h"
#include "platform/engine/device/SystemInfo.h"
#include "platform/engine/log/Debug.h"
#include "platform/sys/Files.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/ScratchFolder.h"

namespace {

using engine::DesktopSystemInfo;
using engine::FixedSystemInfo;
using engine::LogCapture;
using engine::LogType;
using engine::SystemInfo;
using engine::SystemLocale;

TEST(SystemLocaleTest, TakesLanguageAndCountryFromAPosixName) {
    // The encoding after the dot and the modifier after the @ are dropped, so "sr_RS.UTF-8@latin"
    // gives "sr" and "RS". A bare language leaves the country empty, and "C", "POSIX" and an empty
    // name give an empty locale.
    const struct {
        std::string_view name;
        SystemLocale locale;
    } cases[] = {
        {"pt_BR.UTF-8", {"pt", "BR"}},
        {"de_DE@euro", {"de", "DE"}},
        {"sr_RS.UTF-8@latin", {"sr", "RS"}},
        {"en_US", {"en", "US"}},
        {"fr", {"fr", ""}},
        {"C", {}},
        {"C.UTF-8", {}},
        {"POSIX", {}},
        {"", {}},
    };
    for (const auto& [name, locale] : cases) {
        EXPECT_EQ(SystemLocale::FromPosixName(name), locale) << name;
    }
}

TEST(DesktopSystemInfoTest, TheDeviceIdentifierIsKeptInTheDataFolder) {
    const engine::testing::ScratchFolder data;
    // The object is a temporary, so the second one below can only get the same value from the
    // folder, not from memory.
    const std::string first = DesktopSystemInfo(data.Path()).DeviceUniqueIdentifier();
    EXPECT_EQ(first.size(), 32U);
    EXPECT_EQ(DesktopSystemInfo(data.Path()).DeviceUniqueIdentifier(), first);
    EXPECT_EQ(sys::Files::ReadAllText(data / DesktopSystemInfo::kIdentifierFile), first);
}

TEST(DesktopSystemInfoTest, AnUnreadableIdentifierIsMovedAsideAndReplaced) {
    const engine::testing::ScratchFolder data;
    // Text that does not have the form of an identifier, so the device has to make a new one.
    data.Write(DesktopSystemInfo::kIdentifierFile, "not an id!\n");
    const LogCapture log;
    const std::string made = DesktopSystemInfo(data.Path()).DeviceUniqueIdentifier();

    EXPECT_TRUE(log.Contains(LogType::Error, "cannot be read"));
    EXPECT_EQ(sys::Files::ReadAllText(data / DesktopSystemInfo::kIdentifierFile), made);
    // The end of the name differs from run to run, so the file is looked up by pattern. The old
    // content is kept there unchanged.
    const auto kept = sys::Files::GetFiles(data.Path(), "DeviceUniqueIdentifier.txt.corrupt-*");
    ASSERT_EQ(kept.size(), 1U);
    EXPECT_EQ(sys::Files::ReadAllText(kept.front()), "not an id!\n");
}

TEST(DesktopSystemInfoTest, WithoutADataFolderTheIdentifierLastsTheRun) {
    const LogCapture log;
    // With no file to come back to, the value is held by the object, which is why the same one is
    // asked twice.
    DesktopSystemInfo device({});
    const std::string id = device.DeviceUniqueIdentifier();
    EXPECT_EQ(device.DeviceUniqueIdentifier(), id);
    EXPECT_TRUE(log.Contains(LogType::Warning, "lasts this run only"));
}

TEST(DesktopSystemInfoTest, DescribesTheMachine) {
    DesktopSystemInfo device({});
    EXPECT_FALSE(device.DeviceModel().empty());
    // Ties this test to a Linux machine.
    EXPECT_TRUE(device.OperatingSystem().starts_with("Linux"));
    EXPECT_GT(device.SystemMemorySize(), 0);
    const float battery = device.BatteryLevel();
    // Exactly -1 is the one value allowed outside 0 to 1, for when there is no level to report.
    EXPECT_TRUE(battery == -1.0f || (battery >= 0.0f && battery <= 1.0f)) << battery;
}

TEST(SystemInfoTest, ReadsTheDesktopUnlessATestChoseTheDevice) {
    // Asked before the harness is created: the calls must answer even then.
    EXPECT_EQ(SystemInfo::DeviceUniqueIdentifier(), "") << "no engine runs";
    EXPECT_FLOAT_EQ(SystemInfo::BatteryLevel(), -1.0f);

    EngineHarness harness;
    const std::string desktop = SystemInfo::DeviceUniqueIdentifier();
    EXPECT_EQ(sys::Files::ReadAllText(harness.DataPath() / DesktopSystemInfo::kIdentifierFile), desktop);
    {
        // Takes over from the desktop for the length of this block only; the check after it
        // expects the first identifier again.
        FixedSystemInfo device({.deviceUniqueIdentifier = "ab-cd",
                                .deviceModel = "Pixel 7",
                                .operatingSystem = "Android OS 14",
                                .batteryLevel = 0.5f,
                                .systemMemorySize = 7680,
                                .locale = {"pt", "BR"}});
        EXPECT_EQ(SystemInfo::DeviceUniqueIdentifier(), "ab-cd");
        EXPECT_EQ(SystemInfo::DeviceModel(), "Pixel 7");
        EXPECT_EQ(SystemInfo::OperatingSystem(), "Android OS 14");
        EXPECT_EQ(SystemInfo::SystemMemorySize(), 7680);
        EXPECT_EQ(SystemInfo::Locale(), (SystemLocale{"pt", "BR"}));
        // Changes the values in place, and the next static call sees it without a new device being
        // made.
        device.GetValues().batteryLevel = 0.25f;
        EXPECT_FLOAT_EQ(SystemInfo::BatteryLevel(), 0.25f);
    }
    EXPECT_EQ(SystemInfo::DeviceUniqueIdentifier(), desktop);
}

}  // namespace
