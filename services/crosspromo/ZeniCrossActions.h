#pragma once

#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/net/WebRequest.h"
#include "services/crosspromo/ZeniCrossInterstatial.h"

// Starts the catalogue's download at its creation, at most once a launch (it survives scene loads):
// the kept catalogue is announced after a moment when it is fresh, else it is fetched from the maker's
// service. Its fields are set on an inactive object before it first awakes.
class ZeniCrossActions : public engine::Behaviour {
public:
    static constexpr double kCacheDelaySeconds = 0.2;

    engine::Ref<ZeniCrossInterstatial> _hInsertitial;
    bool downloadOnEnable = false;
    engine::Ref<engine::GameObject> crossPromoBanners;

    // The loaded scenes' component, found on first use and kept while it lives.
    [[nodiscard]] static ZeniCrossActions* instance();

    void GetGames();
    void OnGetResponse(engine::WebRequest& request);
    // This game's name in the catalogue, from the interstitial.
    [[nodiscard]] std::string GameName() const;

protected:
    void Awake() override;

private:
    engine::Routine AnnounceCache();
};
