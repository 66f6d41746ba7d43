#pragma once

#include <string>

namespace Lexmere {

// The device's language, from the system locale.
class LanguageDetect {
public:
    LanguageDetect() = delete;

    // The locale's language code ("pt"); "en" (with "Null res" logged) when the device gives none.
    [[nodiscard]] static std::string GetISODetected();
    // The locale's language and country joined by "-" ("pt-BR"); "en" when there is no device to ask
    // ("cls null") or it has no locale ("locale null").
    [[nodiscard]] static std::string GetISODevice();
};

}  // namespace Lexmere
