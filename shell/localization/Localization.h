#pragma once

// How a text component uses the localization layer:
//
//     class MyLabel : public engine::Behaviour, public Lexmere::ILocalizedComponent {
//         std::string key;
//         std::vector<Lexmere::FormatParameter> parameters;  // "{0}", "{1}"… of the key's text
//         void OnEnable() override {
//             if (auto* localization = Lexmere::Localization::Instance()) {
//                 localization->AddOnLocalizeEvent(*this);  // subscribes and calls OnLocalize at once
//             }
//         }
//         void OnDestroy() override {
//             if (auto* localization = Lexmere::Localization::Instance()) {
//                 localization->RemoveOnLocalizeEvent(*this);
//             }
//         }
//         void OnLocalize() override {
//             bool fallbackText = false;
//             const std::string value = parameters.empty()
//                 ? Lexmere::Localization::Get(key, fallbackText)
//                 : Lexmere::Localization::GetFormat(key, fallbackText, parameters);
//             auto* localization = Lexmere::Localization::Instance();
//             const auto& font = fallbackText ? localization->FallbackTMPFont : localization->CurrentTMPFont;
//             const auto& pack = fallbackText ? localization->FallbackFontMaterial
//                                             : localization->CurrentFontMaterial;
//             text.SetFont(font ? font->Name() : "");           // fonts are found by name
//             text.SetMaterial(pack ? pack->GetMaterial(materialId) : nullptr);
//             text.SetText(value);
//             // mirror left and right alignments when SelectedLanguageDirection() is RightToLeft
//         }
//     };
//
// A language change (SetSelectedLanguage, SelectLanguage) reloads the current font set, stores the choice and
// calls every subscribed component's OnLocalize; one that throws is logged and the others still run.
// Everything is main-thread only and belongs to the running engine: a fresh engine is a fresh run.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/engine/events/Event.h"
#include "platform/engine/events/Subscription.h"
#include "platform/engine/json/JsonMapping.h"
#include "platform/engine/resources/ScriptableObject.h"
#include "platform/engine/text/Font.h"
#include "platform/engine/text/FontAsset.h"
#include "shell/localization/FontMaterialPack.h"
#include "shell/localization/FormatParameter.h"
#include "shell/localization/ILocalizedComponent.h"
#include "shell/localization/LanguageDirection.h"
#include "shell/localization/LocalizationAsset.h"

namespace Lexmere {

// The localization settings (resource "Localization") and the layer's static operations, which forward to
// the running engine's run. Texts are looked up by key in the string tables (LocalizationImporter), one
// column per language.
class Localization final : public engine::ScriptableObject {
public:
    // ---- Constants ----
    static constexpr std::string_view ResourcePath = "Localization";
    static constexpr std::string_view KeyNotFound = "[{0}]";
    static constexpr std::string_view preferenceKey = "Lexmere.SelectedLanguage";
    // Space and zero-width space.
    static constexpr std::array<std::string_view, 2> separatingChars{" ", "\u200B"};
    static constexpr std::string_view SubstituteVariableRegexString =
        R"((?:{%([^{}%\s]+)})|(?:{\$([a-f0-9]{8}(?:-[a-f0-9]{4}){3}-[a-f0-9]{12})}|(?:{\$(([^{:}\$\s]+):([^{:}\$\s]+)))})|(?:{\$(?!\d)([^{:}\$\s]+)})|(?:{\$(\d+)}))";

    // ---- Settings, in authored order ----
    std::vector<LocalizationDocument> customDocument;
    std::vector<std::optional<LocalizationAsset>> inputFiles;
    engine::Ref<engine::FontAsset> CurrentTMPFont;
    engine::Ref<engine::FontAsset> FallbackTMPFont;
    engine::Ref<engine::Font> CurrentFont;
    engine::Ref<engine::Font> FallbackFont;
    engine::Ref<FontMaterialPack> CurrentFontMaterial;
    engine::Ref<FontMaterialPack> FallbackFontMaterial;
    std::vector<std::int32_t> supportedLanguages;

private:
    std::int32_t selectedLanguage = 0;
    std::int32_t fallbackLanguage = 0;

public:
    bool localizeName = false;
    std::vector<std::string> ResOSVars{"{%LANGUAGE_CODE}", "{%GAME_TITLE}", "{%GAME_TITLE}"};
    std::vector<std::string> ResOSTitleVars{"iso_language_code", "CFBundleDisplayName", "app_name"};
    std::vector<std::int32_t> ResOSvarsUse{3, 2, 1};
    // Raised after the language changes.
    engine::Event<> Localize;

    // ---- The loaded settings ----

    // Loads on first use in the run and selects the language; none (logged) when there are no settings.
    [[nodiscard]] static Localization* Instance();
    [[nodiscard]] static bool HasInstance();
    // The settings record itself, without selecting a language (what the importer reads).
    [[nodiscard]] static Localization* LoadSettings();
    // Language code to column index, built at load; a code in two columns maps to the first.
    [[nodiscard]] static const std::map<std::string, std::int32_t, std::less<>>& languagesCodes();

    // ---- Lookups ----
    using Variables = std::span<const std::string>;

    [[nodiscard]] static std::string Get(std::string_view key, Variables variables = {});
    [[nodiscard]] static std::string Get(std::string_view key, bool& fallbackText, Variables variables = {});
    [[nodiscard]] static std::string Get(std::string_view key, std::int32_t language,
                                         Variables variables = {});
    [[nodiscard]] static std::string Get(std::string_view key, std::int32_t language, bool& fallbackText,
                                         Variables variables = {});
    [[nodiscard]] static std::string Get(std::string_view key, std::string_view languageCode,
                                         Variables variables = {});
    [[nodiscard]] static std::string Get(std::string_view key, std::string_view languageCode,
                                         bool& fallbackText, Variables variables = {});
    // The key's text in the selected language composed with the arguments ("{0}", "{1:0.0}"). An empty key
    // or no arguments give the plain text; so does a text the arguments do not fit (logged).
    [[nodiscard]] static std::string GetFormat(std::string_view key,
                                               std::span<const FormatParameter> arguments);
    [[nodiscard]] static std::string GetFormat(std::string_view key, bool& fallbackText,
                                               std::span<const FormatParameter> arguments);

    // The key's row has a text column for the selected language.
    [[nodiscard]] static bool KeyExist(std::string_view key);
    [[nodiscard]] static std::vector<std::string> GetKeys();
    [[nodiscard]] static std::string GetAllText(std::int32_t language);
    // The key's cell in the command column named `command`; none when either is missing.
    [[nodiscard]] static std::optional<std::string> GetCommand(std::string_view key,
                                                               std::string_view command);
    [[nodiscard]] static bool CommandExist(std::string_view key);

    // Fills key markers ({%KEY}, {%KEY:code}) and variable markers ({$guid}, {$Collection:Name}, {$Global},
    // {$1}) from the tables, the variable store and the variables; see the source for the passes.
    [[nodiscard]] static std::string SubstituteVariables(std::string_view text, std::int32_t language,
                                                         Variables variables = {});
    [[nodiscard]] static std::string SubstituteVariables(std::string_view text, std::string_view languageCode,
                                                         Variables variables = {});
    // Lets a long text break: spaces become zero-width spaces and over-long words get zero-width spaces.
    [[nodiscard]] static std::string BreakWithInvisibleSpaces(std::string_view text, std::int32_t maxLength);

    // ---- Language selection ----

    [[nodiscard]] std::int32_t SelectedLanguage() const noexcept { return selectedLanguage; }
    void SetSelectedLanguage(std::int32_t language);
    [[nodiscard]] std::int32_t FallbackLanguage() const noexcept { return fallbackLanguage; }
    void SelectLanguage(std::string_view languageCode);
    void SelectLanguage(std::int32_t language);
    // The code's column, or the fallback language when no column has it.
    [[nodiscard]] std::int32_t GetLanguageIndex(std::string_view code) const;
    [[nodiscard]] std::int32_t SetStringAsSystemLanguage(std::string_view code) const;
    [[nodiscard]] LanguageDirection GetLanguageDirection(std::int32_t language) const;
    [[nodiscard]] LanguageDirection SelectedLanguageDirection() const;
    [[nodiscard]] std::int32_t SelectedLanguageIndex() const;
    [[nodiscard]] bool IsLanguageSupported(std::int32_t language) const;
    [[nodiscard]] std::vector<std::string> EnglishLanguageNames() const;
    [[nodiscard]] std::vector<std::string> LocalizedLanguageNames() const;
    [[nodiscard]] static std::string EnglishLanguageName();
    [[nodiscard]] static std::string LocalizedLanguageName();
    [[nodiscard]] static std::string ConvertOldLanguage(std::string_view name);

    // ---- Refresh of the text components ----

    // Subscribes the component's OnLocalize (replacing an earlier subscription) and calls it at once.
    void AddOnLocalizeEvent(ILocalizedComponent& component);
    void RemoveOnLocalizeEvent(ILocalizedComponent& component);
    void InvokeOnLocalize();

    // ---- Fonts ----
    // Each releases the old asset unless it is the fallback one, then loads the asset named by the path
    // after "Resources/" (none for an empty path or a missing asset); the material pack is the
    // "MaterialPack" beside the font.
    static engine::Ref<engine::FontAsset> LoadTMPFont(engine::Ref<engine::FontAsset> oldFont,
                                                      std::string_view assetPath);
    static engine::Ref<FontMaterialPack> LoadTMPMaterial(engine::Ref<FontMaterialPack> oldPack,
                                                         std::string_view assetPath);
    static engine::Ref<engine::Font> LoadFont(engine::Ref<engine::Font> oldFont, std::string_view assetPath);

    [[nodiscard]] bool InputFilesContains(const LocalizationDocument& document) const;

    ENGINE_JSON_FIELDS(Localization, customDocument, inputFiles, CurrentTMPFont, FallbackTMPFont, CurrentFont,
                       FallbackFont, CurrentFontMaterial, FallbackFontMaterial, supportedLanguages,
                       selectedLanguage, fallbackLanguage, localizeName, ResOSVars, ResOSTitleVars,
                       ResOSvarsUse)

private:
    friend struct LanguageLoad;

    void LoadCurrentFontSet();
    void LoadFallbackFontSet();

    std::unordered_map<const ILocalizedComponent*, engine::Subscription> localizeSubscriptions_;
};

}  // namespace Lexmere
