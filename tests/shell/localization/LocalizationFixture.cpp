/*
 * Builds the content folder that the localization tests run on and starts an engine over it. The
 * constructor writes a full default set of files, a test may overwrite some of them, and Start()
 * then creates the engine, the device and the log capture. Settings(), Log() and Device() depend
 * on what Start() has made, so it has to come first.
 */
#include "tests/shell/localization/LocalizationFixture.h"

#include "platform/sys/Files.h"

namespace l10n_test {
namespace {

constexpr std::string_view kSettings = R"({
  "inputFiles": [
    {"textAsset": "Localization/Strings", "format": 0},
    {"textAsset": "Localization/Empty", "paramsAsset": "Localization/Commands", "format": 1}
  ],
  "supportedLanguages": [], "selectedLanguage": 0, "fallbackLanguage": 0
})";

constexpr std::string_view kCatalogue = R"({"collections": [
    {"name": "Money", "variables": [
        {"id": "3f2a6c1e-0b7d-4e59-9c84-1a2b3c4d5e01", "name": "Coins", "type": "Int", "default": "7"}]}]})";

// The order matters, as tests pick materials by index: 1 is Main Outline.
constexpr std::string_view kPackOf = R"({"$type": "FontMaterialPack", "materials": [
  {"name": "Main Plain"}, {"name": "Main Outline"}]})";

}  // namespace

LocalizationTest::LocalizationTest() : preferences_(std::make_shared<engine::MemoryPreferenceStore>()) {
    WriteSettings(kSettings);
    WriteStrings(kStrings);
    Write("Localization/Empty.tsv", "STRING ID\ten\n");
    WriteCommands(kCommands);
    Write("SaveManager/CollectionsNew.json", kCatalogue);
    // The sheet names fonts by .asset or .ttf paths below a Resources folder; the content folder
    // holds them at the same place as .json.
    Write("Fonts/en/Main SDF.json", R"({"$type": "FontAsset", "face": "DejaVuSans.ttf"})");
    Write("Fonts/en/MaterialPack.json", kPackOf);
    Write("Fonts/ja/Japan SDF.json", R"({"$type": "FontAsset", "face": "DejaVuSerif.ttf"})");
    Write("Fonts/ja/MaterialPack.json", R"({"$type": "FontMaterialPack", "materials": [
  {"name": "Japan Plain"}, {"name": "Japan Outline"}]})");
    Write("Fonts/TTF/Plain.json", R"({"$type": "Font", "face": "DejaVuSans.ttf"})");
}

// Takes things down in the reverse order of Start(), so the log capture and the device go before
// the engine.
LocalizationTest::~LocalizationTest() {
    log_.reset();
    device_.reset();
    harness_.reset();
}

void LocalizationTest::Write(std::string_view relativePath, std::string_view text) const {
    const auto path = content_.Path() / std::filesystem::path(std::string(relativePath));
    ASSERT_TRUE(sys::Files::CreateDirectory(path.parent_path()));
    ASSERT_TRUE(sys::Files::WriteAllText(path, text));
}

void LocalizationTest::Start() {
    // The values are copied before the old device is destroyed, so a locale set by the test
    // survives a second Start().
    const engine::FixedSystemValues device = device_ ? device_->GetValues() : engine::FixedSystemValues{};
    log_.reset();
    device_.reset();
    harness_.reset();
    EngineHarness::Options options;
    options.engine.preferences = preferences_;
    options.engine.contentRoot = content_.Path();
    harness_ = std::make_unique<EngineHarness>(std::move(options));
    device_ = std::make_unique<engine::FixedSystemInfo>(device);
    log_ = std::make_unique<engine::LogCapture>();
}

Lexmere::Localization& LocalizationTest::Settings() {
    // The instance is looked up on every call, as a test may unload it or start a new engine.
    Lexmere::Localization* settings = Lexmere::Localization::Instance();
    if (settings == nullptr) {
        throw std::logic_error("the test's settings did not load");
    }
    return *settings;
}

}  // namespace l10n_test
