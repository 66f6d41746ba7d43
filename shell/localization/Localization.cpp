/*
 * Loads the localization settings on first use, picks a language and tells text components when it
 * changes. Instance() triggers the load: it maps language codes to sheet columns, carries over an
 * old stored choice, selects a column and loads the fonts. Later changes go through
 * SetSelectedLanguage, which updates the column and fonts before storing the code and calling the
 * subscribers. The code map and the loaded settings live in the per-run state, while the
 * subscriptions belong to the settings object.
 */
#include "shell/localization/Localization.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/engine/app/PerRun.h"
#include "platform/engine/events/InvokeGuarded.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/engine/resources/Resources.h"
#include "shell/localization/LanguageDetect.h"
#include "shell/localization/LocalizationImporter.h"
#include "shell/localization/LocalizationRun.h"

namespace Lexmere {
namespace {

constexpr std::string_view kOldLanguageKey = "currentLanguage";
// Deleted during migration but never read; the old choice comes from the key above.
constexpr std::string_view kOldSavedLanguageKey = "SAVED_LANGUAGE";
constexpr std::string_view kHandlers = "A Localize handler";

// A cell may list several codes: "zh-Hans,zh" gives "zh-Hans". Without a comma, find returns npos
// and the whole text is kept.
std::string_view FirstCode(std::string_view codes) {
    return codes.substr(0, codes.find(','));
}

// Stops the exception here, so a failing component neither breaks the caller nor keeps the other
// components from being called.
void CallGuarded(ILocalizedComponent& component) {
    try {
        component.OnLocalize();
    } catch (...) {
        engine::detail::LogHandlerFailure(kHandlers);
    }
}

// A component that is an engine object is watched, so a destroyed one is never called.
engine::Action<> LocalizeHandler(ILocalizedComponent& component) {
    // The component is captured by reference. One that is not an engine object is not watched, so
    // it must be removed with RemoveOnLocalizeEvent before it is destroyed.
    auto call = [&component] { CallGuarded(component); };
    if (auto* object = dynamic_cast<engine::Object*>(&component)) {
        return engine::Action<>::Bind(object, std::move(call));
    }
    return call;
}

}  // namespace

// Language selection at load: the codes, the migration of the old stored choice, the choice itself and
// both font sets.
struct LanguageLoad {
    static void Run(LocalizationRun& run) {
        Localization* settings = Localization::LoadSettings();
        if (settings == nullptr) {
            engine::Debug::LogError("Could not load Localization Settings from Resources");
            return;
        }
        // The instance and the codes are set before a language is selected, because selection
        // calls back into lookups that may need them.
        run.instance = settings;
        BuildCodes(run);
        // Must come before ChosenLanguage, which reads the preference written here.
        MigrateOldChoice();
        settings->SetSelectedLanguage(ChosenLanguage(*settings, run));
        settings->LoadFallbackFontSet();
        // SetSelectedLanguage returns early when the settings already hold the chosen column, so
        // the current fonts are loaded here as well.
        settings->LoadCurrentFontSet();
    }

private:
    static void BuildCodes(LocalizationRun& run) {
        const auto& codes = LocalizationImporter::GetLanguages("LANGUAGE_CODE");
        for (std::size_t column = 0; column < codes.size(); ++column) {
            std::string_view rest = codes[column];
            while (true) {
                const auto comma = rest.find(',');
                // emplace keeps an existing entry, so the leftmost column wins a repeated code. A
                // cell "pt,pt-BR" in column 4 maps both codes to 4; spaces around a comma would
                // become part of the code.
                run.languagesCodes.emplace(std::string(rest.substr(0, comma)),
                                           static_cast<std::int32_t>(column));
                if (comma == std::string_view::npos) {
                    break;
                }
                rest.remove_prefix(comma + 1);
            }
        }
    }

    static void MigrateOldChoice() {
        if (!engine::PlayerPrefs::HasKey(kOldLanguageKey)) {
            return;
        }
        // The old choice replaces any value under the new key. Deleting the old keys afterwards
        // makes this happen only once.
        engine::PlayerPrefs::SetString(
            Localization::preferenceKey,
            Localization::ConvertOldLanguage(engine::PlayerPrefs::GetString(kOldLanguageKey)));
        engine::PlayerPrefs::DeleteKey(kOldLanguageKey);
        engine::PlayerPrefs::DeleteKey(kOldSavedLanguageKey);
        engine::PlayerPrefs::Save();
    }

    // Tries the stored code, then the device's language without its country, then the fallback
    // column. A stored code that no column lists any more is passed over, not treated as an error.
    static std::int32_t ChosenLanguage(const Localization& settings, const LocalizationRun& run) {
        if (engine::PlayerPrefs::HasKey(Localization::preferenceKey)) {
            const auto stored =
                run.languagesCodes.find(engine::PlayerPrefs::GetString(Localization::preferenceKey));
            if (stored != run.languagesCodes.end()) {
                return stored->second;
            }
        }
        const auto detected = run.languagesCodes.find(LanguageDetect::GetISODetected());
        return detected != run.languagesCodes.end() ? detected->second : settings.FallbackLanguage();
    }
};

Localization* Localization::Instance() {
    auto& run = engine::PerRun<LocalizationRun>();
    if (!run.loadAttempted) {
        // Set before loading, so failed settings are not loaded again in this run and a nested
        // call does not start a second load.
        run.loadAttempted = true;
        LanguageLoad::Run(run);
    }
    return run.instance.Get();
}

// Not a plain query: the first call in a run loads the settings and selects the language.
bool Localization::HasInstance() {
    return Instance() != nullptr;
}

Localization* Localization::LoadSettings() {
    return engine::Resources::Load<Localization>(ResourcePath).Get();
}

// Does not trigger loading, so the map is empty until Instance() has built it.
const std::map<std::string, std::int32_t, std::less<>>& Localization::languagesCodes() {
    return engine::PerRun<LocalizationRun>().languagesCodes;
}

void Localization::SetSelectedLanguage(std::int32_t language) {
    if (!IsLanguageSupported(language)) {
        engine::Debug::LogWarning(std::to_string(language) + " is not a supported language.");
        return;
    }
    // Choosing the current language again stores nothing and calls no component.
    if (language == selectedLanguage) {
        return;
    }
    // Changed before the fonts are loaded and the components called, so both see the new language.
    selectedLanguage = language;
    LoadCurrentFontSet();
    const std::string codes = Get("LANGUAGE_CODE", language);
    const std::string_view code = FirstCode(codes);
    // A text that still contains the key's own name means the lookup found no code. Nothing is
    // stored then, but the components are still refreshed.
    if (code.find("LANGUAGE_CODE") != std::string_view::npos) {
        engine::Debug::LogError("LANGUAGE_CODE is missing from localization sheet (WARNING)");
    } else {
        engine::PlayerPrefs::SetString(preferenceKey, std::string(code));
        engine::PlayerPrefs::Save();
    }
    InvokeOnLocalize();
}

void Localization::SelectLanguage(std::string_view languageCode) {
    SetSelectedLanguage(GetLanguageIndex(languageCode));
}

void Localization::SelectLanguage(std::int32_t language) {
    // An unsupported column is replaced by the fallback. If supportedLanguages leaves the fallback
    // out too, SetSelectedLanguage logs a warning and keeps the present language.
    SetSelectedLanguage(IsLanguageSupported(language) ? language : fallbackLanguage);
}

std::int32_t Localization::GetLanguageIndex(std::string_view code) const {
    const auto& codes = languagesCodes();
    const auto found = codes.find(code);
    return found != codes.end() ? found->second : fallbackLanguage;
}

std::int32_t Localization::SetStringAsSystemLanguage(std::string_view code) const {
    return GetLanguageIndex(code);
}

LanguageDirection Localization::GetLanguageDirection(std::int32_t language) const {
    // Only the exact text "rtl" selects right to left; a missing or different entry reads left to
    // right.
    return Get("LANGUAGE_DIRECTION", language) == "rtl" ? LanguageDirection::RightToLeft
                                                        : LanguageDirection::LeftToRight;
}

LanguageDirection Localization::SelectedLanguageDirection() const {
    return GetLanguageDirection(selectedLanguage);
}

// Gives the position within supportedLanguages, not the sheet column: with {0, 3, 5} and column 3
// selected the result is 1. An empty list makes both numbers the same, and -1 means the selected
// column is not listed.
std::int32_t Localization::SelectedLanguageIndex() const {
    if (supportedLanguages.empty()) {
        return selectedLanguage;
    }
    const auto found = std::find(supportedLanguages.begin(), supportedLanguages.end(), selectedLanguage);
    return found != supportedLanguages.end() ? static_cast<std::int32_t>(found - supportedLanguages.begin())
                                             : -1;
}

bool Localization::IsLanguageSupported(std::int32_t language) const {
    // An empty list sets no restriction, so every number passes.
    return supportedLanguages.empty() || std::find(supportedLanguages.begin(), supportedLanguages.end(),
                                                   language) != supportedLanguages.end();
}

std::vector<std::string> Localization::EnglishLanguageNames() const {
    return LocalizationImporter::GetLanguages("MENU_LANGUAGE_THIS_EN", supportedLanguages);
}

std::vector<std::string> Localization::LocalizedLanguageNames() const {
    return LocalizationImporter::GetLanguages("MENU_LANGUAGE_THIS", supportedLanguages);
}

std::string Localization::EnglishLanguageName() {
    return Get("LANGUAGE_EN");
}

std::string Localization::LocalizedLanguageName() {
    return Get("MENU_LANGUAGE_THIS");
}

std::string Localization::ConvertOldLanguage(std::string_view name) {
    static constexpr std::pair<std::string_view, std::string_view> kOldNames[] = {
        {"English", "en"},
        {"French", "fr"},
        {"Spanish", "es"},
        {"German", "de"},
        {"Portuguese", "pt"},
        {"Russian", "ru"},
        {"Japanese", "ja"},
        {"Korean", "ko"},
        {"Simplified_Chinese", "zh-Hans"},
        {"Traditional_Chinese", "zh-Hant"},
        {"Thai", "th"},
        {"Vietnamese", "vi"},
        {"Malay", "ms"},
    };
    for (const auto& [oldName, code] : kOldNames) {
        if (oldName == name) {
            return std::string(code);
        }
    }
    // Matching is exact and case-sensitive; a name outside the table becomes English.
    return "en";
}

void Localization::AddOnLocalizeEvent(ILocalizedComponent& component) {
    // Dropping the earlier subscription first means a component added twice is still called once
    // per change.
    RemoveOnLocalizeEvent(component);
    localizeSubscriptions_[&component] = Localize.Subscribe(LocalizeHandler(component));
    CallGuarded(component);
}

void Localization::RemoveOnLocalizeEvent(ILocalizedComponent& component) {
    const auto found = localizeSubscriptions_.find(&component);
    if (found != localizeSubscriptions_.end()) {
        Localize.Unsubscribe(found->second);
        localizeSubscriptions_.erase(found);
    }
}

void Localization::InvokeOnLocalize() {
    engine::InvokeGuarded(Localize, kHandlers);
}

bool Localization::InputFilesContains(const LocalizationDocument& document) const {
    // Null entries are skipped. Only the sheets and format are compared, so a document's url and
    // downloadOnStart play no part.
    return std::any_of(inputFiles.begin(), inputFiles.end(),
                       [&document](const auto& file) { return file && SameSheets(*file, document); });
}

}  // namespace Lexmere
