/*
 * These tests check the language codes read from the device's locale, and the English fallback
 * with its log line when there is no locale or no device.
 */
#include "shell/localization/LanguageDetect.h"
#include "tests/shell/localization/LocalizationFixture.h"

namespace l10n_test {
namespace {

using engine::LogType;
using Lexmere::LanguageDetect;

TEST_F(LocalizationTest, DetectsTheLocalesLanguageAndCountry) {
    Start();
    Device().locale = {"pt", "BR"};
    EXPECT_EQ(LanguageDetect::GetISODetected(), "pt");
    EXPECT_EQ(LanguageDetect::GetISODevice(), "pt-BR");

    Device().locale = {};
    EXPECT_EQ(LanguageDetect::GetISODetected(), "en");
    EXPECT_TRUE(Log().Contains(LogType::Log, "Null res"));
    EXPECT_EQ(LanguageDetect::GetISODevice(), "en");
    EXPECT_TRUE(Log().Contains(LogType::Log, "locale null"));
}

// This test uses no fixture, so no device is set up, and the log line differs from the one for an
// empty locale.
TEST(LanguageDetectTest, WithoutADeviceGivesEnglish) {
    engine::LogCapture log;
    EXPECT_EQ(LanguageDetect::GetISODevice(), "en");
    EXPECT_TRUE(log.Contains(LogType::Log, "cls null"));
    EXPECT_EQ(LanguageDetect::GetISODetected(), "en");
}

}  // namespace
}  // namespace l10n_test
