#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/engine/device/FixedSystemInfo.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/MemoryPreferenceStore.h"
#include "shell/localization/Localization.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/TemporaryFolder.h"

namespace l10n_test {

// Three languages, en (the fallback), es and ja, over a content folder of the test's own: settings, one
// CSV string sheet and one TSV command sheet, fonts and packs for en and ja, and a small variable catalogue.
// Each part can be rewritten before Start().
class LocalizationTest : public ::testing::Test {
protected:
    static constexpr std::string_view kCoinsGuid = "3f2a6c1e-0b7d-4e59-9c84-1a2b3c4d5e01";

    LocalizationTest();
    ~LocalizationTest() override;

    void Write(std::string_view relativePath, std::string_view text) const;
    void WriteStrings(std::string_view csv) const { Write("Localization/Strings.csv", csv); }
    void WriteCommands(std::string_view tsv) const { Write("Localization/Commands.tsv", tsv); }
    void WriteSettings(std::string_view json) const { Write("Localization.json", json); }

    // A fresh engine over the content folder (keeping the preference store and the device); the log is
    // captured from here.
    void Start();
    [[nodiscard]] Lexmere::Localization& Settings();
    [[nodiscard]] engine::PreferenceStore& Preferences() const { return *preferences_; }
    [[nodiscard]] engine::LogCapture& Log() const { return *log_; }
    // The device of the running engine: no locale unless a test gives one.
    [[nodiscard]] engine::FixedSystemValues& Device() const { return device_->GetValues(); }

    static constexpr std::string_view kStrings =
        "notes,ignored before the start\n"
        "STRING ID,en,es,ja\n"
        "LANGUAGE_CODE,\"en,en-US\",es,ja\n"
        "FONT_TMP,Assets/Resources/Fonts/en/Main SDF.asset,,Assets/Resources/Fonts/ja/Japan SDF.asset\n"
        "FONT_TTF,Assets/Resources/Fonts/TTF/Plain.ttf,,Assets/Resources/Fonts/TTF/Plain.ttf\n"
        "LANGUAGE_DIRECTION,ltr,RTL,rtl\n"
        "LANGUAGE_EN,English,Spanish,Japanese\n"
        "MENU_LANGUAGE_THIS,English,Español,日本語\n"
        "MENU_LANGUAGE_THIS_EN,English,Spanish,Japanese\n"
        "HELLO,Hello,Hola,Konnichiwa\n"
        "ONLY_EN,Only English,,\n"
        "SHORT,Short\n"
        "COINS,Coins: {0},Monedas: {0},Koin: {0}\n"
        "GREET,{%HELLO} {$1},{%HELLO} {$1},\n"
        "SELF,{%SELF}!,,\n"
        "END,,,\n"
        "AFTER_END,never,read,here\n";
    static constexpr std::string_view kCommands =
        "STRING ID\tActorID\tPOSE\n"
        "HELLO\t1001\tWave\n"
        "SHORT\t2002\n"
        "END\t\t\n"
        "LATE\t3003\tIdle\n";

private:
    TemporaryFolder content_;
    std::shared_ptr<engine::MemoryPreferenceStore> preferences_;
    std::unique_ptr<EngineHarness> harness_;
    std::unique_ptr<engine::FixedSystemInfo> device_;
    std::unique_ptr<engine::LogCapture> log_;
};

}  // namespace l10n_test
