/*
 * Widgets that each put one piece of a ZeniGame on a UI component of their own object. Setting a
 * game, or waking, runs Refresh, which does nothing until a game is there. The component is looked
 * up on first use and then kept, so Refresh works even when the game is set before Awake.
 */
#include "services/crosspromo/ZeniCrossWidgets.h"

#include "platform/engine/log/Debug.h"
#include "platform/engine/resources/Resources.h"
#include "services/crosspromo/CatalogueLinks.h"

engine::Image* ZeniCrossGamePicture::image() {
    if (!image_) {
        image_ = GetComponent<engine::Image>();
    }
    return image_.Get();
}

void ZeniCrossGamePicture::setImage(engine::Image* value) {
    image_ = value;
    Refresh();
}

void ZeniCrossGamePicture::SetPicture(const std::string& path, bool isExternal) {
    engine::Image* shown = image();
    if (shown == nullptr) {
        return;
    }
    // An external picture is fetched by a routine on this behaviour and appears later; a resource
    // path is loaded and shown at once.
    if (isExternal) {
        StartRoutine(CatalogueLinks::ShowPicture(path, shown, false));
    } else {
        shown->SetSprite(engine::Resources::LoadSprite(path));
    }
}

void ZeniCrossGameBanner::Refresh() {
    if (const ZeniGame* shown = game()) {
        SetPicture(shown->socialImage, true);
        engine::Debug::Log("Refresh");
        engine::Debug::Log(shown->socialImage);
    }
}

void ZeniCrossGameIcon::Refresh() {
    if (const ZeniGame* shown = game()) {
        SetPicture(shown->storeIcon, true);
    }
}

engine::Text* ZeniCrossGameName::text() {
    if (!text_) {
        text_ = GetComponent<engine::Text>();
    }
    return text_.Get();
}

void ZeniCrossGameName::Refresh() {
    const ZeniGame* shown = game();
    if (shown != nullptr && text() != nullptr) {
        text()->SetText(shown->name);
    }
}

engine::Button* ZeniCrossInstallButton::button() {
    if (!button_) {
        button_ = GetComponent<engine::Button>();
    }
    return button_.Get();
}

void ZeniCrossInstallButton::Refresh() {
    if (game() == nullptr || button() == nullptr) {
        return;
    }
    // Refresh runs at Awake and again for each game set, so the old listener goes first; otherwise
    // one tap would open the link several times. Listeners added to this button elsewhere are
    // dropped too.
    button()->OnClick().RemoveAllListeners();
    button()->OnClick().AddListener(this, &ZeniCrossInstallButton::InstallGame);
}

void ZeniCrossInstallButton::InstallGame() {
    if (const ZeniGame* shown = game()) {
        CatalogueLinks::Open(shown->androidLink);
    }
}
