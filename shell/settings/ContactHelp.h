#pragma once

#include <string>
#include <string_view>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Text.h"

// The settings screen's support corner: it shows the player's support id and the game's version, and its
// button opens a mail to support with what the team needs to know about the device.
class ContactHelp final : public engine::Behaviour {
public:
    std::string GameName;
    engine::Ref<engine::Text> userIDText;
    engine::Ref<engine::Text> gameVersionText;
    // A fixed reordering of the device's identifier, the same on every run, without its dashes.
    std::string userID;
    std::string versionToShow;

    void SendEmail();
    // Escaped for a mail link, whose readers want "%20" rather than "+" for a blank.
    [[nodiscard]] static std::string MyEscapeURL(std::string_view text);
    [[nodiscard]] static std::string SupportId(std::string_view deviceIdentifier);

protected:
    void Start() override;

private:
    [[nodiscard]] std::string MailBody() const;
};
