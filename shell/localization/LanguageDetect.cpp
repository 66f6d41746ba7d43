/*
 * Reads the device's language from the system locale and falls back to "en", so callers get a code
 * even when the locale names no language.
 */
#include "shell/localization/LanguageDetect.h"

#include "platform/engine/app/Engine.h"
#include "platform/engine/device/SystemInfo.h"
#include "platform/engine/log/Debug.h"

namespace Lexmere {
namespace {

constexpr std::string_view kDefaultCode = "en";

}  // namespace

std::string LanguageDetect::GetISODetected() {
    std::string language = engine::SystemInfo::Locale().language;
    if (language.empty()) {
        engine::Debug::Log("Null res");
        return std::string(kDefaultCode);
    }
    return language;
}

std::string LanguageDetect::GetISODevice() {
    // The locale is asked for only once an engine is known to be running; otherwise the default is
    // returned early.
    if (engine::Engine::TryCurrent() == nullptr) {
        engine::Debug::Log("cls null");
        return std::string(kDefaultCode);
    }
    const engine::SystemLocale locale = engine::SystemInfo::Locale();
    if (locale.language.empty()) {
        engine::Debug::Log("locale null");
        return std::string(kDefaultCode);
    }
    return locale.language + "-" + locale.country;
}

}  // namespace Lexmere
