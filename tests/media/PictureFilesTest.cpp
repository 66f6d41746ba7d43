/*
 * Loads sprites, textures and materials from files written into a temporary content folder, going
 * through the real picture decoders. The fixture installs the decoders, points the resource root
 * at the folder and stores one small PNG; each test adds settings, material or broken files and
 * then loads by a path without extension. Loaded assets are shared while cached, and failures are
 * checked through the captured log.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "platform/engine/log/Debug.h"
#include "platform/engine/render/ImageAssets.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/resources/Resources.h"
#include "platform/media/SdlFontLoader.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using engine::Color32;

void WriteBytes(const std::filesystem::path& file, const std::vector<std::byte>& bytes) {
    std::filesystem::create_directories(file.parent_path());
    // Binary mode matters on platforms that translate line ends, since a changed byte would spoil
    // the PNG.
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Pictures, and the materials that name them, read from a content folder of the test's own through the SDL
// decoders.
class PictureFilesTest : public ::testing::Test {
protected:
    // The harness and the folder are members, so both exist before this body runs. Writing Dot.png
    // also creates the Sprites folder, which tests rely on when they open further files there
    // without creating it.
    PictureFilesTest() {
        media::InstallMedia();
        engine::Resources::SetRoot(content.Path());
        engine::Texture2D picture(2, 2, "picture");
        // Two opposite corners get different colours, and one of them is half transparent, so a
        // flipped picture or a lost alpha value would show in the pixel checks.
        picture.SetPixel(0, 0, {255, 0, 0, 255});
        picture.SetPixel(1, 1, {0, 0, 255, 128});
        WriteBytes(content.Path() / "Sprites" / "Dot.png", picture.EncodeToPNG());
    }
    // The root is cleared before the members are destroyed, so it does not go on naming a folder
    // that is about to be removed.
    ~PictureFilesTest() override { engine::Resources::SetRoot({}); }

    EngineHarness harness;
    TemporaryFolder content{"railwick-pictures"};
};

TEST_F(PictureFilesTest, APngLoadsAsASpriteWithItsSettings) {
    // The settings lie beside the picture under the same base name and must be written before the
    // first load, because later loads return the same sprite.
    std::ofstream(content.Path() / "Sprites" / "Dot.sprite.json")
        << R"({"pivot": [0, 1], "pixelsPerUnit": 50, "border": [1, 0, 0, 1]})";
    const auto sprite = engine::Resources::LoadSprite("Sprites/Dot");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Name(), "Dot");
    EXPECT_FALSE(sprite->IsPlaceholder());
    EXPECT_EQ(sprite->GetRect(), (engine::Rect{0, 0, 2, 2}));
    // The file gives the pivot as a fraction of the picture, while the sprite reports pixels: (0,
    // 1) of a 2 by 2 picture is (0, 2).
    EXPECT_EQ(sprite->Pivot(), (engine::Vector2{0, 2}));
    EXPECT_FLOAT_EQ(sprite->PixelsPerUnit(), 50.0f);
    EXPECT_EQ(sprite->Border(), (engine::Vector4{1, 0, 0, 1}));
    // The lower-left pixel stays the lower-left one through the file.
    EXPECT_EQ(sprite->Texture()->GetPixel32(0, 0), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(sprite->Texture()->GetPixel32(1, 1), (Color32{0, 0, 255, 128}));
    EXPECT_EQ(engine::Resources::LoadSprite("Sprites/Dot"), sprite) << "loaded once";
}

TEST_F(PictureFilesTest, AMissingOrBrokenPictureIsAnErrorNamingItAndAMagentaPlaceholder) {
    std::ofstream(content.Path() / "Sprites" / "Broken.png") << "not a picture";
    for (const char* path : {"Sprites/Missing", "Sprites/Broken"}) {
        // A new capture for each path keeps the count at one error per failed load.
        engine::LogCapture log;
        const auto sprite = engine::Resources::LoadSprite(path);
        ASSERT_NE(sprite, nullptr);
        EXPECT_TRUE(sprite->IsPlaceholder()) << path;
        EXPECT_EQ(sprite->Name(), engine::ImageAssets::kPlaceholderName);
        EXPECT_EQ(sprite->Texture()->GetPixel32(3, 3), (Color32{255, 0, 255, 255}));
        ASSERT_EQ(log.Entries().size(), 1u) << path;
        EXPECT_NE(log.Entries()[0].message.find(std::string(path) + ".png"), std::string::npos)
            << log.Entries()[0].message;
    }
}

TEST_F(PictureFilesTest, ReleasingUnusedAssetsFreesOnlyWhatNothingHolds) {
    auto held = engine::Resources::LoadSprite("Sprites/Dot");
    // The returned pointer lives only until the end of this statement, so afterwards nothing
    // outside the resource system holds the placeholder.
    std::weak_ptr<engine::Sprite> dropped = engine::Resources::LoadSprite("Sprites/Missing");
    const std::weak_ptr<engine::Texture2D> heldTexture = held->Texture();
    // Dot and its texture are not counted: held keeps the sprite, and the sprite keeps its
    // texture. heldTexture is weak, so it can watch without prolonging that life.
    EXPECT_EQ(engine::Resources::UnloadUnusedAssets(), 2u) << "the placeholder sprite and its texture";
    EXPECT_TRUE(dropped.expired());
    EXPECT_FALSE(heldTexture.expired());
    held.reset();
    // Again two assets go, this time Dot's sprite and its texture, since the last outside pointer
    // was reset just above.
    EXPECT_EQ(engine::Resources::UnloadUnusedAssets(), 2u);
    EXPECT_TRUE(heldTexture.expired());
}

TEST_F(PictureFilesTest, AMaterialFileGivesItsShaderItsValuesAndItsPicturesOncePerRun) {
    std::filesystem::create_directories(content.Path() / "Looks");
    // A texture entry names its picture by resource path, without the extension, and carries its
    // own scale and offset.
    std::ofstream(content.Path() / "Looks" / "Wipe.mat.json") << R"({"shader": "Transition",
        "floats": {"_FadeBorder": 0.25}, "colors": {"_Color": [0.5, 0, 1, 1]},
        "textures": {"_TranTex": {"texture": "Sprites/Dot", "scale": [2, 1], "offset": [0.5, 0]}}})";
    const auto material = engine::Resources::LoadMaterial("Looks/Wipe");
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->Name(), "Wipe");
    EXPECT_EQ(material->GetShader().name, engine::Shader::kTransition);
    EXPECT_EQ(material->GetFloat("_FadeBorder"), 0.25f);
    EXPECT_EQ(material->GetColor("_Color"), (engine::Color{0.5f, 0.0f, 1.0f, 1.0f}));
    // The material must hold the very texture that a direct load returns, not a second copy of the
    // picture.
    EXPECT_EQ(material->GetTexture("_TranTex"), engine::Resources::LoadTexture("Sprites/Dot"));
    EXPECT_EQ(material->GetTextureScale("_TranTex"), (engine::Vector2{2.0f, 1.0f}));
    EXPECT_EQ(material->GetTextureOffset("_TranTex"), (engine::Vector2{0.5f, 0.0f}));
    EXPECT_EQ(engine::Resources::LoadMaterial("Looks/Wipe"), material) << "loaded once";
}

TEST_F(PictureFilesTest, AMissingMaterialIsNoneQuietlyAndABrokenOneAnErrorNamingItsFile) {
    std::filesystem::create_directories(content.Path() / "Looks");
    // The colour is a string where the working material file has four numbers, so the JSON parses
    // but its content cannot be used.
    std::ofstream(content.Path() / "Looks" / "Broken.mat.json") << R"({"colors": {"_Color": "red"}})";
    for (const char* path : {"Looks/Missing", "Looks/Broken"}) {
        engine::LogCapture log;
        EXPECT_EQ(engine::Resources::LoadMaterial(path), nullptr) << path;
        const bool broken = std::string_view(path) == "Looks/Broken";
        // A missing material returns null without a log entry, so callers may probe for one; a
        // file that exists but cannot be read gives null and one error.
        ASSERT_EQ(log.Entries().size(), broken ? 1u : 0u) << path;
        if (broken) {
            EXPECT_NE(log.Entries()[0].message.find("Broken.mat.json"), std::string::npos);
        }
    }
}

}  // namespace
