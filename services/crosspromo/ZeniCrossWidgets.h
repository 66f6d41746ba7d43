#pragma once

#include <optional>
#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/controls/Button.h"
#include "services/crosspromo/ZeniGame.h"

// What the single-game widgets share: the game they show, refreshed when it is set and at creation.
class ZeniCrossGameWidget : public engine::Behaviour {
public:
    [[nodiscard]] const ZeniGame* game() const noexcept { return game_ ? &*game_ : nullptr; }
    void setGame(ZeniGame value) {
        game_ = std::move(value);
        Refresh();
    }
    virtual void Refresh() = 0;

protected:
    void Awake() override { Refresh(); }

private:
    std::optional<ZeniGame> game_;
};

// A picture widget: the image on its own object shows a picture of the game fetched from the network.
class ZeniCrossGamePicture : public ZeniCrossGameWidget {
public:
    [[nodiscard]] engine::Image* image();
    void setImage(engine::Image* value);
    void SetPicture(const std::string& path, bool isExternal);

private:
    engine::Ref<engine::Image> image_;
};

// The game's "socialImage".
class ZeniCrossGameBanner final : public ZeniCrossGamePicture {
public:
    void Refresh() override;
};

// The game's "storeIcon".
class ZeniCrossGameIcon final : public ZeniCrossGamePicture {
public:
    void Refresh() override;
};

// The game's name on the text of its own object.
class ZeniCrossGameName final : public ZeniCrossGameWidget {
public:
    [[nodiscard]] engine::Text* text();
    void Refresh() override;

private:
    engine::Ref<engine::Text> text_;
};

// The button of its own object opens the game's Android store page, on every platform.
class ZeniCrossInstallButton final : public ZeniCrossGameWidget {
public:
    [[nodiscard]] engine::Button* button();
    void Refresh() override;
    void InstallGame();

private:
    engine::Ref<engine::Button> button_;
};

// A name on the other text kind; it has no behaviour of its own.
class ZeniCrossGameTMName final : public engine::Behaviour {};
