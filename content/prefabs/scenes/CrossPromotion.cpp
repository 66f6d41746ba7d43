/*
 * Builds the promotion of other games on a canvas of its own: a full-screen interstitial, a strip
 * of banners, and a separate object whose components act on the interstitial. Objects whose
 * components need their fields early are kept inactive while the fields are filled and are
 * switched on afterwards. The request component is created first, ahead of the components that
 * download. Every picture starts without a sprite, and the clicks lead back to the promotion
 * components.
 */
#include "content/prefabs/scenes/CrossPromotion.h"

#include <string>

#include "content/prefabs/scenes/SceneParts.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/controls/Button.h"
#include "services/crosspromo/CrossPromoOpener.h"
#include "services/crosspromo/ZeniCrossActions.h"
#include "services/crosspromo/ZeniCrossInterstatial.h"
#include "services/crosspromo/ZeniCrossPromo.h"
#include "services/http/HttpRequestCore.h"

namespace content {
namespace {

// Over the screens and popups, under the reward icons and the transition cover.
constexpr int kOverThePopups = 5;
constexpr const char* kGameName = "Railwick";
// Written once the first-time tutorial is over.
constexpr const char* kTutorialFinishedKey = "TutorialFinished";
const engine::Color kBackdrop{0.05f, 0.07f, 0.12f, 0.85f};
const engine::Color kAccent{0.16f, 0.55f, 0.33f, 1.0f};

// Both anchors are set to the same point, so the size is absolute and the position is an offset
// from that point of the parent.
engine::GameObject& Placed(engine::GameObject& parent, std::string name, engine::Vector2 anchor,
                           engine::Vector2 size, engine::Vector2 at) {
    auto& object = parent.CreateChild(std::move(name));
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return object;
}

// The label is centred in the button at the same size, so the caption follows wherever the button
// is anchored.
engine::Button& LabelledButton(engine::GameObject& parent, std::string name, std::string caption,
                               engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 at) {
    auto& object = Placed(parent, std::move(name), anchor, size, at);
    object.AddComponent<engine::Image>().SetColor(kAccent);
    auto& label = Placed(object, "Label", {0.5f, 0.5f}, size, {});
    auto& text = label.AddComponent<engine::Text>();
    text.SetText(std::move(caption));
    text.SetFontSize(34.0f);
    text.SetAlignment(engine::TextAlignment::Center);
    return object.AddComponent<engine::Button>();
}

// The component lives on its own holder and the visible panel is a sibling under the canvas, so
// closing the panel leaves the component running. The holder stays inactive until every field is
// set, as the component would otherwise be enabled with null pointers and no game name.
ZeniCrossInterstatial& BuildInterstitial(engine::GameObject& canvas) {
    auto& holder = canvas.CreateChild("CrossInterstitial");
    holder.SetActive(false);
    auto& interstitial = holder.AddComponent<ZeniCrossInterstatial>();

    // A backdrop over the whole screen, which also keeps taps off the screen below.
    auto& panel = FullScreenPicture(canvas, "CrossInterstitialPanel", kBackdrop).GetGameObject();
    auto& picture = Placed(panel, "Picture", {0.5f, 0.5f}, {440.0f, 620.0f}, {0.0f, 60.0f});
    picture.AddComponent<engine::Image>();
    LabelledButton(panel, "Play", "Play now", {0.5f, 0.5f}, {300.0f, 80.0f}, {0.0f, -320.0f})
        .OnClick()
        .AddListener(&interstitial, &ZeniCrossInterstatial::ClickPromo);
    // Anchored to the top right corner: a 70 unit button centred 50 units in from both edges keeps
    // a margin of 50 - 35 = 15.
    LabelledButton(panel, "Close", "X", {1.0f, 1.0f}, {70.0f, 70.0f}, {-50.0f, -50.0f})
        .OnClick()
        .AddListener(engine::Action<>::Bind(&panel, [&panel] { panel.SetActive(false); }));
    panel.SetActive(false);

    interstitial.background = &picture;
    interstitial.uiGO = &panel;
    interstitial.gameName = kGameName;
    interstitial.tutorialFinishedPlayerPrefsKey = kTutorialFinishedKey;
    holder.SetActive(true);
    return interstitial;
}

// The promo component is added to the inactive strip, so its banners and game name are in place
// before the strip is first shown.
void BuildBanners(engine::GameObject& canvas) {
    auto& strip = Placed(canvas, "CrossPromoBanners", {0.5f, 0.0f}, {540.0f, 120.0f}, {0.0f, 80.0f});
    // Shown by the screens that promote the maker's games; none does yet.
    strip.SetActive(false);
    auto& promo = strip.AddComponent<ZeniCrossPromo>();
    promo.gameName = kGameName;
    for (std::size_t i = 0; i < ZeniCrossPromo::kBanners; ++i) {
        // Centres the row around index 1: indices 0, 1 and 2 land at -175, 0 and 175. With banners
        // 160 wide that leaves gaps of 15. Another value of kBanners would need a new offset to
        // stay centred.
        auto& banner = Placed(strip, "Banner" + std::to_string(i), {0.5f, 0.5f}, {160.0f, 100.0f},
                              {(static_cast<float>(i) - 1.0f) * 175.0f, 0.0f});
        // Only the image is disabled, so no blank rectangle is drawn while the banner has no
        // picture; the object stays active.
        banner.AddComponent<engine::Image>().SetEnabled(false);
        // The index is captured by value, because the loop variable is gone by the time of a
        // click.
        banner.AddComponent<engine::Button>().OnClick().AddListener(
            engine::Action<>::Bind(&promo, [&promo, i] { promo.ClickBannerPromo(static_cast<int>(i)); }));
        promo.banners[i] = &banner;
    }
}

}  // namespace

void BuildCrossPromotion() {
    engine::GameObject::Create("HttpRequestCore").AddComponent<Quillmoss::Http::HttpRequestCore>();
    auto& canvas = MainCanvas("CrossPromotionCanvas", kOverThePopups);
    auto& interstitial = BuildInterstitial(canvas);
    BuildBanners(canvas);

    // Inactive until both components have the interstitial: downloadOnEnable is read on enabling,
    // so the switch at the end is what sets the work going.
    auto& actionsObject = engine::GameObject::Create("ZeniCrossActions");
    actionsObject.SetActive(false);
    auto& actions = actionsObject.AddComponent<ZeniCrossActions>();
    actions._hInsertitial = &interstitial;
    actions.downloadOnEnable = true;
    actionsObject.AddComponent<CrossPromoOpener>().interstitial = &interstitial;
    actionsObject.SetActive(true);
}

}  // namespace content
