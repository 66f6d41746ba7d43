/*
 * Fills the support corner's two texts and builds the support mail as a mailto link. Start must
 * run first: it stores the version and the support id, which SendEmail and MailBody read later.
 * The texts are optional, and a missing text resource or link asset is logged while the rest
 * carries on.
 */
#include "shell/settings/ContactHelp.h"

#include <fmt/format.h>

#include "platform/engine/app/Application.h"
#include "platform/engine/device/SystemInfo.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/net/UrlEscaping.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/resources/TextAsset.h"
#include "platform/sys/NumberFormat.h"
#include "shell/localization/LanguageDetect.h"
#include "shell/localization/Localization.h"
#include "shell/settings/SupportLinks.h"
#include "util/ids/ScrambledId.h"

namespace {

constexpr std::string_view kVersionResource = "GameVersion";

}  // namespace

void ContactHelp::Start() {
    if (const auto version = engine::Resources::Load<engine::TextAsset>(kVersionResource)) {
        versionToShow = version->text();
    } else {
        engine::Debug::LogError(
            fmt::format("ContactHelp finds no text resource \"{}\"; no version is shown", kVersionResource));
    }
    userID = SupportId(engine::SystemInfo::DeviceUniqueIdentifier());
    // The id is computed even without a text to show it, because the mail body needs it.
    if (userIDText) {
        userIDText->SetText("ID: " + userID);
    }
    if (gameVersionText) {
        gameVersionText->SetText(versionToShow);
    }
}

std::string ContactHelp::SupportId(std::string_view deviceIdentifier) {
    return Quillmoss::ScrambledId(deviceIdentifier);
}

std::string ContactHelp::MyEscapeURL(std::string_view text) {
    std::string escaped;
    for (const char c : engine::EscapeUrl(text)) {
        // A blank comes back from the engine's escaping as a plus sign, so "My Game" passes
        // through as "My+Game" and ends as "My%20Game".
        if (c == '+') {
            escaped += "%20";
        } else {
            escaped.push_back(c);
        }
    }
    return escaped;
}

std::string ContactHelp::MailBody() const {
    // The battery level is a fraction and is written as a percentage, so 0.5 becomes 50. The line
    // breaks are raw here and are escaped with the rest in SendEmail.
    return fmt::format(
        "The next information will help the team understand your concerns, if you don't feel happy sharing "
        "any of this information you can delete it.\r\n\r\n"
        "System: {} - {}\r\n"
        "Language: {}::{}::{}\r\n"
        "Battery Level: {}\r\n"
        "Memory: {}\r\n"
        "ID: {}\r\n",
        engine::SystemInfo::DeviceModel(), engine::SystemInfo::OperatingSystem(),
        Lexmere::LanguageDetect::GetISODevice(), Lexmere::LanguageDetect::GetISODetected(),
        engine::PlayerPrefs::GetString(Lexmere::Localization::preferenceKey),
        sys::ToString(engine::SystemInfo::BatteryLevel() * 100.0f), engine::SystemInfo::SystemMemorySize(),
        userID);
}

void ContactHelp::SendEmail() {
    std::string address;
    if (const auto links = engine::Resources::Load<SupportLinks>(SupportLinks::ResourcePath)) {
        address = links->supportAddress;
    } else {
        engine::Debug::LogError(fmt::format("ContactHelp finds no \"{}\"; the mail opens without an address",
                                            SupportLinks::ResourcePath));
    }
    // A product "Zoo" at version "1.2" gives the subject "Zoo - :1.2" before escaping.
    const std::string subject = MyEscapeURL(engine::Application::ProductName() + " - :" + versionToShow);
    // Subject and body are escaped separately, before joining, so that the link's own "?", "&" and
    // "=" stay separators.
    engine::Application::OpenURL("mailto:" + address + "?subject=" + subject +
                                 "&body=" + MyEscapeURL(MailBody()));
}
