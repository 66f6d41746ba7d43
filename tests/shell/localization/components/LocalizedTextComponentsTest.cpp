/*
 * Tests the components that put a localized text, font, material and alignment on UI and world
 * texts, together with the font-only component and the title picture. Localized builds an object
 * with a text and a component bound to it; SetKey then applies text and look at once, and a
 * language change does so again. Frames are stepped only where something takes time, such as a
 * removal or the delayed title sprite.
 */
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/app/Engine.h"
#include "platform/engine/core/Destroy.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/TextMesh.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/textanim/TextAnimator.h"
#include "platform/textanim/TextAnimatorPlayer.h"
#include "shell/localization/components/LocalizeZeniTextFont.h"
#include "shell/localization/components/LocalizeZeniTexts.h"
#include "shell/localization/components/LocalizedTextMeshPro.h"
#include "shell/localization/components/LocalizedTextMeshProUGUI.h"
#include "shell/localization/components/LocalizedTittle.h"
#include "tests/shell/localization/LocalizationFixture.h"

namespace l10n_test {
namespace {

using engine::TextAlignment;
using Lexmere::LanguageDirection;
using Lexmere::LocalizedTextMeshProUGUI;

// The localization fixture's three languages: en (the fallback), es (no fonts of its own) and ja
// (right-to-left, with its own font and looks).
class LocalizedTextComponentsTest : public LocalizationTest {};

// A UI or world text on its own object, carrying the localized component C bound to it.
template <class C, class T = engine::Text>
C& Localized(const std::string& name, std::string_view materialName = {}) {
    auto& object = engine::GameObject::Create(name);
    if constexpr (std::is_same_v<T, engine::Text>) {
        // Only a UI text gets a rectangle, which gives it an area to lay its glyphs out in.
        object.AddComponent<engine::RectTransform>().SetSizeDelta({400.0f, 100.0f});
    }
    T& text = object.template AddComponent<T>();
    if (!materialName.empty()) {
        // The name is what matters about this material, because the component works out its
        // MaterialId from it.
        auto material =
            std::make_shared<engine::Material>(engine::Shader::kDefault, std::string(materialName));
        // The two text types have different setters. The branch not taken is discarded at compile
        // time, so each type needs only its own.
        if constexpr (std::is_same_v<T, engine::Text>) {
            text.SetMaterial(std::move(material));
        } else {
            text.SetSharedMaterial(std::move(material));
        }
    }
    // The text must be on the object by now: the tests use the component's text pointer without
    // setting it themselves.
    auto& component = object.template AddComponent<C>();
    component.Reset();
    return component;
}

// Gives an empty name for a text without a material, so a comparison fails instead of reading
// through null.
std::string MaterialName(const engine::Text& text) {
    return text.GetMaterial() ? text.GetMaterial()->Name() : "";
}
std::string MaterialName(const engine::TextMesh& text) {
    return text.SharedMaterial() ? text.SharedMaterial()->Name() : "";
}

// The fixture's engine, a frame of 1/60 s at a time.
void StepFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        engine::Engine::Current().Step(EngineHarness::kFrame);
    }
}

template <class T>
bool Animated(const T& component) {
    // Both parts must be present, so false does not mean that both are gone. Where removal is
    // tested, each is looked up separately.
    return component.template GetComponent<textanim::TextAnimator>() != nullptr &&
           component.template GetComponent<textanim::TextAnimatorPlayer>() != nullptr;
}

TEST_F(LocalizedTextComponentsTest, AFallbackTextTakesTheFallbackFontWithTheSameLook) {
    Start();
    Settings().SelectLanguage("ja");
    auto& ui = Localized<LocalizedTextMeshProUGUI>("Ui", "Japan Outline");
    auto& world = Localized<LocalizeZeniTextMeshMesh, engine::TextMesh>("World");
    // The world text gets its look by number, while the UI text above gets the same one from its
    // material's name.
    world.MaterialId = 1;

    for (const char* key : {"HELLO", "ONLY_EN"}) {
        // ONLY_EN has no Japanese text, so English is shown and needs the fallback language's
        // font. The look keeps its number across the two sets: "Japan Outline" becomes "Main
        // Outline" and returns with the next Japanese text.
        const bool fallback = std::string(key) == "ONLY_EN";
        ui.SetKey(key);
        world.SetKey(key);
        const char* text = fallback ? "Only English" : "Konnichiwa";
        const char* font = fallback ? "Main SDF" : "Japan SDF";
        const char* look = fallback ? "Main Outline" : "Japan Outline";
        EXPECT_EQ(ui.text->GetText(), text);
        EXPECT_EQ(ui.text->Font(), font);
        EXPECT_EQ(MaterialName(*ui.text), look) << key;
        EXPECT_EQ(world.text->GetText(), text);
        EXPECT_EQ(world.text->Font(), font);
        EXPECT_EQ(MaterialName(*world.text), look) << key;
    }
    EXPECT_EQ(ui.MaterialId, 1) << "read once from the text's own material, in the fallback pack";

    // The plain world component always takes the selected language's set.
    auto& plainWorld = Localized<Lexmere::LocalizedTextMeshPro, engine::TextMesh>("PlainWorld");
    plainWorld.SetKey("ONLY_EN");
    EXPECT_EQ(plainWorld.text->Font(), "Japan SDF");
    // No MaterialId was given here, and the first look of the set is shown.
    EXPECT_EQ(MaterialName(*plainWorld.text), "Japan Plain");
}

TEST_F(LocalizedTextComponentsTest, AMaterialNameOfOneWordKeepsMaterialIdUnsetAndShowsTheFirstLook) {
    Start();
    Settings().SelectLanguage("ja");
    // One authored material name, with the MaterialId that must be read from it and the look that
    // must end up on the text.
    struct Case {
        const char* material;
        std::int32_t id;
        const char* look;
    };
    // The second word of the name picks the look: "Japan Outline Thick" gives Outline, number 1. A
    // single word or an empty name has no second word, so the id stays at -1 and the first look is
    // shown.
    for (const Case& c : {Case{"Outline", -1, "Japan Plain"}, Case{"", -1, "Japan Plain"},
                          Case{"Japan Outline Thick", 1, "Japan Outline"}}) {
        auto& ui = Localized<LocalizedTextMeshProUGUI>(c.material, c.material);
        ui.SetKey("HELLO");
        EXPECT_EQ(ui.MaterialId, c.id) << c.material;
        EXPECT_EQ(MaterialName(*ui.text), c.look) << c.material;
    }
    auto& untouched = Localized<LocalizedTextMeshProUGUI>("NoFont", "Japan Outline");
    untouched.fontApply = false;
    untouched.SetKey("HELLO");
    EXPECT_EQ(untouched.MaterialId, -1) << "without fontApply the material is not read";
    // The text keeps the font it started with.
    EXPECT_EQ(untouched.text->Font(), "Relay-Bold SDF");
}

TEST_F(LocalizedTextComponentsTest, EffectFlagsWrapTheTextInOrderAndBringTheAnimatorAndPlayer) {
    Start();
    auto& ui = Localized<LocalizedTextMeshProUGUI>("Effects");
    ui.waveBool = true;
    ui.shakeBool = true;
    ui.SetKey("HELLO");
    // The nesting follows a fixed order, not the order in which the flags were set: wave was set
    // first, yet shake encloses it.
    EXPECT_EQ(ui.text->GetText(), "<shake><wave>Hello</wave></shake>");
    EXPECT_TRUE(Animated(ui));
    // Five glyphs are the letters of "Hello", so the tags take no place in the layout.
    EXPECT_EQ(ui.text->Layout().glyphs.size(), 5u) << "the tags are not drawn";

    // Wave and shake are still on from above, so this turns on the full set of twelve.
    ui.pendulumBool = ui.dangleBool = ui.fadeBool = ui.rainbowBool = ui.rotationBool = ui.bounceBool =
        ui.slideBool = ui.swingBool = ui.increaseBool = ui.wiggleBool = true;
    // Custom effects go outside the built-in ones, and a later entry encloses an earlier one, so
    // glow ends up outermost.
    ui.customTextEffects = {"sparkle", "glow"};
    ui.SetKey("HELLO");
    EXPECT_EQ(
        ui.text->GetText(),
        "<glow><sparkle><wiggle><shake><incr><wave><swing><slide><bounce><rot><rainb><fade><dangle><pend>"
        "Hello</pend></dangle></fade></rainb></rot></bounce></slide></swing></wave></incr></shake></wiggle>"
        "</sparkle></glow>");
    // The animator from the first SetKey must be reused, since SetKey runs again on every change.
    EXPECT_EQ(ui.GetComponents<textanim::TextAnimator>().size(), 1u) << "added once";
    EXPECT_EQ(ui.text->Layout().glyphs.size(), 5u) << "custom tags are not drawn either";

    // All built-in flags go off, leaving the custom effect as the only reason to keep the animator
    // and player.
    ui.pendulumBool = ui.dangleBool = ui.fadeBool = ui.rainbowBool = ui.rotationBool = ui.bounceBool =
        ui.slideBool = ui.swingBool = ui.waveBool = ui.increaseBool = ui.shakeBool = ui.wiggleBool = false;
    ui.customTextEffects = {"sparkle"};
    ui.SetKey("HELLO");
    EXPECT_EQ(ui.text->GetText(), "<sparkle>Hello</sparkle>");
    EXPECT_TRUE(Animated(ui)) << "a custom effect alone still needs them";

    ui.customTextEffects.clear();
    ui.SetKey("HELLO");
    EXPECT_EQ(ui.text->GetText(), "Hello");
    // One frame passes for the removal to take effect before the two components are looked up.
    StepFrames(1);
    EXPECT_EQ(ui.GetComponent<textanim::TextAnimator>(), nullptr);
    EXPECT_EQ(ui.GetComponent<textanim::TextAnimatorPlayer>(), nullptr);
}

TEST_F(LocalizedTextComponentsTest, LeftAndRightAlignmentsFollowTheLanguageUnlessKept) {
    Start();
    struct Case {
        const char* language;
        TextAlignment authored;
        TextAlignment shown;
    };
    // Japanese runs right to left here, so left alignments flip to the right and keep their
    // vertical part; English flips right ones to the left. Centred alignments, and those already
    // on the proper side, stay as authored.
    for (const Case& c : {Case{"ja", TextAlignment::TopLeft, TextAlignment::TopRight},
                          Case{"ja", TextAlignment::Left, TextAlignment::Right},
                          Case{"ja", TextAlignment::BottomLeft, TextAlignment::BottomRight},
                          Case{"ja", TextAlignment::Top, TextAlignment::Top},
                          Case{"ja", TextAlignment::Right, TextAlignment::Right},
                          Case{"en", TextAlignment::TopRight, TextAlignment::TopLeft},
                          Case{"en", TextAlignment::BottomRight, TextAlignment::BottomLeft},
                          Case{"en", TextAlignment::Center, TextAlignment::Center}}) {
        Settings().SelectLanguage(c.language);
        // Each case gets a new text, because mirroring overwrites the alignment and a reused text
        // would bring along the previous result.
        auto& ui = Localized<LocalizedTextMeshProUGUI>("Aligned");
        ui.text->SetAlignment(c.authored);
        ui.SetKey("HELLO");
        EXPECT_EQ(ui.text->Alignment(), c.shown) << c.language << static_cast<int>(c.authored);
    }
    Settings().SelectLanguage("ja");
    auto& kept = Localized<LocalizeZeniTextMeshPro, engine::TextMesh>("Kept");
    kept.text->SetAlignment(TextAlignment::TopLeft);
    kept.SetMaintainTextAlignment(true);
    // The alignment is handled while the text is refreshed, so the flag has to be set before
    // SetKey.
    kept.SetKey("HELLO");
    EXPECT_EQ(kept.text->Alignment(), TextAlignment::TopLeft);
    kept.SetMaintainTextAlignment(false);
    // The authored alignment was left untouched above, so this refresh still finds TopLeft to
    // mirror.
    kept.SetKey("HELLO");
    EXPECT_EQ(kept.text->Alignment(), TextAlignment::TopRight) << "the world text mirrors too";

    using Base = Lexmere::LocalizedTextComponent<engine::Text>;
    EXPECT_TRUE(Base::IsAlignmentLeft(TextAlignment::BottomLeft));
    // Top is centred horizontally, so it counts as neither left nor right.
    EXPECT_FALSE(Base::IsAlignmentLeft(TextAlignment::Top));
    EXPECT_TRUE(Base::IsAlignmentRight(TextAlignment::Right));
    // An alignment is opposite when it hugs the side where lines of that direction end: left for
    // right-to-left text, right for left-to-right.
    EXPECT_TRUE(Base::IsOppositeDirection(TextAlignment::Left, LanguageDirection::RightToLeft));
    EXPECT_FALSE(Base::IsOppositeDirection(TextAlignment::Left, LanguageDirection::LeftToRight));
    EXPECT_TRUE(Base::IsOppositeDirection(TextAlignment::TopRight, LanguageDirection::LeftToRight));
}

TEST_F(LocalizedTextComponentsTest, ParametersFormatTheTextAtOnceAndClearingThemWaitsForTheNextRefresh) {
    Start();
    auto& ui = Localized<LocalizeZeniTextMeshProUGUI>("Coins");
    ui.SetKey("COINS");
    EXPECT_EQ(ui.text->GetText(), "Coins: {0}") << "without parameters the plain text";
    ui.AddParameter(5);
    EXPECT_EQ(ui.text->GetText(), "Coins: 5");
    ui.ClearParameters();
    // Clearing empties the list but does not refresh, so the old text stays on screen.
    EXPECT_EQ(ui.text->GetText(), "Coins: 5");
    EXPECT_TRUE(ui.Parameters().empty());
    ui.AddParameter(std::string("many"));
    // "many" is now argument 0. Had the 5 remained in the list, the text would still read "Coins:
    // 5".
    EXPECT_EQ(ui.text->GetText(), "Coins: many");
    Settings().SelectLanguage("es");
    // The parameters outlive the language change and are formatted into the Spanish text.
    EXPECT_EQ(ui.text->GetText(), "Monedas: many");
}

TEST_F(LocalizedTextComponentsTest, ADisabledTextIsStillRefreshedAndADestroyedOneNoLonger) {
    Start();
    auto& ui = Localized<LocalizedTextMeshProUGUI>("Sleeping");
    ui.SetKey("HELLO");
    auto& other = Localized<LocalizeZeniTextMeshProUGUI>("Gone");
    other.SetKey("HELLO");
    // Only the localized component is destroyed below, not its object, so the text beside it can
    // still be read through this reference.
    engine::Text& otherText = *other.text;
    ui.SetEnabled(false);
    engine::Destroy(other);
    // Destroy takes effect with the frame, so the component has to be stepped away before the
    // language changes.
    StepFrames(1);

    Settings().SelectLanguage("es");
    EXPECT_EQ(ui.text->GetText(), "Hola");
    EXPECT_EQ(otherText.GetText(), "Hello");
    ui.SetEnabled(true);
    // The text was already brought up to date while disabled, and enabling must not undo that.
    EXPECT_EQ(ui.text->GetText(), "Hola");
}

TEST_F(LocalizedTextComponentsTest, TheFontComponentSetsOnlyTheFontAndLook) {
    Start();
    Settings().SelectLanguage("ja");
    auto& object = engine::GameObject::Create("FontOnly");
    auto& text = object.AddComponent<engine::Text>();
    text.SetText("as authored");
    // The object is off while the component is set up, so the component starts its work only at
    // SetActive(true), when its text and MaterialId are in place.
    object.SetActive(false);
    auto& font = object.AddComponent<LocalizeZeniTextFont>();
    font.text = &text;
    font.MaterialId = 1;
    object.SetActive(true);
    EXPECT_EQ(text.GetText(), "as authored");
    EXPECT_EQ(text.Font(), "Japan SDF");
    EXPECT_EQ(MaterialName(text), "Japan Outline");
}

TEST_F(LocalizedTextComponentsTest, ATitlePictureShowsItsFirstSpriteAfterASecondOrHidesWithoutOne) {
    Start();
    const auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4, "title"),
                                               {0.0f, 0.0f, 4.0f, 4.0f}, {0.5f, 0.5f});
    struct Case {
        std::vector<std::shared_ptr<engine::Sprite>> tittles;
        bool shown;
    };
    // Only the first entry counts: in the last case it is null, so the picture is hidden although
    // a usable sprite follows.
    for (Case& c : std::vector<Case>{{{sprite}, true}, {{}, false}, {{nullptr, sprite}, false}}) {
        auto& object = engine::GameObject::Create("Title");
        object.AddComponent<engine::RectTransform>();
        auto& picture = object.AddComponent<engine::Image>();
        auto& title = object.AddComponent<LocalizedTittle>();
        title.picture = &picture;
        title.Tittles = c.tittles;
        // 54 frames of 1/60 s are 0.9 s, just short of the second. Until then the picture stays
        // enabled and has no sprite.
        StepFrames(54);
        EXPECT_TRUE(picture.Enabled());
        EXPECT_EQ(picture.GetSprite(), nullptr);
        // Twelve more frames make 66, or 1.1 s, so the one-second delay has passed with a few
        // frames to spare on either side.
        StepFrames(12);
        EXPECT_EQ(picture.Enabled(), c.shown);
        EXPECT_EQ(picture.GetSprite(), c.shown ? sprite : nullptr);
    }
}

}  // namespace
}  // namespace l10n_test
