/*
 * These tests check how the fonts and material packs named in the string sheet are loaded, and how
 * they are swapped when the language changes. The fixture writes the assets, Start() brings up the
 * engine, and Settings() then exposes the current set and the fallback set. The static loaders are
 * also called directly with paths, and the pack's choice of materials is tested without an engine.
 */
#include "tests/shell/localization/LocalizationFixture.h"

namespace l10n_test {
namespace {

using Lexmere::Localization;

// The selected and the fallback language are both en at the start, so the current font and the
// fallback are the same asset. Choosing ja replaces the current set only.
TEST_F(LocalizationTest, LoadsTheFallbackAndTheCurrentFontSetFromTheSheet) {
    Start();
    Localization& settings = Settings();
    ASSERT_TRUE(settings.FallbackTMPFont);
    EXPECT_EQ(settings.FallbackTMPFont->Name(), "Main SDF");
    EXPECT_EQ(settings.CurrentTMPFont, settings.FallbackTMPFont);
    ASSERT_TRUE(settings.CurrentFontMaterial);
    EXPECT_EQ(settings.CurrentFontMaterial->GetMaterial(1)->Name(), "Main Outline");
    ASSERT_TRUE(settings.CurrentFont);
    EXPECT_EQ(settings.CurrentFont->face, "DejaVuSans.ttf");

    settings.SelectLanguage("ja");
    ASSERT_TRUE(settings.CurrentTMPFont);
    EXPECT_EQ(settings.CurrentTMPFont->Name(), "Japan SDF");
    EXPECT_EQ(settings.CurrentFontMaterial->GetMaterial(0)->Name(), "Japan Plain");
    EXPECT_EQ(settings.FallbackTMPFont->Name(), "Main SDF");
}

TEST_F(LocalizationTest, ALanguageChangeReleasesTheOldSetButNeverTheFallback) {
    Start();
    Localization& settings = Settings();
    const engine::Ref<engine::FontAsset> fallback = settings.FallbackTMPFont;
    settings.SelectLanguage("ja");
    // These handles are taken while ja is current. They do not keep the assets loaded: once the
    // language changes back they test false, which is how the release is seen.
    const engine::Ref<engine::FontAsset> japan = settings.CurrentTMPFont;
    const engine::Ref<FontMaterialPack> japanPack = settings.CurrentFontMaterial;
    settings.SelectLanguage("en");
    EXPECT_FALSE(japan);
    EXPECT_FALSE(japanPack);
    EXPECT_TRUE(fallback);
    EXPECT_EQ(settings.CurrentTMPFont, fallback);

    // Spanish has no font of its own: its empty cell falls back to the English path.
    settings.SelectLanguage("es");
    EXPECT_TRUE(fallback);
    EXPECT_EQ(settings.CurrentTMPFont, fallback);
}

TEST_F(LocalizationTest, FontsLoadByTheTwoPathPatterns) {
    Start();
    // A path without a Resources folder yields null, even though the fixture has a font under
    // Fonts/en. What stands before Resources does not matter, as the path starting with Any shows.
    EXPECT_EQ(Localization::LoadTMPFont({}, "").Get(), nullptr);
    EXPECT_EQ(Localization::LoadTMPFont({}, "Fonts/en/Main SDF.asset").Get(), nullptr);
    EXPECT_EQ(Localization::LoadTMPFont({}, "Assets/Resources/Fonts/none/Gone SDF.asset").Get(), nullptr);
    const auto font = Localization::LoadTMPFont({}, "Any/Resources/Fonts/ja/Japan SDF.asset");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->face, "DejaVuSerif.ttf");
    // The pack beside the font, and at the top of the resources when the path names no folder.
    EXPECT_TRUE(Localization::LoadTMPMaterial({}, "Assets/Resources/Fonts/ja/Japan SDF.asset"));
    EXPECT_EQ(Localization::LoadTMPMaterial({}, "").Get(), nullptr);
    // The pack is written after Start(), so the load has to find it in the content folder at the
    // time of the call.
    Write("MaterialPack.json", R"({"$type": "FontMaterialPack", "materials": [{"name": "Top"}]})");
    const auto top = Localization::LoadTMPMaterial({}, "Fonts/Main SDF.asset");
    ASSERT_TRUE(top);
    EXPECT_EQ(top->GetMaterial(0)->Name(), "Top");
    EXPECT_TRUE(Localization::LoadFont({}, "Assets/Resources/Fonts/TTF/Plain.ttf"));
}

// An empty pack gives null, but any index out of range in a filled pack gives the first material.
// A name matches by part, and the first match wins: Outline gives 1, not 2. An unknown name gives
// 0, so index 0 does not prove a match.
TEST(FontMaterialPackTest, PicksMaterialsByIndexAndName) {
    FontMaterialPack pack;
    EXPECT_EQ(pack.GetMaterial(0), nullptr);
    EXPECT_EQ(pack.GetMaterialIndex("Outline"), 0);
    for (const char* name : {"Main Plain", "Main Outline", "Main Outline Thick"}) {
        pack.materials.push_back(std::make_shared<engine::Material>(engine::Shader::kDefault, name));
    }
    EXPECT_EQ(pack.GetMaterial(1)->Name(), "Main Outline");
    EXPECT_EQ(pack.GetMaterial(-1)->Name(), "Main Plain");
    EXPECT_EQ(pack.GetMaterial(3)->Name(), "Main Plain");
    EXPECT_EQ(pack.GetMaterialIndex("Outline"), 1);
    EXPECT_EQ(pack.GetMaterialIndex("Shadow"), 0);
}

}  // namespace
}  // namespace l10n_test
