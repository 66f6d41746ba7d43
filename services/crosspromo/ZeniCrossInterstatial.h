#pragma once

#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/scene/LoadSceneMode.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/ui/Image.h"
#include "services/crosspromo/ZeniGame.h"

// The full-screen promotion of one game of the catalogue: it picks the game when the catalogue arrives,
// fetches its picture (or shows the last one kept, "ImgIntersitial"), and shows itself on request.
// Its fields are set on an inactive object before it first awakes.
class ZeniCrossInterstatial : public engine::Behaviour {
public:
    static constexpr int kMostDraws = 11;
    static constexpr int kMostShowChecks = 50;
    static constexpr double kShowCheckSeconds = 0.2;

    engine::Ref<engine::GameObject> background;
    engine::Ref<engine::GameObject> uiGO;
    bool hasBeenLoaded = false;
    bool cancelLoad = false;
    bool usingMemory = false;
    std::string gameName;
    std::string tutorialFinishedPlayerPrefsKey;
    double loadingTimeLogo = 2.1;

    [[nodiscard]] const ZeniGame* game() const noexcept { return game_ ? &*game_ : nullptr; }
    void setGame(ZeniGame value);
    // The image of the background, taken on first use.
    [[nodiscard]] engine::Image* image();

    void OnGamesAreReady(const std::vector<ZeniGame>* games);
    engine::Routine TryShowPromo();
    void ClickBanner(const std::string& name);
    static void ClickCrossPromo(const std::string& name);
    void ClickPromo();
    static void ShowCrossPromo(const std::string& name);
    void SetPicture(const std::string& path, bool isExternal);
    void OnLevelLoad(const engine::Scene& scene, engine::LoadSceneMode mode);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    [[nodiscard]] bool DependenciesPass() const;
    void Refresh();
    engine::Routine DownloadPicture(std::string url);
    void ShowSprite(std::shared_ptr<engine::Sprite> sprite);
    [[nodiscard]] int DrawFrom(const std::vector<int>& positions, const std::vector<ZeniGame>& games) const;

    std::optional<ZeniGame> game_;
    engine::Ref<engine::Image> image_;
};
